#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"

namespace tavrin {

class TabSystem;

/// One button of a group of tabs.
class Tab : public Component, public virtual IReset {
 public:
  Tab(Button& button, int index) : button(button), index(index) {}

  int Index() const { return index; }
  virtual void Init(TabSystem& system);
  void ResetObject() override;

 protected:
  virtual void OnClick();

  TabSystem* tabSystem = nullptr;

 private:
  Button& button;
  int index;
};

/// Something that follows a group's tab. It hears of changes only, not of the first tab.
class BaseTabElement : public Component, public virtual IReset {
 public:
  virtual void Init(TabSystem& system);
  void ResetObject() override;

 protected:
  virtual void OnTabChanged(Tab* tab) = 0;

  TabSystem* tabSystem = nullptr;
};

class TabSystem final : public Component, public virtual IReset {
 public:
  struct Config {
    /// At least one. The first is current at the start.
    std::vector<Tab*> tabs;
    std::vector<BaseTabElement*> tabsElements;
  };

  explicit TabSystem(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

  Tab* CurrentTab() const { return currentTab; }
  /// Announces it, also if it is the current one.
  void ChangeTab(Tab& tab);

  Event<Tab*> OnTabChanged;

 private:
  Config config;
  Tab* currentTab = nullptr;
};

}  // namespace tavrin
