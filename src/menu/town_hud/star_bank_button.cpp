/*
 * Shows the player's leaderboard score in two ways: on the star bank's button, and on a counter
 * that animates its gains. `StarBankButton` appears once the last area is marked completed, and
 * follows the town's events and the leaderboard data. `LeaderboardTrophyLabel` holds the value it
 * displays apart from the real score, so it can lag behind and then count towards it, either by
 * itself or when an event asks for it.
 */
#include "menu/town_hud/star_bank_button.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/geometry/projection_extensions.h"
#include "menu/town_hud/town_button_look.h"
#include "state/town/game_area_goals_manager.h"
#include "town/leaderboard/global_leaderboard_manager.h"
#include "town/leaderboard/leaderboard_data.h"
#include "town/town_events.h"

namespace tavrin {

using namespace kit;
using TownButtonLook::ANIM_BOUNCE;
using TownButtonLook::ANIM_IMPACT;

void StarBankButton::Init() {
  UpdateAnimator();
  config.button->OnClick().AddListener(this, &StarBankButton::Clicked);
  TownEvents().starBankImpact.AddListener(this, &StarBankButton::PlayImpact);
  TownEvents().updateButtonState.AddListener(this, &StarBankButton::UpdateAnimator);
  LeaderboardData().OnChange.AddListener(this, &StarBankButton::UpdateLabel);
}

void StarBankButton::ResetObject() {
  config.button->OnClick().RemoveListeners(this);
  TownEvents().starBankImpact.RemoveListeners(this);
  TownEvents().updateButtonState.RemoveListeners(this);
  LeaderboardData().OnChange.RemoveListeners(this);
}

void StarBankButton::UpdateAnimator() {
  // Kept in a field because `PlayImpact` relies on it between updates.
  shown = IsAreaMarkedCompleted(CurrentArea()) && IsLastGameArea(CurrentArea());
  config.animator->SetBool(AnimatorConstants::Shown, shown);
  // The button bounces for as long as the player has no name.
  config.animator->SetBool(ANIM_BOUNCE, LeaderboardData().PlayerData().Name().empty());
  if (shown) GlobalLeaderboardManager::AddStarIsPresent();
  UpdateLabel();
}

void StarBankButton::UpdateLabel() {
  config.starLabel->SetText(std::to_string(LeaderboardData().PlayerData().Score()));
}

void StarBankButton::Clicked() {
  config.clickSound->Play();
  // The bounce rests only until the next `UpdateAnimator`, which starts it again if the name is
  // still empty.
  config.animator->SetBool(ANIM_BOUNCE, false);
  GlobalLeaderboardManager::AddStarIsPresent();
  // A player without a name gets the introduction first, and one with a name goes straight to the
  // leaderboard.
  Show(LeaderboardData().PlayerData().Name().empty() ? PopupScreen::FTUE_StarBank : PopupScreen::StarBankLeaderboard);
}

void StarBankButton::PlayImpact() {
  // The impact event may come while the button is not shown, and a trigger set then would have
  // nothing to bump.
  if (!shown) return;
  config.animator->SetTrigger(ANIM_IMPACT);
  UpdateLabel();
}

StarBankButton& AddStarBankButton(Object& parent) {
  StarBankButton::Config config;
  const Piece words =
      Column({Number(Keys::MainMenu_Gameplay_StarBank, 40), Number("0", 60).Into(config.starLabel)}, -8);
  Object& root =
      TownButtonLook::Add(parent, "StarBank", Tone::Purple, Row({Icon("ui/icon/star_bank", 108), words}, 12));
  config.animator = &root.Get<Animator>();
  config.button = root.FindInChildren<Button>();
  // `TownButtonLook` makes its button silent, so this is the sound that `Clicked` plays.
  config.clickSound = &AddUiSound(root, "ui/click");
  return root.Add<StarBankButton>(config);
}

void LeaderboardTrophyLabel::Init() {
  // Takes the real score at once, without an animation, so that later gains are measured from it.
  SetCurrentValue(ActualValue());
  if (config.setValueEvent) config.setValueEvent->AddListener(this, &LeaderboardTrophyLabel::SetCurrentValue);
  if (config.updateValueEvent) config.updateValueEvent->AddListener(this, &LeaderboardTrophyLabel::UpdateValue);
  LeaderboardData().OnChange.AddListener(this, &LeaderboardTrophyLabel::ValueChanged);
}

void LeaderboardTrophyLabel::ResetObject() {
  if (config.setValueEvent) config.setValueEvent->RemoveListeners(this);
  if (config.updateValueEvent) config.updateValueEvent->RemoveListeners(this);
  LeaderboardData().OnChange.RemoveListeners(this);
}

int LeaderboardTrophyLabel::ActualValue() { return LeaderboardData().PlayerData().Score(); }

Vector2 LeaderboardTrophyLabel::IconAnchoredPosition(const UIRect& other) const {
  return SwitchUIRect(IconTransfrom(), other);
}

void LeaderboardTrophyLabel::SetCurrentValue(int value) {
  // Each step of the tween comes through here, so `currentValue` matches the label even when a
  // count is cut short.
  currentValue = value;
  config.label->SetText(std::to_string(value));
}

void LeaderboardTrophyLabel::SetAutoUpdate(bool value) {
  config.autoUpdate = value;
  // Switching on catches up with changes that came while it was off. Switching off does not stop a
  // count that is already running.
  ValueChanged();
}

void LeaderboardTrophyLabel::ValueChanged() {
  if (config.autoUpdate) AnimateToCurrentValue();
}

void LeaderboardTrophyLabel::AnimateToValue(int target) {
  // A new target continues from what is displayed: if a count from 40 to 50 has reached 46 when 55
  // arrives, the next one runs from 46 to 55.
  animationTween.Kill();
  animationTween =
      Tween::Value(this, currentValue, target, config.animationParam, [this](int value) { SetCurrentValue(value); });
}

void LeaderboardTrophyLabel::UpdateValue() {
  // The gain is taken before the count moves `currentValue`: with 40 on the label and a score of
  // 47, it reads "+7".
  ShowRewardedAmount(ActualValue() - currentValue);
  AnimateToCurrentValue();
}

void LeaderboardTrophyLabel::ShowRewardedAmount(int amount) {
  config.rewardAnimator->SetTrigger(AnimatorConstants::Show);
  config.rewardAmountLabel->SetText(fmt::format("+{}", amount));
}

}  // namespace tavrin
