/*
 * Labels here hold a key instead of finished text. A new key, new arguments, enabling, loaded
 * texts and a language change all lead to `UpdateText`, which asks the virtual `Compose` for a
 * string and writes it only if there is one. Listeners are registered between `OnEnabled` and
 * `OnDisabled`, so a label that was disabled catches up when it is enabled again. The helpers at
 * the end create a label and attach the matching component to it.
 */
#include "ui/localization/localized_text.h"

#include "core/signals/interface_signals.h"
#include "ui/localization/localization_manager.h"

namespace tavrin {

void LocalizedText::SetKey(std::string_view key) {
  localizationKey = key;
  UpdateText();
}

void LocalizedText::UpdateText() {
  // An empty key leaves the old text standing; it does not clear the label.
  if (localizationKey.empty() || !LocalizationManager::IsInitialized()) return;
  if (const auto text = Compose()) textComponent.SetText(*text);
}

void LocalizedText::OnEnabled() {
  Signal::Get<LocalizationInitialized>().AddListener(this, &LocalizedText::UpdateText);
  Signal::Get<GameLanguageChanged>().AddListener(this, &LocalizedText::UpdateText);
  UpdateText();
}

void LocalizedText::OnDisabled() {
  Signal::Get<LocalizationInitialized>().RemoveListener(this, &LocalizedText::UpdateText);
  Signal::Get<GameLanguageChanged>().RemoveListener(this, &LocalizedText::UpdateText);
}

std::optional<std::string> LocalizedText::Compose() const { return LocalizationManager::GetText(localizationKey); }

void LocalizedFormatText::SetArgs(TextArgs value) {
  args = std::move(value);
  UpdateText();
}

void LocalizedFormatText::OnDisabled() {
  LocalizedText::OnDisabled();
  // After this `Compose` yields nothing until the next `SetArgs`, so enabling the label again does
  // not refill it with old values.
  args.reset();
}

std::optional<std::string> LocalizedFormatText::Compose() const {
  if (!args) return std::nullopt;
  return LocalizationManager::GetTextFormat(Key(), *args);
}

std::string BuiltInText(std::string_view key) {
  return LocalizationDatabase::BuiltIn().GetLanguage(LocalizationManager::DEFAULT_LANGUAGE)->Load().GetValue(key);
}

LocalizedText& AddLocalizedText(Object& parent, std::string_view key, const TextStyle& style,
                                const Placement& placement) {
  TextLabel& label = AddText(parent, BuiltInText(key), style, placement);
  return label.GetObject().Add<LocalizedText>(label, key);
}

LocalizedFormatText& AddLocalizedFormatText(Object& parent, std::string_view key, const TextStyle& style,
                                            const Placement& placement) {
  TextLabel& label = AddText(parent, "", style, placement);
  return label.GetObject().Add<LocalizedFormatText>(label, key);
}

}  // namespace tavrin
