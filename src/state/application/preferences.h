#pragma once

#include "core/game/game_language.h"
#include "core/settings/game_setting.h"

namespace tavrin {

/// The player's switches. All are saved.
struct PreferenceSettings {
  BoolGameSetting musicEnabled{"music", true};
  BoolGameSetting sfxEnabled{"sound", true};
  BoolGameSetting hapticsEnabled{"haptics", true};
  BoolGameSetting screenShakeEnabled{"screenShake", true};
  BoolGameSetting fingerGuideEnabled{"fingerGuide", true};
  BoolGameSetting notificationsEnabled{"notifications", true};
  BoolGameSetting powerSaveMode{"powerSave", false};
  /// A `GameLanguage`; unknown until the first start has chosen one.
  IntGameSetting language{"language", static_cast<int>(GameLanguage::Unknown)};
};

inline PreferenceSettings& Preferences() { return PerRun<PreferenceSettings>(); }

}  // namespace tavrin
