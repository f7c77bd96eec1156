/*
 * Shows the level's remaining time as a label and a bar, and warns with colour, movement and sound
 * as it runs out. It counts nothing itself: two routines keep reading the level timer, one for the
 * label and the animator's time, a faster one for the bar. The flow's events start the routines,
 * and the end of the pack or ResetObject ends them. Pausing reaches only the animator here, so the
 * display goes on following whatever the timer says.
 */
#include "gameplay/hud/level_timer_ui.h"

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "engine/animation/animator.h"
#include "gameplay/flow/flow_events.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "state/progress/progress_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

/// Below these seconds the bar turns yellow, and then red with a tick each second.
constexpr float kLateSeconds = 31;
constexpr float kLastSeconds = 11;

bool OnFirstLevel() { return Progress().currentLevel.GetValue().levelIndex == 0; }

// Two layers run side by side, so that a gain can play without disturbing the colour: one follows
// the time left, the other plays short answers to triggers and falls back to rest.
AnimatorController ClockController(Object& meter, Image& fill, Object& icon) {
  using UI = LevelTimerUI;
  AnimatorController controller;
  const Clip ring = Clip().Rotate(icon, {{0, 0}, {0.08f, 14}, {0.2f, -12}, {0.32f, 8}, {0.45f, 0}});
  const Clip red = Clip().Sprites(fill, "ui/progress/fill_red");
  const Clip tick = Clip(red).With(ring).Scale(meter, {{0, 1}, {0.1f, 1.08f}, {0.45f, 1}});

  AnimatorLayer& urgency = controller.AddLayer();
  urgency.State("Early");
  urgency.State("Late", Clip().Sprites(fill, "ui/progress/fill_yellow"));
  urgency.State("Ticking", Clip(tick).At(0, [] { PlayUiSound("board/timer_tick"); }).Lasting(1).Loop());
  urgency.State("Stopped", red);
  // The conditions overlap, so they go from the most time to the least: 45 seconds meets the first
  // three and must be Early. In whole seconds, 31 and more is Early, 30 to 11 Late, and 10 to 1
  // Ticking.
  urgency.FromAny().To("Early").IfAbove(UI::ANIM_TIME, kLateSeconds - 1);
  urgency.FromAny().To("Late").IfAbove(UI::ANIM_TIME, kLastSeconds - 1);
  urgency.FromAny().To("Ticking").IfAbove(UI::ANIM_TIME, 0).Unless(UI::ANIM_PAUSED);
  // Takes what Ticking refuses below 11 seconds, a paused clock or one at 0: still red, but
  // without sound or movement.
  urgency.FromAny().To("Stopped").IfBelow(UI::ANIM_TIME, kLastSeconds);

  AnimatorLayer& gains = controller.AddLayer();
  gains.State("Rest");
  gains.State("Wound", Clip(ring).Scale(meter, {{0, 1}, {0.12f, 1.16f, Ease::OutQuad}, {0.45f, 1, Ease::OutBack}}))
      .Then("Rest");
  gains.State("Won", Clip(ring).With(Bump(icon))).Then("Rest");
  gains.FromAny().To("Wound").On(UI::ANIM_START_TIMER).To("Wound").On(UI::ANIM_USED_BOOSTER);
  gains.FromAny().To("Won").On(UI::ANIM_LEVEL_COMPLETED).To("Rest").On(UI::ANIM_RESET);
  return controller;
}

}  // namespace

void LevelTimerUI::Init() {
  active = true;
  levelCompleted = false;
  GetObject().SetActive(!Progress().currentLevel.GetValue().isFreePlay);
  // Only the first level starts the animator afresh. On later ones it stays as the last level left
  // it, paused, and ExtraTimePerLevel lifts the pause.
  if (OnFirstLevel()) {
    config.animator->SetTrigger(ANIM_RESET);
    config.animator->SetBool(ANIM_PAUSED, false);
  }
  SetFill(0);
  // A time of 0 also keeps the clock from ticking before the timer starts, since Ticking needs
  // more than 0.
  SetTimeLeft(0);

  FlowEvents().startTimer.AddListener(this, &LevelTimerUI::StartTimerUI);
  FlowEvents().nextLevelTimerStart.AddListener(this, &LevelTimerUI::ExtraTimePerLevel);
  Signal::Get<ExtraTimeSignal>().AddListener(this, &LevelTimerUI::ExtraTime);
  Signal::Get<GameStateSignal>().AddListener(
      this, [this](GameState state) { config.animator->SetBool(ANIM_PAUSED, state != GameState::Playing); });
  // Only silences the clock. The routines run on, because `levelCompleted` is set by the end of
  // the whole pack.
  Signal::Get<LevelCompletedSignal>().AddListener(this, [this] { config.animator->SetBool(ANIM_PAUSED, true); });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &LevelTimerUI::OnLevelPackComplete);
}

