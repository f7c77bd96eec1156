/*
 * Runs a plain dot that hides while ribbons cover it, together with two helpers, one for its
 * colour and one for the coloured block beneath it. The dot starts and resets its helpers along
 * with itself, and they share its animator. Ribbon events change a count of covering ribbons,
 * while drag signals ask the second helper whether the dragged ribbon matches the block below.
 */
#include "gameplay/blocks/dots/black_dot.h"

#include "core/animation/animator_constants.h"
#include "core/signals/view_signals.h"
#include "gameplay/blocks/gates/colored_block.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "ui/theme/palette.h"

namespace tavrin {

void BlackDotColorHandler::Init(const IBlock& block) {
  cell = block.GridPosition();
  // Reset leaves the setter as it is, so this line removes a colour that was painted on during an
  // earlier use.
  config.colorSetter->SetColorPallet(GetColorPallet());
  Signal::Get<ColorBlackDotsSignal>().AddListener(this, &BlackDotColorHandler::ChangeToColoredDot);
}

void BlackDotColorHandler::ResetObject() { Signal::RemoveListeners<ColorBlackDotsSignal>(this); }

Color BlackDotColorHandler::GetColor() { return ToColor(GetColorPallet()); }

void BlackDotColorHandler::ChangeToColoredDot(const std::vector<std::pair<Vector2Int, ColorPallet>>& colors) {
  // Set before the lookup, so a dot that is missing from the list plays the bounce too. Only a
  // listed dot goes on to change colour and shake the camera.
  config.animator->SetTrigger(ANIM_COLOR_CHANGE);
  const auto entry = std::ranges::find(colors, cell, &std::pair<Vector2Int, ColorPallet>::first);
  if (entry == colors.end()) return;
  config.colorSetter->SetColorPallet(entry->second);
  Signal::Get<ShakeCameraSignal>().Dispatch(config.colorChangeShake);
}

void DotOnColoredBlockHandler::Init(IBlock& owner) {
  block = &owner;
  SetAnimatorBool();
}

void DotOnColoredBlockHandler::SetAnimatorBool() {
  constexpr float kDelay = 0.1f;
  // Init and EndSpawnAnimation both come here. The later call drops the wait that is still running
  // and starts the 0.1 seconds again, so one lookup follows the last call.
  waitTween.Kill();
  waitTween = Tween::DelayedCall(this, kDelay, [this] {
    coloredBlock = block->MechanicHolder().GetMechanic<BlockMechanics::ColoredBlock>();
    animator.SetBool(ANIM_ON_CB, coloredBlock != nullptr);
  });
}

bool DotOnColoredBlockHandler::HasSameColor(RibbonColor ribbonColor) const {
  // Until the delayed lookup has found a block the pointer is null, and the answer is no for every
  // colour.
  return coloredBlock && coloredBlock->BlockColor() == ribbonColor;
}

void DotOnColoredBlockHandler::ResetObject() {
  // A lookup that is still waiting would otherwise run after the reset, fill coloredBlock again
  // and could raise the flag that is cleared below.
  waitTween.Kill();
  coloredBlock = nullptr;
  animator.SetBool(ANIM_ON_CB, false);
}

void BlackDot::Init(IBlock& owner) {
  AppearingBlockMechanic::Init(owner);
  tavrinOverlapping = 0;
  config.colorHandler->Init(owner);
  config.displaceAnimator->Init(owner, GetObject());
  config.onColoredBlockHandler->Init(owner);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &BlackDot::RibbonDown);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &BlackDot::RibbonUp);
}

void BlackDot::ResetObject() {
  tavrinOverlapping = 0;
  AppearingBlockMechanic::ResetObject();
  config.colorHandler->ResetObject();
  config.displaceAnimator->ResetObject();
  config.onColoredBlockHandler->ResetObject();
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this);
}

void BlackDot::EndSpawnAnimation() {
  AppearingBlockMechanic::EndSpawnAnimation();
  // Looks for the coloured block again, since the lookup begun in Init may have run long before
  // the dot finished appearing.
  config.onColoredBlockHandler->SetAnimatorBool();
}

void BlackDot::RibbonAddedBlock(IRibbon&) {
  SetOverlapping(tavrinOverlapping + 1);
  // Only the step from 0 to 1 knocks the dot over. A second ribbon on the same cell raises the
  // count to 2 and spawns nothing.
  if (tavrinOverlapping == 1) BlockKnockoverAnimation::SpawnAt(config.knockoffTemplate, GetObject());
}

// With two ribbons on the cell, the first to leave brings the count to 1 and the dot stays hidden.
// It returns at 0, and the count goes no lower.
void BlackDot::RibbonRemovedBlock(IRibbon&) { SetOverlapping(std::max(tavrinOverlapping - 1, 0)); }

void BlackDot::SetOverlapping(int count) {
  tavrinOverlapping = count;
  GetAnimator().SetBool(AnimatorConstants::Hide, count > 0);
}

void BlackDot::ToggleErrorAnimation(bool value) { GetAnimator().SetBool(AnimatorConstants::Error, value); }

void BlackDot::RibbonDown(IRibbon& ribbon, const Finger&) {
  // The flag plays the dot's hiding clips, so a dot on a coloured block gets out of the way while
  // the ribbon of that block's colour is dragged.
  GetAnimator().SetBool(AnimatorConstants::Dragging, config.onColoredBlockHandler->HasSameColor(ribbon.Color()));
}

void BlackDot::RibbonUp() { GetAnimator().SetBool(AnimatorConstants::Dragging, false); }

Template<BlackDot> BlackDotTemplate() {
  return {
      "BlackDot", [](Object& root) -> BlackDot& {
        const DotBall dot(root);
        auto& pad =
            AddSprite(dot.body, "board/block/pad", {.order = PieceOrder::kDot, .sortingLayer = SortingLayers::kPieces});
        // The one animator is handed to the dot and its helpers below, so each of their parameters
        // needs a switch or a one-shot in this controller.
        auto& animator = root.Add<Animator>(
            dot.Animations()
                .Switch(AnimatorConstants::Dragging, dot.Hiding())
                .Switch(DotOnColoredBlockHandler::ANIM_ON_CB, FadingMark(pad, 0.1f))
                .OneShot(BlackDotColorHandler::ANIM_COLOR_CHANGE,
                         Clip().Scale(dot.ball, {{0, 1}, {0.1f, 1.6f, Ease::OutQuad}, {0.35f, 1, Ease::OutBack}})));
        return root.Add<BlackDot>({
            .animator = &animator,
            .displaceAnimator = &root.Add<DotDisplaceAnimator>(animator),
            .colorHandler = &root.Add<BlackDotColorHandler>({.colorSetter = dot.colorSetter,
                                                             .animator = &animator,
                                                             .colorChangeShake = {{.time = 0.2f, .strength = 0.04f}}}),
            .onColoredBlockHandler = &root.Add<DotOnColoredBlockHandler>(animator),
            .knockoffTemplate = BlockKnockoverTemplate(),
        });
      }};
}

}  // namespace tavrin
