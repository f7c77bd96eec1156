/*
 * Converts text tables from and to JSON, and reads them from CSV with one column for each
 * language. JSON stores a key's category apart from the rest, so saving splits at the first dot
 * and loading joins the two again.
 */
#include "ui/localization/localization_utility.h"

#include <nlohmann/json.hpp>
#include <vector>

#include "engine/run/console.h"

namespace tavrin {
namespace {

std::vector<std::string> SplitTrimmed(std::string_view text, char separator) {
  constexpr std::string_view kSpace = " \t\r";
  std::vector<std::string> fields;
  // `<=` yields a last field even when it is empty: "a," gives "a" and "", and an empty text gives
  // one empty field. Callers rely on this when they use `front()`.
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find(separator, start), text.size());
    std::string_view field = text.substr(start, end - start);
    field.remove_prefix(std::min(field.find_first_not_of(kSpace), field.size()));
    // For a blank field the search returns `npos`, and adding one wraps to zero, so the field
    // comes out empty.
    fields.emplace_back(field.substr(0, field.find_last_not_of(kSpace) + 1));
    start = end + 1;
  }
  return fields;
}

}  // namespace

TextTable LocalizationUtility::LoadFromJson(std::string_view json) {
  TextTable table;
  try {
    const auto wrapper = nlohmann::json::parse(json);
    if (!wrapper.contains("entries")) return table;
    for (const auto& entry : wrapper["entries"]) {
      const std::string category = entry.value("category", "");
      const std::string key = entry.value("key", "");
      // Of two entries with one full key, the later holds.
      table.insert_or_assign(category.empty() ? key : category + "." + key, entry.value("value", ""));
    }
  } catch (const nlohmann::json::exception& error) {
    Console::Error(std::string("Error parsing JSON localization data: ") + error.what());
  }
  return table;
}

std::string LocalizationUtility::SaveToJson(const TextTable& table) {
  auto entries = nlohmann::ordered_json::array();
  for (const auto& [key, value] : table) {
    const std::size_t dot = key.find('.');
    // "menu.play.title" splits into "menu" and "play.title". A key that starts with a dot has no
    // category and stays whole.
    const bool hasCategory = dot != std::string::npos && dot > 0;
    entries.push_back({{"key", hasCategory ? key.substr(dot + 1) : key},
                       {"category", hasCategory ? key.substr(0, dot) : "general"},
                       {"value", value}});
  }
  // Invalid UTF-8 is written as the replacement character, where the default handler would throw.
  return nlohmann::ordered_json{{"entries", entries}}.dump(4, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::map<std::string, TextTable> LocalizationUtility::LoadFromCsv(std::string_view csv) {
  const std::vector<std::string> lines = SplitTrimmed(csv, '\n');
  const std::vector<std::string> header = SplitTrimmed(lines.front(), ',');
  std::map<std::string, TextTable> tables;
  // Made up front, so a language without any rows still gets an empty table.
  for (std::size_t column = 1; column < header.size(); ++column) tables[header[column]] = {};

  for (std::size_t line = 1; line < lines.size(); ++line) {
    const std::vector<std::string> fields = SplitTrimmed(lines[line], ',');
    // A short row adds nothing for its missing columns, and fields beyond the header are ignored.
    // A blank line has just one field, so it adds nothing.
    for (std::size_t column = 1; column < std::min(fields.size(), header.size()); ++column) {
      tables[header[column]][fields.front()] = fields[column];
    }
  }
  return tables;
}

}  // namespace tavrin
