#pragma once

#include "core/game/pack_times.h"
#include "core/settings/game_setting.h"

namespace tavrin {

using LevelInformationGameSetting = BaseGameSetting<LevelInformation>;
using LevelPackInfoGameSetting = BaseGameSetting<LevelPackInfo>;
using PackDifficultyTimeGameSetting = BaseGameSetting<LevelPackDifficultyTime>;
using PackReviveTimeGameSetting = BaseGameSetting<LevelPackReviveTime>;

}  // namespace tavrin
