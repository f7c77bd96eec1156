#pragma once

// The JSON form of a record in remote configuration, which some tuning files share: an object with the record's field
// names. A record lists them in `void Fields(auto& field)`, or a free `FieldsOf(record, field)` does. A missing member
// keeps its default. Enumerations are written as numbers and read as numbers or names; a cell is {"x": 1, "y": 2}.
// A record with `void Check(const JsonField&) const` may refuse what was read.

#include "core/data/json_field.h"

namespace tavrin {

namespace record_json {

template <class T>
void VisitFields(T& record, auto field) {
  if constexpr (std::is_same_v<T, Vector2Int>) {
    field("x", record.x);
    field("y", record.y);
  } else if constexpr (requires { record.Fields(field); }) {
    record.Fields(field);
  } else {
    FieldsOf(record, field);
  }
}

template <class T>
concept Plain = std::is_arithmetic_v<T> || std::is_same_v<T, std::string>;
template <class T>
concept List = std::is_same_v<T, std::vector<typename T::value_type>>;
template <class T>
concept Optional = std::is_same_v<T, std::optional<typename T::value_type>>;

}  // namespace record_json

/// Throws a `DataError` for a member of the wrong kind.
template <class T>
T ReadRecord(const JsonField& json, T record = {}) {
  using namespace record_json;
  if constexpr (Plain<T>) {
    return json.As<T>();
  } else if constexpr (std::is_enum_v<T>) {
    return json.Raw().is_string() ? json.As<T>() : static_cast<T>(json.As<int>());
  } else if constexpr (Optional<T>) {
    return json.Raw().is_null() ? T() : T(ReadRecord<typename T::value_type>(json));
  } else if constexpr (List<T>) {
    T list;
    for (const JsonField& item : json.Items()) list.push_back(ReadRecord<typename T::value_type>(item));
    return list;
  } else {
    VisitFields(record, [&](const char* name, auto& member) {
      if (const auto found = json.Find(name)) member = ReadRecord(*found, member);
    });
    if constexpr (requires { record.Check(json); }) record.Check(json);
    return record;
  }
}

template <class T>
nlohmann::ordered_json WriteRecord(T record) {
  using namespace record_json;
  using Json = nlohmann::ordered_json;
  if constexpr (Plain<T> || std::is_enum_v<T>) {
    return record;
  } else if constexpr (Optional<T>) {
    return record ? WriteRecord(*record) : Json();
  } else if constexpr (List<T>) {
    Json list = Json::array();
    for (const auto& item : record) list.push_back(WriteRecord(item));
    return list;
  } else {
    Json object = Json::object();
    VisitFields(record, [&](const char* name, const auto& member) { object[name] = WriteRecord(member); });
    return object;
  }
}

}  // namespace tavrin
