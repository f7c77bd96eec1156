/*
 * Checks the soft band at the top edge of four scrolling menu screens: clear while the list is at
 * rest, opaque once rows have been scrolled. BandOf finds the band and its list below a screen's
 * root, and the test takes the screens one after another through the same steps.
 */
#include "engine/canvas/graphic.h"
#include "menu/awards/award_screen.h"
#include "menu/collectibles/collectables_screen.h"
#include "menu/scene/main_menu_start_point.h"
#include "menu/settings/settings_screen.h"
#include "menu/store/store_screen.h"
#include "state/themes/theme_unlocks.h"
#include "support/menu_test.h"
#include "ui/scroll/scroll_edge_fade.h"

namespace tavrin {
namespace {

using References = MainMenuReferenceManager;

class ScrollEdgesTest : public MenuTest {
 protected:
  /// The band over the top edge of the list on view, and that list's rectangle.
  static std::pair<const Image*, const UIRect*> BandOf(const Object& screen) {
    // Both pointers start as null and stay so if no active band is found. Hidden lists on the same
    // screen may have bands too, so inactive ones are passed over and the first active one is
    // kept.
    std::pair<const Image*, const UIRect*> found{};
    screen.ForEachInChildren<ScrollEdgeFade>([&](const ScrollEdgeFade& fade) {
      const Object& band = fade.GetObject();
      if (!found.first && band.IsActiveInHierarchy()) found = {&band.Get<Image>(), &band.Parent()->Get<UIRect>()};
    });
    return found;
  }
};

TEST_F(ScrollEdgesTest, RowsGoOutUnderTheHeaderSoftlyAndShowWholeAtRest) {
  LaunchAt(16);
  Click("StarterPack_1/Close");
  // Every theme owned, so that the collection is taller than the screen.
  for (BoolMaskGameSetting* mask : {&ThemeUnlocks().colorThemeUnlocked, &ThemeUnlocks().patternThemeUnlocked}) {
    // The bits are set silently, and the finished mask is then set once as a whole.
    for (int i = 0; i < mask->GetValue().Count(); ++i) mask->SetSilently(i, true);
    mask->SetValue(mask->GetValue());
  }
  const std::pair<MenuScreen, const Object*> screens[] = {
      {MenuScreen::Awards, &References::AwardScreen().GetObject()},
      {MenuScreen::Store, &References::StoreScreen().GetObject()},
      {MenuScreen::Settings, &References::SettingsScreen().GetObject()},
      {MenuScreen::Collectibles, &References::CollectablesScreen().GetObject()}};
  for (const auto& [screen, object] : screens) {
    SCOPED_TRACE(ToString(screen));
    MenuScreenManager::Transition(screen);
    Wait(1.5);
    const auto [band, list] = BandOf(*object);
    ASSERT_TRUE(band);
    EXPECT_EQ(band->GetColor().a, 0) << "the first row shows whole";
    // Siblings on a canvas are drawn in order, so the band has to be the last child to cover the
    // rows.
    EXPECT_EQ(&band->GetObject(), &list->GetObject().Child(list->GetObject().ChildCount() - 1)) << "over the rows";
    EXPECT_NEAR(band->GetRect().WorldRect().max.y, list->WorldRect().max.y, 1e-3);
    // No button has this name; the call is made for the scrolling that the search for it causes.
    ScrollTo("No/Such");
    EXPECT_EQ(band->GetColor().a, 1) << "rows have gone under it";
    Shot(fmt::format("scrolled_{}", ToString(screen)));
  }
}

}  // namespace
}  // namespace tavrin
