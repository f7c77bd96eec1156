#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/game_setting.h"
#include "engine/canvas/text_label.h"

namespace tavrin {

/// Shows one value in a text.
template <class T>
class BaseLabel : public Component {
 public:
  explicit BaseLabel(TextLabel& label) : label(label) {}

  const T& CurrentValue() const { return currentValue; }
  void SetCurrentValue(const T& value) {
    currentValue = value;
    UpdateLabel();
  }
  TextLabel& Label() const { return label; }

 protected:
  /// Writes the current value into the label.
  virtual void UpdateLabel() = 0;

 private:
  TextLabel& label;
  T currentValue{};
};

/// One that follows a setting from `Init` to `ResetObject`.
template <class T>
class SettingLabel : public BaseLabel<T>, public virtual IReset {
 public:
  SettingLabel(TextLabel& label, IGameSetting<T>& setting) : BaseLabel<T>(label), setting(setting) {}

  virtual void Init() {
    this->SetCurrentValue(setting.GetValue());
    setting.OnChange.AddListener(this, &BaseLabel<T>::SetCurrentValue);
  }
  void ResetObject() override { setting.OnChange.RemoveListener(this, &BaseLabel<T>::SetCurrentValue); }

 private:
  IGameSetting<T>& setting;
};

}  // namespace tavrin
