/*
 * Sends scroll signals to a menu set up for the Awards screen and checks where its list of ten
 * rows comes to rest.
 */
#include "menu/screens/auto_scroll_menu.h"

#include "engine/canvas/layout.h"
#include "support/pointer.h"

namespace tavrin {
namespace {

using AutoScrollMenuTest = CanvasTest;

TEST_F(AutoScrollMenuTest, ScrollsTowardsTheChildOnlyForItsOwnScreen) {
  ScrollView& view = AddScrollView(screen, "List", Placement::Centered({400, 400}));
  view.Content().GetObject().Add<ColumnLayout>();
  for (int i = 0; i < 10; ++i) AddRect(view.Content().GetObject(), "Row", {.size = {400, 100}});
  screen.Add<AutoScrollMenu>({.scrollRect = &view}).Init(MenuScreen::Awards);

  Signal::Get<AutoScrollMenuSignal>().Dispatch(MenuScreen::Awards, 5);
  // Sent last, so a menu that heeded other screens would head for child 9 instead of 5.
  Signal::Get<AutoScrollMenuSignal>().Dispatch(MenuScreen::Store, 9);
  Seconds(1);
  EXPECT_NEAR(view.NormalizedPosition(), 0.275f, 1e-3f);
}

}  // namespace
}  // namespace tavrin
