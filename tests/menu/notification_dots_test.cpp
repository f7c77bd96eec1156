/*
 * Tests two lookups that depend on what is still alive: dots that light up along a chain from a
 * leaf to the menu, and the place that the coin panel flies to. Both keep their state outside the
 * test's own objects, in static calls.
 */
#include "menu/dots/notification_dots.h"
#include "menu/dots/notification_dot_ids.h"
#include "menu/store/coin_panel_target.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using NotificationDotsTest = RunTest;
using CoinPanelTargetTest = RunTest;

NotificationDotSprite& NewDot() {
  return NotificationDot().AddTo(Object::Create("Button")).Get<NotificationDotSprite>();
}

bool IsLit(const NotificationDotSprite& dot) { return dot.GetObject().Get<Image>().IsEnabled(); }

TEST_F(NotificationDotsTest, ALeafLightsAllAboveItForAsLongAsItIsBound) {
  using namespace NotificationDotIDs;
  NotificationDotSprite &menuDot = NewDot(), &tabDot = NewDot(), &themeDot = NewDot();
  Frames();
  themeDot.ResetObject();
  EXPECT_FALSE(IsLit(themeDot));

  const NotificationDotHandler<NotificationDotDependentTrigger> menu(CollectibleMenu, menuDot);
  const NotificationDotHandler<NotificationDotDependentTrigger> tab(CollectibleMenu, CollectionTab, tabDot);
  // The leaf is triggered before anything links it to the tab, so the menu stays dark until the
  // handler below binds it.
  NotificationTriggerFactory::GetOrCreate<NotificationDotTrigger>(ThemeButton("CT-2")).Trigger();
  EXPECT_FALSE(IsLit(menuDot));

  NotificationDotHandler<NotificationDotTrigger> theme(CollectionTab, ThemeButton("CT-2"), themeDot);
  EXPECT_TRUE(IsLit(themeDot) && IsLit(tabDot) && IsLit(menuDot));
  theme.ResetObject();
  // A second reset must do no harm.
  theme.ResetObject();
  EXPECT_FALSE(IsLit(tabDot) || IsLit(menuDot));
  // CollectionTab already exists as a dependent trigger, so asking for it as a plain one throws.
  EXPECT_THROW(NotificationTriggerFactory::GetOrCreate<NotificationDotTrigger>(CollectionTab), std::bad_cast);
}

TEST_F(CoinPanelTargetTest, TheLatestThatStillExistsWins) {
  const auto newTarget = []() -> UIRect& { return UIRect::Of(Object::Create("Icon")); };
  UIRect &main = newTarget(), &first = newTarget(), &second = newTarget();
  CoinPanelTarget::SetMainScreenTarget(main);
  // Adding the first again does not move it to the end, so the second stays the latest.
  for (UIRect* target : {&first, &second, &first}) CoinPanelTarget::AddCurrentTarget(*target);
  EXPECT_EQ(CoinPanelTarget::Target(), &second);

  // A destroyed target is passed over without being removed by hand; the main one serves when no
  // other is left.
  second.GetObject().Destroy();
  Frames();
  EXPECT_EQ(CoinPanelTarget::Target(), &first);
  CoinPanelTarget::RemoveCurrentTarget(first);
  EXPECT_EQ(CoinPanelTarget::Target(), &main);
  main.GetObject().Destroy();
  Frames();
  EXPECT_EQ(CoinPanelTarget::Target(), nullptr);
}

}  // namespace
}  // namespace tavrin
