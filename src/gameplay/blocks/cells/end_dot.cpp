/*
 * Drops a hidden dot onto its cell when the show signal arrives, shakes the camera and has the
 * blocks around the cell displaced. The signal carries no cell, so each dot that is listening
 * answers it. The dot then stays in view until it is reset.
 */
#include "gameplay/blocks/cells/end_dot.h"

#include "core/animation/animator_constants.h"
#include "core/signals/view_signals.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/board_signals.h"

namespace tavrin {

using AnimatorConstants::Shown;

void EndDot::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  config.colorSetter->SetColorPallet(ColorPallet::DarkGrey);
  Signal::Get<ShowEndBlockSignal>().AddListener(this, &EndDot::Show);
}

void EndDot::ResetObject() {
  BaseBlockMechanics::ResetObject();
  // Init does not touch this flag, so a dot that is used again starts hidden only because of this
  // line.
  config.animator->SetBool(Shown, false);
  Signal::RemoveListeners<ShowEndBlockSignal>(this);
}

void EndDot::Show() {
  config.animator->SetBool(Shown, true);
  Signal::Get<ShakeCameraSignal>().Dispatch(config.cameraShake);
  Signal::Get<DisplaceBlocksAroundSignal>().Dispatch(Cell(), DisplaceImpactType::Normal);
}

Template<EndDot> EndDotTemplate() {
  return {"EndDot", [](Object& root) -> EndDot& {
            auto& dot = AddSprite(root, "board/exit/end_dot",
                                  {.order = PieceOrder::kDot + 5, .sortingLayer = SortingLayers::kPieces});
            SwitchClips drop = FadingMark(dot, 0.1f);
            // The dot shrinks from twice its size within 0.25 seconds and is opaque after 0.08, so
            // the bounce at the end is seen in full.
            drop.turnOn = Clip().Scale(dot, {{0, 2}, {0.25f, 1, Ease::OutBounce}}).Alpha(dot, {{0, 0}, {0.08f, 1}});
            return root.Add<EndDot>({.animator = &root.Add<Animator>(AnimatorController().Switch(Shown, drop)),
                                     .colorSetter = &Paint(dot, ColorPallet::DarkGrey),
                                     .cameraShake = {{.time = 0.3f, .strength = 0.08f}}});
          }};
}

}  // namespace tavrin
