#pragma once

#include <functional>

#include "core/pooling/lifecycle_interfaces.h"
#include "state/saves/merge_rules.h"
#include "state/serialization/object_tree.h"

namespace tavrin {

/// One piece of lasting state, under a key of a save file.
class ISavedValue {
 public:
  virtual ~ISavedValue() = default;

  virtual const std::string& ID() const = 0;
  virtual Event<>& OnValueChanged() = 0;
  /// Merges what the file held into the live state. A value of another type is ignored.
  virtual void Merge(const StoredValue& value) = 0;
  virtual StoredValue GetValue() const = 0;
};

class BaseSavedValue : public Tracked, public ISavedValue, public IReset {
 public:
  explicit BaseSavedValue(std::string id) : id(std::move(id)) {}

  const std::string& ID() const final { return id; }
  Event<>& OnValueChanged() final { return valueChanged; }

  /// Called once, before the file is read.
  virtual void Init(std::function<void()> valueChangedCallback) {
    if (valueChangedCallback) valueChanged.AddListener(std::move(valueChangedCallback));
  }
  void ResetObject() override { valueChanged.RemoveAllListeners(); }

 protected:
  /// Has the file written.
  void InvokeValueChanged() { valueChanged.Dispatch(); }

 private:
  std::string id;
  Event<> valueChanged;
};

/// A saved value that follows one setting, which outlives it.
template <class T>
class BaseGameSettingSavedValue : public BaseSavedValue {
 public:
  /// The initial value is what the setting holds now.
  BaseGameSettingSavedValue(std::string id, IGameSetting<T>& gameSetting)
      : BaseSavedValue(std::move(id)), gameSetting(gameSetting), initalProductionValue(gameSetting.GetValue()) {}

  IGameSetting<T>& GameSetting() const { return gameSetting; }

  void Init(std::function<void()> valueChangedCallback) override {
    SetInitialValue();
    BaseSavedValue::Init(std::move(valueChangedCallback));
    gameSetting.OnChange.AddListener(this, [this] { InvokeValueChanged(); });
  }
  void ResetObject() override {
    BaseSavedValue::ResetObject();
    gameSetting.OnChange.RemoveListeners(this);
  }
  StoredValue GetValue() const override { return StoredValue::Of<T>(gameSetting.GetValue()); }

 protected:
  virtual void SetInitialValue() { gameSetting.SetValueSilently(initalProductionValue); }

 private:
  IGameSetting<T>& gameSetting;
  T initalProductionValue;
};

/// A setting that is merged by one of the rules of `MergeInto`.
template <class T, class Method>
class SettingSavedValue : public BaseGameSettingSavedValue<T> {
 public:
  SettingSavedValue(std::string id, IGameSetting<T>& gameSetting, Method mergeMethod)
      : BaseGameSettingSavedValue<T>(std::move(id), gameSetting), mergeMethod(mergeMethod) {}

  Method MergeMethod() const { return mergeMethod; }

  void Merge(const StoredValue& value) override {
    if (const std::optional<T> remote = value.As<T>()) MergeInto(this->GameSetting(), *remote, mergeMethod);
  }

 private:
  Method mergeMethod;
};

using BoolSettingSavedValue = SettingSavedValue<bool, BoolMergeMethod>;
using IntSettingSavedValue = SettingSavedValue<int, NumbericMergeMethod>;
using LongSettingSavedValue = SettingSavedValue<std::int64_t, NumbericMergeMethod>;
using FloatSettingSavedValue = SettingSavedValue<float, NumbericMergeMethod>;
using StringSettingSavedValue = SettingSavedValue<std::string, StringMergeMethod>;
using BoolMaskSavedValue = SettingSavedValue<BoolMask, BoolMergeMethod>;
using LevelMechanicsCountSavedValue = SettingSavedValue<MechanicsCount, NumbericMergeMethod>;

}  // namespace tavrin
