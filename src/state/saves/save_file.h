#pragma once

#include "state/saves/saved_value.h"
#include "state/serialization/serializers.h"

namespace tavrin {

/// What a save file stores: each value by its id.
class SaveFileData final {
 public:
  static constexpr std::string_view kTypeTag = "SaveFileData";
  void Fields(auto& field) { field("data", data); }

  SaveFileData() = default;
  explicit SaveFileData(std::span<const std::unique_ptr<BaseSavedValue>> values);

  /// Only one that was read back can be without its dictionary.
  bool IsDataNull() const { return !data; }

  void AddOrSet(const BaseSavedValue& value) { AddOrSet(value.ID(), value.GetValue()); }
  void AddOrSet(const std::string& id, StoredValue value) { data.value()[id] = std::move(value); }
  bool Contains(const std::string& id) const { return data && data->contains(id); }
  StoredValue Get(const std::string& id) const { return Contains(id) ? data->at(id) : StoredValue(); }

 private:
  std::optional<std::map<std::string, StoredValue>> data{std::in_place};
};

using SaveFileConverter = Converter<SaveFileData>;

/// Values that are written together, to the file that its id names. It is a saved value itself, whose value is its
/// payload's bytes, so it can also stand inside another.
class SaveFile final : public BaseSavedValue {
 public:
  /// Thrown by `Merge` before it has changed anything.
  struct Unreadable final : std::runtime_error {
    using std::runtime_error::runtime_error;
  };

  using BaseSavedValue::BaseSavedValue;

  /// Saves a setting, starting from the value that it holds now. Stored files know it by `id`, so that never changes.
  template <class T, class Method>
  void Add(std::string id, IGameSetting<T>& setting, Method mergeMethod) {
    Add<SettingSavedValue<T, Method>>(std::move(id), setting, mergeMethod);
  }
  /// The same for a setting that simply takes back what was stored.
  template <class T>
  void Add(std::string id, IGameSetting<T>& setting) {
    Add(std::move(id), setting, RemoteMethod<T>());
  }
  /// The same for a setting that counts things: a negative count in the file is left out.
  template <class T>
  void AddCount(std::string id, IGameSetting<T>& setting,
                NumbericMergeMethod mergeMethod = NumbericMergeMethod::Remote) {
    Add<CountSavedValue<T>>(std::move(id), setting, mergeMethod);
  }
  /// Adds a saved value of a class of its own.
  template <std::derived_from<BaseSavedValue> Value, class... Args>
  Value& Add(Args&&... args) {
    return static_cast<Value&>(*values.emplace_back(std::make_unique<Value>(std::forward<Args>(args)...)));
  }

  /// Logs each id that more than one value has. True if there is none.
  bool CheckDuplicates() const;

  SaveFileConverter& GetConverter() { return converter; }
  /// The values as they are now.
  SaveFileData Data() const { return SaveFileData(values); }

  void Init(std::function<void()> valueChangedCallback) override;
  void ResetObject() override;
  /// Holds nothing if the values cannot be serialised.
  StoredValue GetValue() const override;
  void Merge(const StoredValue& other) override;

 private:
  template <class T>
  static constexpr auto RemoteMethod() {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, BoolMask>) {
      return BoolMergeMethod::Remote;
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, MechanicsCount>) {
      return NumbericMergeMethod::Remote;
    } else if constexpr (std::is_same_v<T, std::string>) {
      return StringMergeMethod::Remote;
    } else {
      return InternalMergeMethod::Remote;
    }
  }

  std::vector<std::unique_ptr<BaseSavedValue>> values;
  SaveFileConverter converter;
};

}  // namespace tavrin
