/*
 * Refuses steps to ribbons of the block's own colour and shows, while a ribbon is dragged, whether
 * that ribbon is the refused one. Init stores the colour and listens to the two drag signals;
 * ResetObject undoes both. The signals and the ribbon events set three animator flags, and the
 * controller built in the template turns those flags into a look. The count of covering paths
 * affects look and sound but has no part in the blocking rule.
 */
#include "gameplay/blocks/gates/colored_block.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

using AnimatorConstants::Dragging;
using AnimatorConstants::Enabled;
using BlockMechanics::ColoredBlock;

void ColoredBlock::Init(IBlock& owner, RibbonColor color) {
  BaseBlockMechanics::Init(owner);
  SetOverlaps(0);
  RibbonUp();
  blockColor = color;
  config.livery.Apply(color);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &ColoredBlock::RibbonDown);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &ColoredBlock::RibbonUp);
}

// The overlap count keeps its last value here; the next Init puts it back to 0.
void ColoredBlock::ResetObject() {
  BaseBlockMechanics::ResetObject();
  RibbonUp();
  blockColor = RibbonColor::None;
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this);
}

// The colour alone decides and both positions are ignored, so a block that is already covered
// still refuses its own colour.
bool ColoredBlock::ShouldBlock(const IRibbon& ribbon, Vector2Int, Vector2Int) const {
  return ribbon.Color() == blockColor;
}

void ColoredBlock::RibbonAddedBlock(IRibbon&) {
  SetOverlaps(overlaps + 1);
  // Sounds only on the step from 0 to 1; a second path raises the count to 2 in silence.
  if (overlaps == 1) config.coveredSound->Play();
}

void ColoredBlock::RibbonRemovedBlock(IRibbon&) { SetOverlaps(overlaps - 1); }

// The flag is true at exactly 0, so when one of two paths leaves, the block still looks covered.
void ColoredBlock::SetOverlaps(int count) {
  overlaps = count;
  config.animator->SetBool(Enabled, overlaps == 0);
}

// On a blue block, a red ribbon gives SameColor false and Dragging true, which leads to Faded; a
// blue one gives true for both, which leads to Raised.
void ColoredBlock::RibbonDown(IRibbon& ribbon, const Finger&) {
  config.animator->SetBool(kSameColor, ribbon.Color() == blockColor);
  config.animator->SetBool(Dragging, true);
}

void ColoredBlock::RibbonUp() {
  config.animator->SetBool(kSameColor, false);
  config.animator->SetBool(Dragging, false);
}

Template<ColoredBlock> ColoredBlockTemplate() {
  return {"ColoredBlock", [](Object& root) -> ColoredBlock& {
            RibbonLivery livery;
            Object& floor = root.AddChild("Floor");
            floor.Add<SortingGroup>(FloorOrder::kColoredBlock, SortingLayers::kFloor);
            auto& tile = livery.AddLight(floor, "board/block/tile");
            auto& emblems = livery.AddNumbered(floor, "board/block/emblems_");

            Object& crate = root.AddChild("Crate");
            crate.Add<SortingGroup>(PieceOrder::kRaisedBlock, SortingLayers::kPieces);
            auto& body = livery.AddLight(crate, "board/block/raised");
            auto& trim = AddSprite(crate, "board/block/raised_trim");
            auto& emblem = livery.AddEmblem(crate, 1, {.position = {0, 0.12f}});
            Clip lowered =
                Clip().Active(crate, false).Scale(crate, 0.9f).Alpha(body, 0).Alpha(trim, 0).Alpha(emblem, 0);

            constexpr float kFade = 0.12f;
            AnimatorController controller;
            AnimatorLayer& layer = controller.Bool(Enabled, true).Always(PopIn(floor)).AddLayer();
            layer.State("Resting", lowered);
            layer.State("Raised");
            layer.State("Faded", Clip(lowered).Alpha(tile, 0.45f).Alpha(emblems, 0.45f));
            // The order of these four carries the logic: being covered beats a matching colour, a
            // match beats the plain drag, and the last has no condition because it is the
            // fallback.
            AnimatorState& any = layer.FromAny();
            any.To("Faded").Unless(Enabled).Fade(kFade);
            any.To("Raised").If(ColoredBlock::kSameColor).Fade(kFade);
            any.To("Faded").If(Dragging).Fade(kFade);
            any.To("Resting").Fade(kFade);

            return root.Add<ColoredBlock>({.animator = &root.Add<Animator>(std::move(controller)),
                                           .livery = std::move(livery),
                                           .coveredSound = &AddBoardSound(root, "board/block_collected")});
          }};
}

}  // namespace tavrin
