/*
 * Builds Pelko's animator controller and turns touches, drags and game signals into its
 * parameters. The methods pick no state themselves once he is in Idle: they set triggers, flags
 * and the tap count, and the controller's transitions decide what plays. Init subscribes, and
 * ResetObject unsubscribes and clears the parameters, so the two belong in pairs.
 */
#include "gameplay/hud/pelko_animation.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/ui_rect.h"
#include "engine/render/screen.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/dialog.h"
#include "ui/kit/style.h"
#include "ui/pelko/pelko_clips.h"

namespace tavrin {
namespace {

// A tap count below 4 plays Tapped, 4 to 7 plays Annoyed, and 8 or more plays Dizzy.
constexpr int kTapsUntilAnnoyed = 4;
constexpr int kTapsUntilDizzy = 8;

// The callback keeps the pointer and not the text, so the sound's name must outlive the clip, as a
// string literal does.
Clip Voiced(Clip clip, const char* sound) {
  return clip.At(0, [sound] { kit::PlayUiSound(sound); });
}

AnimatorController PelkoController(const PelkoRig& rig) {
  using P = PelkoAnimation;
  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  layer.State("Idle", PelkoClip(rig, PelkoMood::Idle)).To("Follow").If(P::FOLLOW).Fade(kPelkoFade);
  layer.From("Idle").To("Sleep").On(P::SLEEP).Fade(kPelkoFade);
  layer.State("Sleep", PelkoClip(rig, PelkoMood::Sleep)).To("Follow").If(P::FOLLOW).Fade(kPelkoFade);
  // He stands at the left edge, above the board.
  layer
      .Blend("Follow", PelkoFollowAnimation::ANIM_FOLLOW_BLEND,
             {{0, PelkoLookClip(rig, {-0.5f, -1})}, {1, PelkoLookClip(rig, {1, -0.5f})}})
      .To("Idle")
      .Unless(P::FOLLOW)
      .Fade(kPelkoFade);
  // Entering raises the flag that blocks the way back to Idle. Only ResetObject lowers it, though
  // a win can still take him out through the transitions from any state.
  layer.State("Dizzy", PelkoClip(rig, PelkoMood::Dizzy))
      .OnEnter(PelkoAnimationSetDeadFlag())
      .To("Idle")
      .Unless(P::DEAD_FLAG)
      .After(0.5f);

  // Idle leads on to Follow while FOLLOW is set, so a gesture in the middle of a drag finds its
  // way back to watching the finger.
  const auto gesture = [&](const char* name, Clip clip) { layer.State(name, clip).Then("Idle").Fade(kPelkoFade); };
  gesture("Tapped", Voiced(PelkoClip(rig, PelkoGesture::Tapped), "town/pelko_tap"));
  gesture("Annoyed", Voiced(PelkoClip(rig, PelkoGesture::Annoyed), "town/pelko_grumble"));
  gesture("Hop", PelkoClip(rig, PelkoGesture::Hop));
  gesture("Cheer", PelkoClip(rig, PelkoMood::Cheer));

  AnimatorState& any = layer.FromAny();
  any.To("Cheer").On(P::PACK_COMPLETED).Fade(kPelkoFade);
  any.To("Hop").On(P::LEVEL_COMPLETED).Fade(kPelkoFade);
  // The tap transitions overlap, so their order matters: a count of 2 meets the conditions of
  // Tapped, Annoyed and the last Dizzy. The flag is asked first because a drag sets the count back
  // to 0, and a dizzy Pelko would then answer a poke with Tapped.
  any.To("Dizzy").On(P::TAP).If(P::DEAD_FLAG).Fade(kPelkoFade);
  any.To("Tapped").On(P::TAP).IfBelow(P::TAP_COUNT, kTapsUntilAnnoyed).Fade(kPelkoFade);
  any.To("Annoyed").On(P::TAP).IfBelow(P::TAP_COUNT, kTapsUntilDizzy).Fade(kPelkoFade);
  any.To("Dizzy").On(P::TAP).Fade(kPelkoFade);
  return controller;
}

}  // namespace

void PelkoFollowAnimation::OnLateUpdate() {
  // A finger a quarter of the way across gives 0.25. With no finger the last value stays, so the
  // look does not jump while Follow fades out.
  if (finger) animator.SetFloat(ANIM_FOLLOW_BLEND, finger.ScreenPosition().x / static_cast<float>(Screen::Width()));
}

void PelkoAnimation::Init() {
  followAnimation.Init();
  animator.Play("Idle");
  Signal::Get<TavrinStartedDragging>().AddListener(this,
                                                   [this](IRibbon&, const Finger& finger) { StartedDragging(finger); });
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &PelkoAnimation::StopedDragging);
  Signal::Get<MenuScreenSignal>().AddListener(this, [this](MenuScreen, MenuScreen to) {
    if (to == MenuScreen::GameWorld) animator.SetTrigger(SLEEP);
  });
  Signal::Get<LevelCompletedSignal>().AddListener(this, &PelkoAnimation::LevelCompleted);
  fade.Kill();
  group.SetAlpha(kit::DialogPelkoShown().GetValue() ? 0 : 1);
  kit::DialogPelkoShown().OnChange.AddListener(this, &PelkoAnimation::StepAside);
}

