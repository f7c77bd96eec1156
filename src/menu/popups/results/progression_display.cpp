/*
 * Shows the player's level and a bar of experience that grows in two steps. The start of a level
 * stores the experience and the player level, and `Show` puts the bar and the number back to that
 * point. The animations then run to the total without the trophy's share, and on to the full
 * total. Every number passes through `Write`, which remembers what is in sight so that the next
 * animation can go on from it.
 */
#include "menu/popups/results/progression_display.h"

#include "core/signals/level_signals.h"
#include "state/progress/xp_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// The cast comes before the division, since whole numbers would give 0 for anything short of the
// maximum. Half the maximum gives 0.5, and values outside the range are clamped to an empty or
// full bar.
float FillOf(int xp) { return Clamp01(static_cast<float>(xp) / XPManager::MaxXP); }

Piece Bar(Sprite sprite) {
  return Backdrop(sprite).Stretched({8, 6, 8, 10}).Then([](Object& object) {
    object.Get<Image>().SetFill(Image::Fill::Bar).SetFillAmount(0);
  });
}

void BuildRow(Object& row) {
  ProgressionDisplay::Config config;
  TextLabel* level = nullptr;
  // The bars are stacked from the ads' at the bottom to the old one on top, so the part of the
  // green bar that shows beyond the blue is what the level earned.
  Row({Icon("ui/icon/xp", 96).Named("Level").With(Headline("", 46).Size(72, 64).Into(level)),
       Backdrop("ui/progress/track")
           .Wide()
           .With(Bar("ui/progress/fill_yellow").Into(config.adsXPBar))
           .With(Bar("ui/progress/fill_green").Into(config.currentXPBar))
           .With(Bar("ui/progress/fill_blue").Into(config.oldXPBar))
           .With(Headline("", 44).Stretched({.bottom = 6}).Into(config.xpLabel)),
       Text(Keys::Popup_ScoreScreen_DriverRank, HeadingStyle(38)).Width(170)},
      14)
      .Wide()
      .AddTo(row);
  config.playerLevelLabel = &row.Add<IntGameSettingLabel>(*level, Experience().playerLevel);
  row.Add<ProgressionDisplay>(config);
}

}  // namespace

void ProgressionDisplay::Init() {
  Signal::Get<StartLevelSignal>().AddListener(this, &ProgressionDisplay::StoreXPInfo);
  config.playerLevelLabel->Init();
}

void ProgressionDisplay::ResetObject() {
  tween.Complete();
  Signal::RemoveListeners<StartLevelSignal>(this);
  config.playerLevelLabel->ResetObject();
}

int ProgressionDisplay::XP() const {
  // A changed player level means the bar was filled on the way, so it runs to its end instead of
  // to the count kept by the manager.
  return oldPlayerLevel == XPManager::PlayerLevel() ? XPManager::XP() : XPManager::MaxXP;
}

void ProgressionDisplay::Show() {
  tween.Kill();
  config.oldXPBar->SetFillAmount(FillOf(oldXP));
  config.currentXPBar->SetFillAmount(FillOf(oldXP));
  Write(oldXP);
}

// With 70 XP of which the trophy gave 20, this stops at 50, and `AnimateExtraXP` covers the rest.
void ProgressionDisplay::AnimateCurrentXP() { AnimateTo(XP() - Experience().trophyXPIncreased.GetValue()); }

void ProgressionDisplay::TurnOnAdsXP() { config.adsXPBar->SetFillAmount(1); }

void ProgressionDisplay::StoreXPInfo() {
  oldXP = XPManager::XP();
  oldPlayerLevel = XPManager::PlayerLevel();
}

void ProgressionDisplay::AnimateTo(int xp) {
  tween.Kill();
  // The count starts from `shownXP`, which is updated at each step, so an interrupted animation
  // carries on from the number in sight. Bar and number start together.
  tween = Tween::Sequence(this)
              .Append(Tween::Fill(*config.currentXPBar, FillOf(xp), 0.45f))
              .Join(Tween::Value(this, shownXP, xp, 0.5f, [this](int value) { Write(value); }));
}

void ProgressionDisplay::Write(int xp) {
  shownXP = xp;
  config.xpLabel->SetText(fmt::format("{}/{}", xp, XPManager::MaxXP));
}

Piece ProgressionRow() { return Column({}).Named("Experience").Wide().Then(&BuildRow); }

}  // namespace tavrin
