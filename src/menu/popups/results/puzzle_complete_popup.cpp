/*
 * Runs the pause between two boards. The popup takes the tap and chooses the way on, while the
 * circles component drives the card with the pack's progress and the time. A tap sends the card
 * out and then either starts the next level after a short wait or, once the pack is completed,
 * shows an ad if one is ready and opens the score screen. The skip event reaches both classes: one
 * fires its animator's trigger, the other hides.
 */
#include "menu/popups/results/puzzle_complete_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/render/atlas_preloads.h"
#include "gameplay/flow/flow_events.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "services/ads/ads_manager.h"
#include "state/progress/level_pack_manager.h"
#include "ui/haptics/haptics_manager.h"

namespace tavrin {
namespace {

using AnimatorConstants::Completed;
using AnimatorConstants::Shown;

struct SkipScoreScreen {
  GameEvent event;
};

}  // namespace

GameEvent& SkipScoreScreenEvent() { return PerRun<SkipScoreScreen>().event; }

void PuzzleCompleteCircles::Init() {
  SkipScoreScreenEvent().AddListener(this, [this] { config.mainAnimator->SetTrigger(AnimatorConstants::Skip); });
  // Clears the circles, so that a new pack does not begin with the ticks of the last one.
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { SetCircles(0, false); });
}

void PuzzleCompleteCircles::ResetObject() {
  mainWait.Complete();
  circleWait.Complete();
  SkipScoreScreenEvent().RemoveListeners(this);
  Signal::RemoveListeners<LevelPackStartSignal>(this);
}

void PuzzleCompleteCircles::Show() {
  // Both values are read now and captured by copy, so the delayed call shows the state at the time
  // of opening.
  const int solved = LevelPackManager::CurrentLevelIndex();
  const bool completed = LevelPackManager::IsCurrentPackCompleted();
  mainWait = Tween::DelayedCall(this, config.delayForMain, [this] { config.mainAnimator->SetBool(Shown, true); });
  circleWait = Tween::DelayedCall(this, config.delayForCircle, [=, this] { SetCircles(solved, completed); });
  // A trigger left over from an earlier skip would otherwise cut this entrance short.
  config.mainAnimator->ResetTrigger(AnimatorConstants::Skip);
  config.mainAnimator->SetBool(Completed, completed);
  // Opens one short, and the delayed call adds the last: with 3 levels solved, 2 circles are
  // filled at first and the third follows. The lower bound keeps an index of 0 from becoming -1.
  SetCircles(std::max(solved - 1, 0), false);
  for (int i = 0; i < std::ssize(config.circles); ++i)
    config.circles[i]->SetActive(i < LevelPackManager::CurrentPackLevelCount());

  const LevelPackInfo pack = LevelPackManager::CurrentLevelPackInfo();
  config.timeLabel->SetText(
      fmt::format("{}s", Progress().levelTimes.GetValue().GetTime(pack.packIndex, pack.packDifficulty)));
}

// Killing the waits keeps the card from coming in after an early tap has sent it out. The final
// count is then set directly, since the call that would have set it may be among those killed.
void PuzzleCompleteCircles::Hide() {
  mainWait.Kill();
  circleWait.Kill();
  config.mainAnimator->SetBool(Shown, false);
  SetCircles(LevelPackManager::CurrentLevelIndex(), LevelPackManager::IsCurrentPackCompleted());
  extraTimeDue = !LevelPackManager::IsCurrentPackCompleted();
}

void PuzzleCompleteCircles::TriggerExtraTimeEvent() {
  // Reads and clears the flag in one step, so a second call starts no second clock, and a
  // completed pack starts none.
  if (std::exchange(extraTimeDue, false)) FlowEvents().nextLevelTimerStart.Trigger();
}

void PuzzleCompleteCircles::SetCircles(int filled, bool completed) {
  config.circleAnimator->SetInteger(AnimatorConstants::Progress, filled);
  config.circleAnimator->SetBool(Completed, completed);
}

void PuzzleCompleteCircleHaptic::PlayHaptic() { Signal::Get<HapticSignal>().Dispatch(circleHaptic); }

void PuzzleCompletePopup::Init() {
  PopupBase::Init();
  config.puzzleCompleteUI->Init();
  config.button->OnClick().AddListener(this, [this] { Clicked(); });
  SkipScoreScreenEvent().AddListener(this, &PuzzleCompletePopup::Hide);
}

void PuzzleCompletePopup::ResetObject() {
  PopupBase::ResetObject();
  // Killed and not completed: this is the run's end, when no level may start any more.
  waitTween.Kill();
  config.puzzleCompleteUI->ResetObject();
  config.button->OnClick().RemoveListeners(this);
  SkipScoreScreenEvent().RemoveListeners(this);
}

void PuzzleCompletePopup::Show() {
  PopupBase::Show();
  // The score screen follows the last board, and its chest's page comes in meanwhile rather than in its first frame.
  if (LevelPackManager::IsCurrentPackCompleted()) PreloadPageOf("story/chest/base");
  // `Clicked` switches the button off, so each showing has to switch it on again.
  config.button->GetObject().SetActive(true);
  config.puzzleCompleteUI->Show();
  config.tickAnimator->SetBool(Shown, true);
  config.tickAnimator->SetInteger(AnimatorConstants::Progress, LevelPackManager::CurrentLevelIndex());
}

Task<> PuzzleCompletePopup::Clicked() {
  waitTween.Kill();
  config.puzzleCompleteUI->Hide();
  // Without its button the popup takes no second tap during the wait or the ad.
  config.button->GetObject().SetActive(false);
  config.tickAnimator->SetBool(Shown, false);

  if (!LevelPackManager::IsCurrentPackCompleted()) {
    Hide();
    waitTween = Tween::DelayedCall(this, kDelayToLoadLevel, &LevelPackManager::StartNextLevelInCurrentPack);
    co_return;
  }

  if (AdsManager::IsAdReady(AdPlacement::MissionComplete)) {
    // The score screen waits until the ad is over; with no ad ready it opens straight away.
    co_await ActionLoadingPopup::ShowUntil(AdsManager::ShowAd(AdPlacement::MissionComplete));
  }
  waitTween = Tween::DelayedCall(this, kDelayAfterCompleteHide, [this] { Hide(); });
  // The namespace is spelled out because the popup's own `Show` hides the free function of that
  // name.
  tavrin::Show(PopupScreen::ScoreScreen);
}

}  // namespace tavrin
