#pragma once

#include "core/settings/game_setting.h"

namespace tavrin {

/// What the town's HUD shares with the effects that play over it.
struct TownHudSettings {
  /// The rewards of a pack are flying to the counters.
  BoolGameSetting playingRewardAnimation;
  /// The town is finished, and stars buy nothing any more.
  BoolGameSetting allGoalsCompleted;

  TransformGameSetting playButton;
  TransformGameSetting starIcon;
  TransformGameSetting heartIcon;
  /// The place of the build button, and later of the star bank's.
  TransformGameSetting townButtonSlot;
};

inline TownHudSettings& TownHud() { return PerRun<TownHudSettings>(); }

}  // namespace tavrin
