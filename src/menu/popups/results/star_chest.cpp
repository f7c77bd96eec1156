/*
 * Builds the chest row and plays the filling and opening of the chest. The progress is noted when
 * a pack starts, Show puts the bar back to that value, and PlayProgressAnimation then moves it to
 * the current one. The animator follows through its Progress and Collected parameters, which
 * decide between the filling, full and open looks. A tap opens a full chest and shakes any other.
 */
#include "menu/popups/results/star_chest.h"

#include "core/animation/animator_constants.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "state/progress/star_chest_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

Piece Sparks(int count, ParticleSystem::Between direction = {0, 360}) {
  return Effect("Sparks", {.sprites = {"ui/fx/sparkle", "ui/fx/star"},
                           .bursts = {{count}},
                           .direction = direction,
                           .lifetime = {0.5f, 0.8f},
                           .speed = {250, 650},
                           .size = {30, 56},
                           .spin = {-200, 200},
                           .startColor = Color::Hex(0xFFC21F),
                           .drag = 2.5f,
                           .sizeOverLife = {{0, 1}, {0.6f, 1}, {1, 0}}});
}

RewardEffects AddRewardEffects(Object& parent, ParticleSystem::Between direction) {
  RewardEffects effects;
  // The order matters: RewardEffects::Play picks by index, with 0 for the fewest sparks and 2 for
  // the most.
  for (const int count : {6, 12, 22}) Sparks(count, direction).At(Anchor::Center).Into(effects.lowToHigh).AddTo(parent);
  return effects;
}

void BuildRow(Object& row) {
  StarChest::Config config;
  Object *clock = nullptr, *chest = nullptr, *lid = nullptr, *openLid = nullptr, *glow = nullptr;
  Object *name = nullptr, *call = nullptr;
  const Piece picture =
      Layers({170, 150}, {Rays(340).Hidden().Into(glow), Picture("story/chest/lid_open", 160).Hidden().Into(openLid),
                          Picture("story/chest/base", 160), Picture("story/chest/lid", 160).Into(lid)});
  const Piece words = Layers(
      {440, 52},
      {Heading(Keys::Popup_ScoreScreen_ChestHint, 38).Into(name),
       Text(Keys::Popup_ScoreScreen_OpenChest, LabelStyle(48, Tone::Orange)).Hidden().Animated(Pulse).Into(call)});
  const Piece content = Row({Icon("ui/icon/clock", 96).Into(clock),
                             Column({words, ProgressMeter(Tone::Yellow).Into(config.progressBar, "Fill")}, 2).Wide(),
                             Layers({170, 150}, {picture.Into(chest)}).Named("Chest")},
                            14);
  Tappable("StarChest", content.Wide()).Silent().Into(config.button).AddTo(row);
  Sparks(10, {20, 160}).At(Anchor::Center).Into(config.deflectVFX).AddTo(*chest);
  config.rewardVFX = AddRewardEffects(*chest, {0, 360});
  // The clock gets its own set of effects, which the timeline plays through TimerParticleSystem
  // shortly before the bar moves.
  row.Add<TimerParticleSystem>(AddRewardEffects(*clock, {-20, 20}));

  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  // Filling can go straight to Open, because a tap may come while the bar is still moving and
  // Progress has not yet been raised. The threshold lies just under 1 so that a full chest passes
  // the strict comparison.
  layer.State("Filling")
      .To("Open")
      .If(StarChest::ANIM_COLLECTED)
      .To("Full")
      .IfAbove(AnimatorConstants::Progress, 0.9999f);
  layer
      .State("Full", Clip()
                         .Active(*glow, true)
                         .Active(*name, false)
                         .Active(*call, true)
                         .With(Bump(*chest))
                         .With(Wiggle(*chest), 0.2f)
                         .Lasting(1.1f)
                         .Loop())
      .To("Open")
      .If(StarChest::ANIM_COLLECTED);
  layer.State("Open",
              Clip().Active(*lid, false).Active(*openLid, true).Active(*glow, true).With(Bump(*chest)).At(0, [] {
                PlayUiSound("ui/gift_open");
              }));
  // Show sets this trigger, which brings an opened or full chest back to Filling for the next
  // pack.
  layer.FromAny().To("Filling").On(AnimatorConstants::Reset);
  controller.OneShot(StarChest::ANIM_SHAKE, Wiggle(*chest).At(0, [] { PlayUiSound("ui/denied"); }));
  config.animator = &row.Add<Animator>(std::move(controller));
  row.Add<StarChest>(std::move(config));
}

}  // namespace

