/*
 * Runs a tunnel cell that counts up to two overlaps of ribbons and fades its sprites to suit what
 * goes on around it. Block events drive the count and the haptics, while global signals tell it
 * when a drag starts or stops and where each ribbon's head is. The last two become animator flags,
 * and these flags and the list of heads also decide whether a train entering the collider makes
 * the tunnel bounce.
 */
#include "gameplay/blocks/dots/double_overlap_dot.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

using AnimatorConstants::Dragging;

void DoubleOverlapDot::OnCreated() {
  ribbonHeadOverlapping.reserve(2);
  // The collider belongs to this object, so this listener is added once and kept across uses; the
  // global ones are added in Init and removed in ResetObject.
  config.bounceTrigger->entered.AddListener(this, &DoubleOverlapDot::Bounce);
}

void DoubleOverlapDot::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  SetLayering();
  Signal::Get<TavrinStartedDragging>().AddListener(this, &DoubleOverlapDot::RibbonStartedDragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &DoubleOverlapDot::RibbonStoppedDragging);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &DoubleOverlapDot::RibbonPosChanged);
}

void DoubleOverlapDot::ResetObject() {
  BaseBlockMechanics::ResetObject();
  // Called directly because the listeners are about to go, and a drag still under way would leave
  // the flag set.
  RibbonStoppedDragging();
  overlaps = 0;
  ribbonHeadOverlapping.clear();
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging, RibbonPositionChangedSignal>(this);
}

void DoubleOverlapDot::RibbonAddedBlock(IRibbon&) {
  // The count stays between 0 and 2. The first overlap gives 1 and its own haptic; the second
  // gives 2 and the other one, as would any further call.
  overlaps = std::min(overlaps + 1, 2);
  Signal::Get<HapticSignal>().Dispatch(overlaps == 1 ? config.firstOverlap : config.secondOverlap);
}

// Stops at 0, so a removal without a matching addition can't push the next count below 1.
void DoubleOverlapDot::RibbonRemovedBlock(IRibbon&) { overlaps = std::max(overlaps - 1, 0); }

void DoubleOverlapDot::SetLayering() {
  const int order = GameplayLayering::GetDoubleDotOrder(GetObject());
  config.tunnelBottom->SetSortingOrder(order);
  config.tunnelBase->SetSortingOrder(order + 1);
  config.tunnelTop->SetSortingOrder(GameplayLayering::GetDoubleDotTopOrder(GetObject()));
}

void DoubleOverlapDot::RibbonStartedDragging() { config.stateAnimator->SetBool(Dragging, true); }

void DoubleOverlapDot::RibbonStoppedDragging() { config.stateAnimator->SetBool(Dragging, false); }

void DoubleOverlapDot::RibbonPosChanged(IRibbon& ribbon) {
  // Removing the ribbon first covers two cases: a head that has left the cell drops out, and one
  // that is reported again on the same cell isn't listed twice. With two heads here, the flag
  // stays on until both have gone.
  std::erase(ribbonHeadOverlapping, &ribbon);
  if (ribbon.Head() == Cell()) ribbonHeadOverlapping.push_back(&ribbon);
  config.stateAnimator->SetBool(OVERLAPPING, !ribbonHeadOverlapping.empty());
}

void DoubleOverlapDot::Bounce() {
  // A drag or a head on the cell already changes how the tunnel looks, so the bounce and its sound
  // are left out then.
  if (config.stateAnimator->GetBool(Dragging) || !ribbonHeadOverlapping.empty()) return;
  config.stateAnimator->SetTrigger(BOUNCE);
  config.bounceSound->Play();
}

Template<DoubleOverlapDot> DoubleOverlapDotTemplate() {
  return {"DoubleOverlapDot", [](Object& root) -> DoubleOverlapDot& {
            Object& tunnel = root.AddChild("Tunnel");
            auto& bottom = AddSprite(tunnel, "board/tunnel/bottom");
            auto& base = AddSprite(tunnel, "board/tunnel/base");
            auto& top = AddSprite(tunnel, "board/tunnel/top");
            Clip bounce = Clip().Stretch(
                top, {{0, Vector2(1, 1)}, {0.08f, Vector2(1.08f, 0.92f)}, {0.3f, Vector2(1, 1), Ease::OutBack}});
            // Either flag hides the bottom; the top fades to 0.55 during a drag and to 0.25 under
            // a head.
            auto& animator = root.Add<Animator>(
                AnimatorController()
                    .Always(PopIn(tunnel))
                    .Switch(Dragging, {.on = Clip().Alpha(bottom, 0).Alpha(top, 0.55f)})
                    .Switch(DoubleOverlapDot::OVERLAPPING, {.on = Clip().Alpha(bottom, 0).Alpha(top, 0.25f)})
                    .OneShot(DoubleOverlapDot::BOUNCE, bounce));
            // The trigger mask limits the collider to the train layer, so ribbons and passengers
            // on other layers cause no bounce.
            return root.Add<DoubleOverlapDot>({
                .stateAnimator = &animator,
                .bounceSound = &AddBoardSound(root, "board/crossing"),
                .tunnelBottom = &bottom,
                .tunnelBase = &base,
                .tunnelTop = &top,
                .bounceTrigger = &root.Add<Collider>({.radius = 0.25f, .triggerMask = MaskOf(ObjectLayer::Train)}),
            });
          }};
}

}  // namespace tavrin
