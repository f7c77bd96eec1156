/*
 * Runs a booster slot as a small state machine and builds the piece that shows it. Clicks switch
 * the slot between Normal and Selected, and UpdateAnimator copies the state into the bools of the
 * controller that BoosterSlot sets up, whose clips show the matching mark.
 */
#include "menu/popups/start_pack/booster_button.h"

#include "core/animation/animator_constants.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void BoosterButton::Init() {
  currentState = State::Locked;
  button.OnClick().AddListener(this, &BoosterButton::Clicked);
}

void BoosterButton::ResetObject() {
  animator.ResetTrigger(ANIM_CLICKED);
  button.OnClick().RemoveListeners(this);
}

void BoosterButton::UpdateAnimator() {
  animator.ResetTrigger(ANIM_CLICKED);
  // One of these bools is true at most. Normal has no bool of its own: it is the state in which
  // all three are false.
  animator.SetBool(AnimatorConstants::Locked, currentState == State::Locked);
  animator.SetBool(ANIM_EMPTY, currentState == State::Empty);
  animator.SetBool(AnimatorConstants::Selected, currentState == State::Selected);
}

void BoosterButton::Clicked() {
  // Set on every click. A Locked or Empty slot returns with the trigger still set, which asks for
  // the wiggle, while a successful toggle goes on to UpdateAnimator, which resets it.
  animator.SetTrigger(ANIM_CLICKED);
  if (currentState != State::Normal && currentState != State::Selected) return;
  currentState = currentState == State::Normal ? State::Selected : State::Normal;
  UpdateAnimator();
}

Piece BoosterSlot(Boosters booster) {
  const auto mark = [](Sprite sprite, const char* name) {
    return Icon(sprite, 64).Named(name).At(Anchor::BottomRight, {-16, 22}).Hidden();
  };
  const Piece face =
      Backdrop("ui/panel_inset")
          .Size(128, 128)
          .With(Icon(booster == Boosters::TimeBooster ? "ui/icon/clock" : "ui/icon/xp", 88).Named("Booster"))
          .With(mark("ui/icon/lock", "Lock"))
          .With(mark("ui/button/plus", "Plus"))
          .With(mark("ui/icon/tick", "Tick"));
  return Tappable(ToString(booster), face).Sound("ui/denied").Then([](Object& slot) {
    // The names have to match those given to the pieces above, since the result of FindChild is
    // dereferenced at once.
    const auto marked = [&](const char* name) { return Clip().Active(*slot.FindChild(name), true); };
    Image& picture = slot.FindChild("Booster")->Get<Image>();
    auto& animator =
        slot.Add<Animator>(AnimatorController()
                               .Switch(AnimatorConstants::Locked, {.on = marked("Lock").Alpha(picture, 0.35f)})
                               .Switch(BoosterButton::ANIM_EMPTY, {.on = marked("Plus")})
                               .Switch(AnimatorConstants::Selected, {.on = marked("Tick")})
                               .OneShot(BoosterButton::ANIM_CLICKED, Wiggle(slot)));
    slot.Add<BoosterButton>(slot.Get<Button>(), animator);
  });
}

}  // namespace tavrin
