/*
 * Treats a group of saved values as one: their changes are passed on as the file's own, and their
 * values become one payload that Merge later hands back by id. Init must come before Merge,
 * because it puts settings back to their first values.
 */
#include "state/saves/save_file.h"

namespace tavrin {

SaveFileData::SaveFileData(std::span<const std::unique_ptr<BaseSavedValue>> values) {
  for (const auto& value : values) AddOrSet(*value);
}

bool SaveFile::CheckDuplicates() const {
  std::map<std::string, int> uses;
  for (const auto& value : values) {
    // Testing for exactly 2 logs an id once, even if three values share it.
    if (++uses[value->ID()] == 2) Console::Error("Duplicate IDs found for ID = " + value->ID());
  }
  return uses.size() == values.size();
}

void SaveFile::Init(std::function<void()> valueChangedCallback) {
  BaseSavedValue::Init(std::move(valueChangedCallback));
  for (const auto& value : values) value->Init([this] { InvokeValueChanged(); });
}

void SaveFile::ResetObject() {
  BaseSavedValue::ResetObject();
  for (const auto& value : values) value->ResetObject();
}

StoredValue SaveFile::GetValue() const {
  std::optional<Bytes> payload;
  Guarded([&] { payload = converter.Convert(Data()); });
  return payload ? StoredValue::Of(*payload) : StoredValue();
}

void SaveFile::Merge(const StoredValue& other) {
  const std::optional<Bytes> payload = other.As<Bytes>();
  if (!payload) return;
  const std::optional<SaveFileData> loaded = converter.Convert(*payload);
  // Checked before the loop, so that Unreadable leaves every value as it was.
  if (!loaded || loaded->IsDataNull()) throw Unreadable("it holds no saved values");
  for (const auto& value : values) {
    // A value whose id the file lacks is skipped and keeps what it holds.
    if (loaded->Contains(value->ID())) value->Merge(loaded->Get(value->ID()));
  }
}

}  // namespace tavrin