void RewardEffects::Play() const {
  const float share = InverseLerp(StarChestManager::MinRewardValue(), StarChestManager::MaxRewardValue(),
                                  StarChestManager::Increased());
  // A share of 0.3 plays the small effect, 0.5 or 0.9 the middle one, and only the full range the
  // large one.
  lowToHigh[share < 0.5f ? 0 : share < 1 ? 1 : 2]->Play();
}

void StarChest::Init() {
  SetFill(0);
  config.button->OnClick().AddListener(this, &StarChest::Clicked);
  // The old value has to be noted at the start of the pack, since by the time of the score screen
  // the manager already holds the new one.
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { oldProgress = StarChestManager::Progress(); });
}

void StarChest::ResetObject() {
  progressTween.Kill();
  config.button->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<LevelPackStartSignal>(this);
}

void StarChest::Show() {
  progressTween.Kill();
  SetFill(oldProgress);
  config.animator->SetTrigger(AnimatorConstants::Reset);
  // Left set, this would send the chest from Filling straight to Open again.
  config.animator->SetBool(ANIM_COLLECTED, false);
  config.animator->SetFloat(AnimatorConstants::Progress, oldProgress);
}

void StarChest::PlayProgressAnimation() {
  // Going from 0.4 to 0.7, or from 0.8 to 1, fills the bar. Only a chest that was full before and
  // still is takes the other path, as its bar has no room to move.
  oldProgress >= 1 && StarChestManager::Progress() >= 1 ? FullProgressAnimation() : InProgressAnimation();
}

void StarChest::Clicked() {
  if (StarChestManager::Progress() < 1) return config.animator->SetTrigger(ANIM_SHAKE);
  config.animator->SetBool(ANIM_COLLECTED, true);
  StarChestManager::OpenChest();
  // Stops a fill that is still running, which would write to the same bar and raise Progress again
  // at its end.
  progressTween.Kill();
  progressTween = Tween::Value(this, 1.0f, 0.0f, config.progressTweenParam, [this](float fill) { SetFill(fill); });
}

void StarChest::InProgressAnimation() {
  const float target = StarChestManager::Progress();
  // Progress reaches the animator only when the bar has arrived, so the full look does not start
  // ahead of it.
  progressTween =
      Tween::Value(this, oldProgress, target, config.progressTweenParam, [this](float fill) { SetFill(fill); })
          .OnStart([this] {
            config.rewardVFX.Play();
            PlayUiSound("ui/progress");
          })
          .OnComplete([this, target] { config.animator->SetFloat(AnimatorConstants::Progress, target); });
}

void StarChest::FullProgressAnimation() {
  config.animator->SetFloat(AnimatorConstants::Progress, 1);
  // Waits as long as the delay set for the bar, then shows the sparks bouncing off and the shake
  // in place of a fill.
  progressTween = Tween::DelayedCall(this, config.progressTweenParam.delay, [this] {
    config.deflectVFX->Play();
    config.animator->SetTrigger(ANIM_SHAKE);
  });
}

void StarChest::SetFill(float fill) {
  for (Image* image : config.progressBar) image->SetFillAmount(fill);
}

Piece StarChestRow() { return Column({}).Named("Chest row").Wide().Then(&BuildRow); }

}  // namespace tavrin
