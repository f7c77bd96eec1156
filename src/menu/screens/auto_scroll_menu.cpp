/*
 * Scrolls a list to one of its children, either on a direct call or on a signal that names the
 * list's screen.
 */
#include "menu/screens/auto_scroll_menu.h"

namespace tavrin {

void AutoScrollMenu::Init(MenuScreen screen) {
  gameScreen = screen;
  Signal::Get<AutoScrollMenuSignal>().AddListener(this, &AutoScrollMenu::ScrollToChild);
}

void AutoScrollMenu::ResetObject() {
  Signal::Get<AutoScrollMenuSignal>().RemoveListener(this, &AutoScrollMenu::ScrollToChild);
}

void AutoScrollMenu::ScrollToChild(MenuScreen screen, int index) {
  if (screen == gameScreen) Scroll(index);
}

void AutoScrollMenu::Scroll(int childIndex) {
  ScrollView& view = *config.scrollRect;
  // The positions and heights read below must be those of the current children.
  view.Content().RebuildLayout();
  const UIRect& child = view.Content().GetObject().Child(childIndex).Get<UIRect>();
  const float depth = std::abs(child.AnchoredPosition().y + (child.Height() - view.Viewport().Height()) / 2);
  const float height = view.Content().Height();
  // With the offset of 25, a depth of 1000 in a content 4000 high gives 1 - 1025 / 4000, about
  // 0.74. A content without height would divide by zero.
  view.ScrollTo(height == 0 ? 0 : Clamp01(1 - (config.offset + depth) / height), config.scrollParam);
}

}  // namespace tavrin
