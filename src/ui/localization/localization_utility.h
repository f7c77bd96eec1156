#pragma once

#include <map>
#include <string>
#include <string_view>

namespace tavrin {

/// Texts by their keys.
using TextTable = std::map<std::string, std::string, std::less<>>;

/// Converts tables from and to the forms in which translators get them. A failure is logged, and what was read up to
/// it is returned.
class LocalizationUtility final {
 public:
  /// `{"entries": [{"key", "category", "value"}]}`; the full key is the category, a dot and the key.
  static TextTable LoadFromJson(std::string_view json);
  /// A key's first part becomes its category; one without parts goes under "general".
  static std::string SaveToJson(const TextTable& table);
  /// A table for each column after the first, by its heading. Every comma separates: there is no quoting.
  static std::map<std::string, TextTable> LoadFromCsv(std::string_view csv);
};

}  // namespace tavrin