void LevelTimerUI::ResetObject() {
  active = false;
  StopAllRoutines();
  // A trigger that no transition has used yet stays set, and would fire in the next level.
  for (const auto trigger : {ANIM_RESET, ANIM_START_TIMER, ANIM_LEVEL_COMPLETED})
    config.animator->ResetTrigger(trigger);
  FlowEvents().startTimer.RemoveListeners(this);
  FlowEvents().nextLevelTimerStart.RemoveListeners(this);
  Signal::RemoveListeners<ExtraTimeSignal, GameStateSignal, LevelCompletedSignal, LevelPackCompletedSignal>(this);
}

void LevelTimerUI::StartTimerUI() {
  if (OnFirstLevel()) config.animator->SetTrigger(ANIM_START_TIMER);
  StartRoutines();
}

// Starts the clock on a later level of the pack, where StartTimerUI does so on the first: it ends
// the pause left by the solved level and shows the added time at once.
void LevelTimerUI::ExtraTimePerLevel() {
  config.animator->SetBool(ANIM_PAUSED, false);
  ExtraTime();
  StartRoutines();
}

void LevelTimerUI::ExtraTime() {
  config.animator->SetTrigger(ANIM_USED_BOOSTER);
  // The routines would show the time only at their next step, and after a revive that is half a second of 00:00 in
  // play. The timer has its new seconds already, because it listened first.
  if (active && !levelCompleted) ShowTimeLeft();
}

void LevelTimerUI::OnLevelPackComplete() {
  // Both routines end at their next step, and ExtraTime no longer touches the label or bar.
  levelCompleted = true;
  config.animator->SetTrigger(ANIM_LEVEL_COMPLETED);
}

void LevelTimerUI::StartRoutines() {
  // Starting again while the old pair still runs would leave two of each routine.
  StopAllRoutines();
  StartRoutine(UpdateLabel());
  StartRoutine(UpdateProgressBar());
}

// Half a second is enough for whole seconds, which then show at most that much late. The
// animator's time is set here too, so the colours change at this pace.
Routine LevelTimerUI::UpdateLabel() {
  while (active && !levelCompleted) {
    SetTimeLeft(InGameReferenceManager::LevelTimer().TimeLeft());
    co_await TimedWaitCacher::HalfSecond;
  }
}

// Steps five times as often as the label, so that the bar shrinks smoothly.
Routine LevelTimerUI::UpdateProgressBar() {
  while (active && !levelCompleted) {
    ShowFill();
    co_await TimedWaitCacher::PointOneSecond;
  }
}

void LevelTimerUI::ShowTimeLeft() {
  SetTimeLeft(InGameReferenceManager::LevelTimer().TimeLeft());
  ShowFill();
}

void LevelTimerUI::ShowFill() {
  const LevelTimer& timer = InGameReferenceManager::LevelTimer();
  // The share of the allocated time that is left: 45 of 60 seconds fills 0.75 of the bar.
  SetFill(InverseLerp(0, timer.AllocatedTime(), timer.TimeLeft()));
}

void LevelTimerUI::SetTimeLeft(float seconds) {
  // Cuts off the fraction: 75.9 seconds shows as 01:15, and 0.9 already as 00:00, while the bar
  // still has a sliver left.
  const int whole = static_cast<int>(seconds);
  SetTimeLabel(whole / 60, whole % 60);
  config.animator->SetInteger(ANIM_TIME, whole);
}

void LevelTimerUI::SetTimeLabel(int minutes, int seconds) {
  // Two digits are the least, not the most: 100 minutes shows as 100:00.
  config.timeLabel->SetText(fmt::format("{:02}:{:02}", minutes, seconds));
}

void LevelTimerUI::SetFill(float fill) {
  for (Image* image : config.fillImages) image->SetFillAmount(fill);
}

LevelTimerUI& AddLevelTimerUI(Object& parent, Placement placement) {
  LevelTimerUI::Config config;
  Object* icon = nullptr;
  // The clock has a fixed size, so a size given by the caller is replaced.
  placement.size = {440, 80};
  Object& meter = ProgressMeter()
                      .Named("Clock")
                      .Placed(placement)
                      .Into(config.fillImages, "Fill")
                      .With(Headline("", 56).Stretched({.bottom = 6}).Into(config.timeLabel))
                      .With(Icon("ui/icon/clock", 104).At(Anchor::Left, {4, 6}).Into(icon))
                      .AddTo(parent);
  // The controller needs the finished parts: the fill image and the icon are known only once the
  // meter has been added.
  config.animator = &meter.Add<Animator>(ClockController(meter, *config.fillImages.front(), *icon));
  return meter.Add<LevelTimerUI>(std::move(config));
}

}  // namespace tavrin
