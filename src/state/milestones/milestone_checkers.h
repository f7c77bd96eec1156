#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/settings/game_setting.h"

namespace tavrin {

/// Measures how far the player is towards one target.
class IMilestoneChecker {
 public:
  virtual ~IMilestoneChecker() = default;
  /// From 0 to 1.
  virtual float Progress() const = 0;
  /// Whether the target has ever been reached while it was watched.
  virtual bool Check() = 0;
};

class BaseMilestoneChecker : public Tracked, public IMilestoneChecker {
 public:
  virtual void Init() {}
  virtual void ResetObject() {}
  virtual std::string ProgressString() const = 0;

  /// The target was reached for the first time.
  Event<> OnCompleted;
  /// A watched value changed.
  Event<> OnUpdated;

 protected:
  void InvokeOnCompleted() { OnCompleted.Dispatch(); }
  void InvokeOnUpdated() { OnUpdated.Dispatch(); }
};

/// Reached when the watched value, or the sum of several, is at least the target. A sum counts each value below zero as
/// zero. Once reached it stays reached for the checker's life, even if the values fall; the milestone's status is what
/// lasts.
template <class T, bool Sum>
class GreaterEqualMilestoneCheck final : public BaseMilestoneChecker {
 public:
  GreaterEqualMilestoneCheck(std::vector<BaseGameSetting<T>*> gameSettings, int targetValue)
      : gameSettings(std::move(gameSettings)), targetValue(targetValue) {}
  /// Watches one setting.
  GreaterEqualMilestoneCheck(BaseGameSetting<T>& gameSetting, int targetValue)
    requires(!Sum)
      : GreaterEqualMilestoneCheck(std::vector{&gameSetting}, targetValue) {}

  bool IsCompleted() const { return completed; }
  int TargetValue() const { return targetValue; }

  void Init() override {
    completed = Check();
    for (BaseGameSetting<T>* setting : gameSettings)
      setting->OnChange.AddListener(this, &GreaterEqualMilestoneCheck::ValueChanged);
  }
  void ResetObject() override {
    for (BaseGameSetting<T>* setting : gameSettings) setting->OnChange.RemoveListeners(this);
  }

  bool Check() override {
    if (!completed && Value() >= static_cast<T>(targetValue)) {
      completed = true;
      InvokeOnCompleted();
    }
    return completed;
  }

  float Progress() const override {
    if (targetValue == 0) return 0;
    return std::clamp(static_cast<float>(Value()) / static_cast<float>(targetValue), 0.0f, 1.0f);
  }

  std::string ProgressString() const override { return fmt::format(Sum ? "{} / {}" : "{}/{}", Value(), targetValue); }

  /// The setting's value, or the sum.
  T Value() const {
    if constexpr (!Sum) {
      return gameSettings.empty() ? T{} : gameSettings.front()->GetValue();
    } else {
      T total{};
      for (const BaseGameSetting<T>* setting : gameSettings) total += std::max(setting->GetValue(), T{});
      return total;
    }
  }

 private:
  void ValueChanged() {
    Check();
    InvokeOnUpdated();
  }

  std::vector<BaseGameSetting<T>*> gameSettings;
  int targetValue;
  bool completed = false;
};

using IntGreaterEqualMilestoneCheck = GreaterEqualMilestoneCheck<int, false>;
using FloatGreaterEqualMilestoneCheck = GreaterEqualMilestoneCheck<float, false>;
using IntSumGreaterEqualMilestoneCheck = GreaterEqualMilestoneCheck<int, true>;
using FloatSumGreaterEqualMilestoneCheck = GreaterEqualMilestoneCheck<float, true>;

}  // namespace tavrin
