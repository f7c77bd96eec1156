/*
 * Runs the managers for gift boxes, themes and badges against the game's settings and checks what
 * they leave there. The cases act through static calls, settings and signals, then read the
 * settings back. Two of them go through a Relaunch, which flushes the saves and begins another
 * run, so they also check that the values persist.
 */
#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "manager_test.h"
#include "state/awards/badge_manager.h"
#include "state/themes/gift_box_manager.h"
#include "state/themes/theme_manager.h"
#include "state/themes/theme_unlocks.h"

namespace tavrin {
namespace {

using Collectibles = ManagerTest;

TEST_F(Collectibles, TheBoxesGiveEveryThemeOnceAndItStaysUnlocked) {
  Relaunch();
  Start<ThemeManager, UnlockedThemeInitializer, GiftBoxManager>();
  std::set<std::string> won;
  GiftBoxManager::OnGiftBoxOpened().AddListener(
      [&](GiftBoxManager::UnlockedGiftParams gift) { EXPECT_TRUE(won.insert(gift.ToString()).second); });
  for (const GiftBox& box : GiftBoxManager::Boxes()) {
    EXPECT_TRUE(box.BaseSprite() && box.BowSprite());
    while (GiftBoxManager::OpenBox(box)) continue;
  }
  // Each gift won raises one flag of the new kind. Lowering this one before the relaunch leaves
  // the saved total one short of the gifts won.
  ThemeUnlocks().newPatternThemeUnlocked.Set(1, false);

  Relaunch();
  const auto raised = [](const BoolMaskGameSetting& mask) { return std::ranges::count(mask.GetValue().Flags(), true); };
  EXPECT_EQ(raised(ThemeUnlocks().colorThemeUnlocked), ThemeDatabase::Get().ColorThemes().Count());
  EXPECT_EQ(raised(ThemeUnlocks().patternThemeUnlocked), ThemeDatabase::Get().PatternTheme().Count());
  EXPECT_EQ(raised(ThemeUnlocks().newColorThemeUnlocked) + raised(ThemeUnlocks().newPatternThemeUnlocked),
            std::ssize(won) - 1);
}

TEST_F(Collectibles, AMaskOfAnotherSizeKeepsItsFlags) {
  // The start widens this mask from four flags to 128. Flag 3 survives and flag 2 stays down,
  // while flags 0 and 1 come up although they were stored as false.
  ThemeUnlocks().colorThemeUnlocked.SetValue(BoolMask(std::vector{false, false, false, true}));
  Start<UnlockedThemeInitializer>();
  const BoolMask& mask = ThemeUnlocks().colorThemeUnlocked.GetValue();
  EXPECT_EQ(mask.Count(), 128);
  EXPECT_TRUE(mask[0] && mask[1] && !mask[2] && mask[3]);
}

TEST_F(Collectibles, ABadgeLevelsUpOnlyWhenAskedAndDropsTheExcess) {
  IntGameSetting watched(10);
  IntDataBadge badge({.id = "test", .targets = {2, 10}}, watched);
  badge.Init();
  std::string heard;
  badge.OnUpdate.AddListener([&] { heard += 'u'; });
  badge.OnLevelup.AddListener([&] { heard += 'L'; });
  // Three changes count as 3, the fall from 12 to 4 included.
  for (const int value : {11, 12, 4}) watched.SetValue(value);
  EXPECT_EQ(badge.Progress(), 3);

  // The first call meets the target of 2 and drops the extra 1. The second finds 0 against a
  // target of 10 and does nothing.
  badge.LevelUp();
  badge.LevelUp();
  EXPECT_EQ(heard, "uuuuuL");
  EXPECT_EQ(badge.Progress(), 0);
  badge.level.SetValue(7);
  EXPECT_EQ(badge.Target(), 10);
  EXPECT_THROW(BaseBadge({.id = "endless", .targets = {5, 0}}), std::invalid_argument);
}

TEST_F(Collectibles, AwardsCountEachDeedOnceAcrossRuns) {
  for (const bool hinted : {false, true}) {
    Relaunch();
    Start<BadgeManager>();
    Signal::Get<LevelPackStartSignal>().Dispatch({});
    if (hinted) Signal::Get<UseHintPowerupSignal>().Dispatch(1);
    for (int level = 0; level < 3; ++level) Signal::Get<LevelCompletedSignal>().Dispatch({});
    Signal::Get<LevelPackCompletedSignal>().Dispatch({});
  }
  // Both runs add 3 levels, which makes 6, but the pack with a hint adds nothing to the flawless
  // count.
  EXPECT_EQ(SettingRegistry::Get("award.levels.progress"), 6);
  EXPECT_EQ(SettingRegistry::Get("award.flawless.progress"), 1);
  for (const auto& badge : BadgeDatabase::Get().Badges()) EXPECT_TRUE(badge->Icon());
}

}  // namespace

}  // namespace tavrin
