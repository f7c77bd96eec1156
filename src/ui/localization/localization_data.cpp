/*
 * Keeps the texts of a language in one block of characters with a sorted index, and finds a text
 * by binary search. A reference reads its JSON file on the first `Load` and keeps the table until
 * `Unload`; the database picks the reference for a language. The constructor sorts, drops
 * duplicates and fills the block in that order, and the lookup relies on the index staying sorted.
 */
#include "ui/localization/localization_data.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <tuple>

#include "core/data/json_field.h"
#include "engine/run/run.h"
#include "platform/files/folders.h"

namespace tavrin {

LocalizationData::LocalizationData(GameLanguage language, std::vector<LocalizationEntry> entries) : language(language) {
  // In the order of the keys, and the later of two with one key first.
  std::vector<std::size_t> order(entries.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::ranges::sort(order, [&entries](std::size_t a, std::size_t b) {
    // Equal keys are ordered by falling index, so entries 0 and 1 with one key come out as 1, 0,
    // and `unique` keeps 1.
    return std::tie(entries[a].key, b) < std::tie(entries[b].key, a);
  });
  const auto [end, last] =
      std::ranges::unique(order, {}, [&entries](std::size_t i) -> auto& { return entries[i].key; });
  order.erase(end, last);

  std::size_t size = 0;
  for (const std::size_t i : order) size += entries[i].key.size() + entries[i].value.size();
  // Places hold 32-bit offsets. Checking the total first means that none of the casts below can
  // cut one off.
  if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("The table of texts is too large");
  texts.reserve(size);
  places.reserve(order.size());
  for (const std::size_t i : order) {
    const auto& [key, value] = entries[i];
    const auto at = static_cast<std::uint32_t>(texts.size());
    texts.append(key).append(value);
    places.push_back({at, static_cast<std::uint32_t>(key.size()), static_cast<std::uint32_t>(at + key.size()),
                      static_cast<std::uint32_t>(value.size())});
  }
}

// The view points into `texts`, so it must not outlive the table.
std::optional<std::string_view> LocalizationData::TryGetValue(std::string_view key) const {
  // Finds the first key that is not less than the wanted one, which may be a different key or the
  // end.
  const auto found = std::ranges::lower_bound(places, key, {}, [this](const Place& place) { return KeyAt(place); });
  if (found == places.end() || KeyAt(*found) != key) return std::nullopt;
  return std::string_view(texts).substr(found->value, found->valueSize);
}

std::string LocalizationData::GetValue(std::string_view key) const {
  return std::string(TryGetValue(key).value_or(key));
}

const LocalizationData& LocalizationDataReference::Load() {
  if (data) return *data;
  std::vector<LocalizationData::LocalizationEntry> entries;
  for (const auto& [key, text] : JsonField::Load(file).Members()) entries.push_back({key, text.As<std::string>()});
  // Set only after the whole file is read, so a failed load leaves nothing behind and the next
  // call tries again. The returned reference ends with `Unload`.
  return data.emplace(language, std::move(entries));
}

LocalizationDatabase::LocalizationDatabase()
    : languageList{{GameLanguage::English, AssetFolder() / "text" / "en.json"}} {}

LocalizationDatabase& LocalizationDatabase::BuiltIn() { return PerRun<LocalizationDatabase>(); }

LocalizationDataReference* LocalizationDatabase::GetLanguage(GameLanguage language) {
  // Searched from the back, so a later entry for a language overrides an earlier one.
  const auto found = std::find_if(languageList.rbegin(), languageList.rend(),
                                  [language](const auto& reference) { return reference.Language() == language; });
  return found == languageList.rend() ? nullptr : &*found;
}

}  // namespace tavrin
