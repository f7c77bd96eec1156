#pragma once

#include <filesystem>
#include <initializer_list>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/data/enum_names.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace tavrin {

/// Data that is not what its reader expects. The message names the file and the field.
class DataError final : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One value of a JSON document that knows where it stands, so that every read can be checked:
///
///     const JsonField file = LoadTuning("hearts");
///     const int price = file["refill"]["price"].AtLeast(0);
///
/// fails with `DataError("tuning/hearts.json: refill.price: expected a whole number")`. Fields keep their document
/// alive.
class JsonField final {
 public:
  /// Whether a member of the document's outermost object is wanted; the others are skipped as they are read.
  using KeepMember = bool (*)(std::string_view key);

  /// `source` is what errors call the document.
  JsonField(nlohmann::json document, std::string source);
  static JsonField Parse(std::string_view text, std::string source, KeepMember keep = nullptr);
  /// Opened by the folders' rule; a file larger than `kLargestFile` is refused unread.
  static JsonField Load(const std::filesystem::path& file, KeepMember keep = nullptr);
  static constexpr std::int64_t kLargestFile = 64 << 20;

  /// A member that must be there.
  JsonField operator[](std::string_view key) const;
  /// A member that may be absent or null.
  std::optional<JsonField> Find(std::string_view key) const;
  /// Refuses any other member, so that a misspelt optional one does not go unnoticed.
  void AllowOnly(std::initializer_list<std::string_view> keys) const;

  std::vector<JsonField> Items() const;
  /// The items of a list that must have exactly `count`.
  std::vector<JsonField> Items(std::size_t count) const;
  /// The members of an object, by name in alphabetical order.
  std::vector<std::pair<std::string, JsonField>> Members() const;

  /// `T` is a bool, a number, a string, a named enumeration (by name), a `Color` ("#RRGGBB" or "#RRGGBBAA"), a
  /// `Vector2` or `Vector2Int` ([x, y]), a record with `static T FromJson(const JsonField&)`, or a vector of these.
  template <class T>
  T As() const;

  /// The member `key` as a `T`, or `fallback` if it is absent.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    const auto member = Find(key);
    return member ? member->As<T>() : std::move(fallback);
  }

  /// A number of the bounds' type, both bounds included.
  template <class T>
  T Within(T min, T max) const {
    const T number = As<T>();
    if (number < min || number > max) Fail(fmt::format("must be from {} to {}", min, max));
    return number;
  }
  template <class T>
  T AtLeast(T min) const {
    const T number = As<T>();
    if (number < min) Fail(fmt::format("must be at least {}", min));
    return number;
  }

  [[noreturn]] void Fail(std::string_view problem) const;
  const nlohmann::json& Raw() const { return *value; }

 private:
  struct Document;

  JsonField(const JsonField& parent, const nlohmann::json& value, std::string path);
  JsonField Member(std::string_view key, const nlohmann::json& member) const;
  void ExpectObject() const;
  std::int64_t AsInteger(std::int64_t min, std::int64_t max) const;
  double AsNumber(double largest) const;
  Color AsColor() const;

  std::shared_ptr<const Document> document;
  const nlohmann::json* value;
  std::string path;
};

/// The file `assets/tuning/<name>.json`.
JsonField LoadTuning(std::string_view name);

template <class T>
T JsonField::As() const {
  if constexpr (requires { T::FromJson(*this); }) {
    return T::FromJson(*this);
  } else if constexpr (std::is_same_v<T, bool>) {
    if (!value->is_boolean()) Fail("expected true or false");
    return value->get<bool>();
  } else if constexpr (std::is_integral_v<T>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
    return static_cast<T>(AsInteger(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_floating_point_v<T>) {
    return static_cast<T>(AsNumber(std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!value->is_string()) Fail("expected a text");
    return value->get<std::string>();
  } else if constexpr (NamedEnum<T>) {
    if (const auto known = value->is_string() ? ParseEnum<T>(As<std::string>()) : std::nullopt) return *known;
    std::string names;
    for (const auto& entry : kEnumNames<T>) names.append(names.empty() ? "" : ", ").append(entry.name);
    Fail("expected one of " + names);
  } else if constexpr (std::is_same_v<T, Color>) {
    return AsColor();
  } else if constexpr (std::is_same_v<T, Vector2> || std::is_same_v<T, Vector2Int>) {
    const auto pair = Items(2);
    return {pair[0].As<typename T::value_type>(), pair[1].As<typename T::value_type>()};
  } else {
    T list;
    for (const JsonField& item : Items()) list.push_back(item.As<typename T::value_type>());
    return list;
  }
}

}  // namespace tavrin
