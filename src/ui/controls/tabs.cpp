/*
 * Links tab buttons to the elements that follow them: a click goes from the tab to `ChangeTab`,
 * which stores the tab and tells the listeners.
 */
#include "ui/controls/tabs.h"

namespace tavrin {

void Tab::Init(TabSystem& system) {
  tabSystem = &system;
  button.OnClick().AddListener(this, &Tab::OnClick);
}

void Tab::ResetObject() { button.OnClick().RemoveListener(this, &Tab::OnClick); }

void Tab::OnClick() { tabSystem->ChangeTab(*this); }

void BaseTabElement::Init(TabSystem& system) {
  tabSystem = &system;
  system.OnTabChanged.AddListener(this, &BaseTabElement::OnTabChanged);
}

void BaseTabElement::ResetObject() {
  // The check allows a reset of an element that was never initialised.
  if (tabSystem) tabSystem->OnTabChanged.RemoveListener(this, &BaseTabElement::OnTabChanged);
}

void TabSystem::Init() {
  if (config.tabs.empty()) throw std::logic_error(GetObject().Path() + " has no tabs");
  // Set before the others are initialised, so that they can already ask for the current tab.
  currentTab = config.tabs.front();
  for (Tab* tab : config.tabs) tab->Init(*this);
  for (BaseTabElement* element : config.tabsElements) element->Init(*this);
}

void TabSystem::ResetObject() {
  for (Tab* tab : config.tabs) tab->ResetObject();
  for (BaseTabElement* element : config.tabsElements) element->ResetObject();
}

void TabSystem::ChangeTab(Tab& tab) {
  // Stored before the dispatch, so listeners that read `CurrentTab` get the new one.
  currentTab = &tab;
  OnTabChanged.Dispatch(&tab);
}

}  // namespace tavrin
