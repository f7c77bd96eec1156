#pragma once

#include <cstdint>
#include <string>

#include "core/settings/setting_registry.h"
#include "core/signals/signal.h"

namespace tavrin {

class Object;

/// One shared value that announces its changes.
template <class T>
class IGameSetting : public Tracked {
 public:
  using Value = T;
  /// Numbers and flags are read as copies. A record is the setting's own: changing it in place changes the setting at
  /// once and tells nobody, until it is stored again with `SetValue`.
  using Reading = std::conditional_t<std::is_scalar_v<T>, T, T&>;

  IGameSetting() = default;
  IGameSetting(const IGameSetting&) = delete;
  IGameSetting& operator=(const IGameSetting&) = delete;

  virtual Reading GetValue() const = 0;
  /// Notifies, also when the value is the same as before.
  virtual void SetValue(PayloadArgument<T> value) = 0;
  virtual void SetValueSilently(PayloadArgument<T> value) = 0;

  Event<T> OnChange;
};

/// All state that is shared or saved lives in these, never in a manager. They are members of per-run structs, one
/// struct to a topic:
///
///     struct WalletSettings { IntGameSetting coins{"coins", 0}; };
///     inline WalletSettings& Wallet() { return PerRun<WalletSettings>(); }
template <class T>
class BaseGameSetting : public IGameSetting<T> {
 public:
  BaseGameSetting() = default;
  explicit BaseGameSetting(T initial) : value(std::move(initial)) {}
  /// A setting with a name can be reached through `SettingRegistry`.
  template <std::convertible_to<std::string> Name>
  BaseGameSetting(Name name, T initial) : value(std::move(initial)) {
    SettingRegistry::Add(std::move(name), *this);
  }

  typename IGameSetting<T>::Reading GetValue() const final { return value; }

  void SetValue(PayloadArgument<T> newValue) final {
    SetValueSilently(newValue);
    this->OnChange.Dispatch(std::is_trivially_destructible_v<T> ? newValue : value);
  }
  void SetValueSilently(PayloadArgument<T> newValue) final {
    if (&newValue != &value) value = newValue;
  }

 private:
  mutable T value{};
};

using BoolGameSetting = BaseGameSetting<bool>;
using IntGameSetting = BaseGameSetting<int>;
using LongGameSetting = BaseGameSetting<std::int64_t>;
using FloatGameSetting = BaseGameSetting<float>;
using StringGameSetting = BaseGameSetting<std::string>;
using Vector3GameSetting = BaseGameSetting<Vector3>;
/// A scene object that is published for the components of other scenes.
using TransformGameSetting = BaseGameSetting<Handle<Object>>;

}  // namespace tavrin
