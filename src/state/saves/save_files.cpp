#include "state/saves/save_files.h"

#include "state/application/preferences.h"
#include "state/themes/theme_manager.h"

namespace tavrin {

SaveFiles::SaveFiles() {
  preferences->Add("music", Preferences().musicEnabled);
  preferences->Add("sound", Preferences().sfxEnabled);
  preferences->Add("haptics", Preferences().hapticsEnabled);
  preferences->Add("screenShake", Preferences().screenShakeEnabled);
  preferences->Add("notifications", Preferences().notificationsEnabled);
  preferences->Add("powerSave", Preferences().powerSaveMode);
  preferences->Add("language", Preferences().language);
  preferences->Add("colorTheme", ThemeSelection().selectedColor);
  preferences->Add("patternTheme", ThemeSelection().selectedPattern);
}

std::vector<std::unique_ptr<SaveFile>> SaveFiles::Take() {
  std::vector<std::unique_ptr<SaveFile>> files;
  for (auto* file : {&preferences, &progress, &records}) files.push_back(std::move(*file));
  return files;
}

}  // namespace tavrin
