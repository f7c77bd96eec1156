/*
 * Gives the tabs their dots, and moves the marker and the row of pages when another tab opens.
 * Both sliders jump to the current tab in Init and afterwards glide in OnTabChanged. Each keeps
 * one tween, which is killed before a new one starts and on reset.
 */
#include "menu/collectibles/collection_tabs.h"

#include "engine/canvas/ui_rect.h"
#include "ui/kit/controls.h"

namespace tavrin {

void TabButton::Init(TabSystem& system) {
  Tab::Init(system);
  notificationDotHandler.emplace(NotificationDotIDs::CollectibleMenu, notificationID, notificationDotSprite);
}

void TabButton::ResetObject() {
  Tab::ResetObject();
  if (notificationDotHandler) notificationDotHandler->ResetObject();
  notificationDotHandler.reset();
}

void TabButtonSlider::Init(TabSystem& system) {
  BaseTabElement::Init(system);
  // The tab's position is read just below, and before the layout has run it would not yet be where
  // the tab ends up.
  UIRect::Of(*system.CurrentTab()->GetObject().Parent()).RebuildLayout();
  const Object& tab = system.CurrentTab()->GetObject();
  GetObject().SetPosition({tab.Position().x, GetObject().Position().y});
  kit::ShowTabSelected(system.CurrentTab()->GetObject(), true);
}

void TabButtonSlider::ResetObject() {
  BaseTabElement::ResetObject();
  moveTween.Kill();
}

void TabButtonSlider::OnTabChanged(Tab* tab) {
  // Stopped first, so that two moves never pull at the marker together when tabs change quickly.
  moveTween.Kill();
  if (!tab) return;
  GetObject().Parent()->ForEachInChildren<Tab>(
      [tab](Tab& each) { kit::ShowTabSelected(each.GetObject(), &each == tab); });
  // Only x follows the tab; the marker keeps its own height.
  const Vector2 to(tab->GetObject().Position().x, GetObject().Position().y);
  moveTween = Tween::MoveInWorld(GetObject(), to, moveParam);
}

void TabContentSlider::Init(TabSystem& system) {
  BaseTabElement::Init(system);
  UIRect& rect = UIRect::Of(GetObject());
  rect.SetAnchoredPosition({PlaceFor(*system.CurrentTab()), rect.AnchoredPosition().y});
}

void TabContentSlider::ResetObject() {
  BaseTabElement::ResetObject();
  moveTween.Kill();
}

void TabContentSlider::OnTabChanged(Tab* tab) {
  moveTween.Kill();
  if (!tab) return;
  UIRect& rect = UIRect::Of(GetObject());
  moveTween = Tween::MoveX(rect, PlaceFor(*tab), moveParam);
}

float TabContentSlider::PlaceFor(const Tab& tab) const {
  const Object& pages = GetObject();
  // An index without a page gives 0, the place of the first page. Otherwise a page at x = 1000
  // puts the row at -1000.
  if (tab.Index() < 0 || tab.Index() >= pages.ChildCount()) return 0;
  // The row moves the other way from its page, which then lies where the row began.
  return -UIRect::Of(pages.Child(tab.Index())).AnchoredPosition().x;
}

}  // namespace tavrin
