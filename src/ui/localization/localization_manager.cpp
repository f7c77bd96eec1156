/*
 * Serves texts through one shared instance, which `Init` registers and connects to the English
 * table. Until then, each lookup returns its key.
 */
#include "ui/localization/localization_manager.h"

#include "core/scenes/singleton.h"
#include "core/signals/interface_signals.h"

namespace tavrin {

Handle<LocalizationManager> LocalizationManager::Instance() { return InstanceSlot<LocalizationManager>(); }

std::string LocalizationManager::GetText(std::string_view key) {
  LocalizationDataReference* table = Instance() ? Instance()->localizationDataReference : nullptr;
  return table ? table->Load().GetValue(key) : std::string(key);
}

std::string LocalizationManager::GetTextFormat(std::string_view key, const TextArgs& args) {
  return args.empty() ? GetText(key) : FormatText(GetText(key), args);
}

void LocalizationManager::Init() {
  InstanceSlot<LocalizationManager>() = this;
  if (!database) return;
  LocalizationDataReference* english = database->GetLanguage(DEFAULT_LANGUAGE);
  if (!english) throw std::logic_error("The localization database lists no English table");
  // Loaded here so that a bad file fails at once, before the table is put to use.
  english->Load();
  localizationDataReference = english;
  initialized = true;
  // Comes last, so listeners already find `IsInitialized` true and the texts available.
  Signal::Get<LocalizationInitialized>().Dispatch();
}

}  // namespace tavrin
