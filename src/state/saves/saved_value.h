#pragma once

#include <fmt/format.h>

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
  /// Merges what the file held into the live state. A value of another type, or one that is malformed or out of its
  /// range, is logged and ignored: the live state stays as it was.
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

  /// What the file held, if it is a well-formed `T`. Otherwise it says why not, and gives nothing.
  template <class T>
  std::optional<T> Loaded(const StoredValue& value) const {
    try {
      if (std::optional<T> loaded = value.As<T>()) return loaded;
      LogTypeCastError(tree::TagOf<T>());
    } catch (const std::exception& error) {
      LogSetAside(error.what());
    }
    return std::nullopt;
  }
  /// For a merge that was given a value of another type than `typeName`.
  void LogTypeCastError(std::string_view typeName) const;
  /// For a stored value that cannot be taken, and why.
  void LogSetAside(std::string_view reason) const;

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
    const std::optional<T> remote = this->template Loaded<T>(value);
    if (remote && Accepts(*remote)) MergeInto(this->GameSetting(), *remote, mergeMethod);
  }

 protected:
  /// Whether a stored value can be right at all. One that cannot is logged by this, and the live value stays.
  virtual bool Accepts(const T& /*remote*/) const { return true; }

 private:
  Method mergeMethod;
};

/// A setting that counts things, of which there is never less than none.
template <class T>
class CountSavedValue final : public SettingSavedValue<T, NumbericMergeMethod> {
 public:
  using SettingSavedValue<T, NumbericMergeMethod>::SettingSavedValue;

 private:
  bool Accepts(const T& remote) const override {
    if (remote >= 0) return true;
    this->LogSetAside(fmt::format("a count cannot be {}", remote));
    return false;
  }
};

using BoolSettingSavedValue = SettingSavedValue<bool, BoolMergeMethod>;
using IntSettingSavedValue = SettingSavedValue<int, NumbericMergeMethod>;
using LongSettingSavedValue = SettingSavedValue<std::int64_t, NumbericMergeMethod>;
using FloatSettingSavedValue = SettingSavedValue<float, NumbericMergeMethod>;
using StringSettingSavedValue = SettingSavedValue<std::string, StringMergeMethod>;
using BoolMaskSavedValue = SettingSavedValue<BoolMask, BoolMergeMethod>;
using LevelMechanicsCountSavedValue = SettingSavedValue<MechanicsCount, NumbericMergeMethod>;

}  // namespace tavrin