void PelkoAnimation::ResetObject() {
  // A trigger that no transition has used up could otherwise fire in the next level.
  for (const auto trigger : {SLEEP, TAP, LEVEL_COMPLETED, PACK_COMPLETED}) animator.ResetTrigger(trigger);
  animator.SetBool(DEAD_FLAG, false);
  animator.SetInteger(TAP_COUNT, 0);
  StopedDragging();
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging, MenuScreenSignal, LevelCompletedSignal>(this);
  kit::DialogPelkoShown().OnChange.RemoveListeners(this);
}

void PelkoAnimation::StepAside(bool aside) {
  fade.Kill();
  // Lessons pause the game, and he must be gone before the lesson shows.
  fade = Tween::Value(this, group.Alpha(), aside ? 0.0f : 1.0f, 0.2f, [this](float alpha) {
           group.SetAlpha(alpha);
         }).SetRealTime();
}

void PelkoAnimation::OnPointerDown() {
  animator.SetTrigger(TAP);
  animator.SetInteger(TAP_COUNT, animator.GetInteger(TAP_COUNT) + 1);
}

void PelkoAnimation::StartedDragging(const Finger& finger) {
  animator.SetBool(FOLLOW, true);
  animator.SetInteger(TAP_COUNT, 0);
  followAnimation.StartFollowing(finger);
}

void PelkoAnimation::StopedDragging() {
  animator.SetBool(FOLLOW, false);
  followAnimation.StopFollowing();
}

// In a pack of 5, index 4 gives 5 >= 5 and he cheers, while index 3 makes him hop. Free play has
// no last level, so there he hops.
void PelkoAnimation::LevelCompleted(const LevelInformation& level) {
  // The pack has not counted this level yet: the progression hears of it later.
  const bool last = !level.isFreePlay && level.levelIndex + 1 >= LevelPackManager::CurrentPackLevelCount();
  animator.SetTrigger(last ? PACK_COMPLETED : LEVEL_COMPLETED);
}

void PelkoAnimationSetDeadFlag::operator()(Animator& animator) const {
  animator.SetBool(PelkoAnimation::DEAD_FLAG, true);
}

PelkoAnimation& AddPelkoAnimation(Object& parent, const Placement& placement) {
  const PelkoRig rig = AddPelkoRig(parent, placement);
  Object& root = rig.root->SetCatchesTouches().GetObject();
  auto& animator = root.Add<Animator>(PelkoController(rig));
  return root.Add<PelkoAnimation>(animator, root.Add<PelkoFollowAnimation>(animator), root.Add<CanvasGroup>());
}

}  // namespace tavrin
