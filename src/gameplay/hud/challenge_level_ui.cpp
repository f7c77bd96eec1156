/*
 * Builds the banner of a challenge level and slides it in and out from above the screen. The start
 * of a level decides whether the banner takes part, and pausing or completing the level then moves
 * it only if it does. All of these end in SetShown, which keeps input, position, item animations
 * and the look of the exit button in step.
 */
#include "gameplay/hud/challenge_level_ui.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "engine/run/console.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void UI::ExitChallengeButton::Init() {
  config.button->OnClick().AddListener(this, [] { Console::Error("Leaving a challenge is not implemented"); });
}

void UI::ExitChallengeButton::ResetObject() { config.button->OnClick().RemoveListeners(this); }

void UI::ExitChallengeButton::SetShown(bool shown) {
  config.backgroundImage->SetSprite(shown ? config.shownImage : config.hiddenImage);
  config.colorSetter->SetColorPallet(shown ? config.showColor : config.hiddenColor);
}

void ChallengeLevelUI::Init() {
  config.exitChallengeButton->Init();
  // Puts the banner into its hidden state before any level has said what it is. This also gives
  // the exit button its hidden look.
  Hide();
  Signal::Get<StartLevelSignal>().AddListener(this, &ChallengeLevelUI::OnLevelStarted);
  Signal::Get<GamePausedSignal>().AddListener(this, &ChallengeLevelUI::OnGamePaused);
  // A solved level counts as a pause: the banner leaves, but `active` still tells that the level
  // is a challenge.
  Signal::Get<LevelCompletedSignal>().AddListener(this, [this] { OnGamePaused(true); });
}

void ChallengeLevelUI::ResetObject() {
  config.exitChallengeButton->ResetObject();
  Signal::RemoveListeners<StartLevelSignal, GamePausedSignal, LevelCompletedSignal>(this);
  // A slide still under way would go on moving the banner after the reset.
  moveTween.Kill();
}

void ChallengeLevelUI::OnLevelStarted(const LevelInformation& level) {
  // Set for each level, so that an ordinary one after a challenge sends the banner away and then
  // ignores pauses.
  active = level.type == LevelType::DailyChallenge;
  config.label->SetText("Daily Challenges");
  SetShown(active);
}

void ChallengeLevelUI::OnGamePaused(bool paused) {
  // Without the check, resuming an ordinary level would bring the banner in.
  if (active) SetShown(!paused);
}

void ChallengeLevelUI::SetShown(bool shown) {
  config.canvasGroup->SetInteractable(shown);
  config.canvasGroup->SetBlocksRaycasts(shown);
  // Two slides at once would fight over the position. The new one has its own length and easing
  // for each direction.
  moveTween.Kill();
  moveTween = shown ? Tween::Move(*config.moveTransform, config.visiblePos, config.showParam)
                    : Tween::Move(*config.moveTransform, config.hiddenPos, config.hideParam);
  for (Animator* item : config.items) item->SetBool(AnimatorConstants::Shown, shown);
  config.exitChallengeButton->SetShown(shown);
}

ChallengeLevelUI& AddChallengeLevelUI(Object& parent) {
  ChallengeLevelUI::Config config;
  UI::ExitChallengeButton::Config exit;
  const Piece face = Picture(exit.shownImage).Into(exit.backgroundImage).With(Icon("ui/glyph/exit", 72));
  // Starts at the hidden place, 160 above its anchor. Showing it moves it to 120 below, so 280
  // pixels down.
  Object& root = Banner("", Tone::Purple, 860)
                     .At(Anchor::Top, config.hiddenPos)
                     .Into(config.label)
                     .Into(config.canvasGroup)
                     .Into(config.moveTransform)
                     .With(Tappable("ExitChallenge", face).At(Anchor::Right, {0, 20}).Into(exit.button))
                     .AddTo(parent);

  Object& button = exit.button->GetObject();
  // Needs the background image, which is filled in while the banner is built, and has to be in
  // `exit` before the button copies that config.
  exit.colorSetter = &button.Add<SetUIColorFromPallet>(*exit.backgroundImage, exit.showColor);
  config.exitChallengeButton = &button.Add<UI::ExitChallengeButton>(exit);
  config.items = {
      &button.Add<Animator>(AnimatorController().Switch(AnimatorConstants::Shown, {.turnOn = PopIn(button)}))};
  return root.Add<ChallengeLevelUI>(std::move(config));
}

}  // namespace tavrin
