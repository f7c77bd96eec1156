#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/animation/tween_param_set.h"
#include "engine/time/tween.h"
#include "menu/dots/notification_dot_ids.h"
#include "menu/dots/notification_dots.h"
#include "ui/controls/tabs.h"

namespace tavrin {

/// A tab of the collection, with a dot while anything under it is new.
class TabButton final : public Tab {
 public:
  /// The two ids that a tab may carry.
  static constexpr std::array ValidID{NotificationDotIDs::GiftTab, NotificationDotIDs::CollectionTab};

  TabButton(Button& button, int index, NotificationDotSprite& notificationDotSprite,
            std::string_view notificationID = NotificationDotIDs::GiftTab)
      : Tab(button, index), notificationDotSprite(notificationDotSprite), notificationID(notificationID) {}

  void Init(TabSystem& system) override;
  void ResetObject() override;

 private:
  NotificationDotSprite& notificationDotSprite;
  std::string notificationID;
  std::optional<NotificationDotHandler<NotificationDotDependentTrigger>> notificationDotHandler;
};

/// The marker under the open tab, which slides to the next one.
class TabButtonSlider final : public BaseTabElement {
 public:
  explicit TabButtonSlider(TweenParamSet moveParam = {0.3f, Ease::OutCubic}) : moveParam(moveParam) {}

  void Init(TabSystem& system) override;
  void ResetObject() override;

 private:
  void OnTabChanged(Tab* tab) override;

  TweenParamSet moveParam;
  Tween moveTween;
};

/// The row of pages, one for each tab, which slides to bring the open tab's page on view.
class TabContentSlider final : public BaseTabElement {
 public:
  explicit TabContentSlider(TweenParamSet moveParam = {0.35f, Ease::OutCubic}) : moveParam(moveParam) {}

  void Init(TabSystem& system) override;
  void ResetObject() override;

 private:
  void OnTabChanged(Tab* tab) override;
  /// Where it lies while that page is on view.
  float PlaceFor(const Tab& tab) const;

  TweenParamSet moveParam;
  Tween moveTween;
};

}  // namespace tavrin
