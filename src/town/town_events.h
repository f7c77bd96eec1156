#pragma once

#include "core/events/game_event.h"
#include "core/settings/game_setting.h"

namespace tavrin {

/// How far up the screen the town's ground line lies, as a share of its height.
inline constexpr float kGroundLineShare = 0.37f;
/// Where Pelko's centre is, in pixels of the reference screen from the middle of the ground line, and how tall he is.
inline const Vector2 kPelkoPlace{-370, -190};
inline constexpr float kPelkoHeight = 230;

/// The ids of Pelko's lines in the town lessons.
namespace TownLine {
/// No line: the lessons' popup then takes every touch.
inline constexpr int kNone = -1;
inline constexpr int kWelcome = 1;
inline constexpr int kBuild = 2;
inline constexpr int kPlay = 3;
inline constexpr int kKeepGoing = 4;
inline constexpr int kBuildAnyTime = 5;
inline constexpr int kScroll = 6;
}  // namespace TownLine

/// What the town's components share with each other and with the menu that lies over them.
struct TownEventSet {
  /// Each is true while its sequence plays: a building going up, the area's gift, the move to a new area.
  BoolGameSetting playingAnimation;
  BoolGameSetting playingAreaGiftAnimation;
  BoolGameSetting playingNewAreaAnimation;
  /// Has the build and star-bank buttons look at the current area again.
  GameEvent updateButtonState;
  /// Stars have landed on the star-bank button.
  GameEvent starBankImpact;

  /// The object of the interface that marks the ground line. Without one it lies at `kGroundLineShare`.
  TransformGameSetting groundReference;
  TransformGameSetting buildButton;

  /// A construction begins, and reaches the things behind its building and those in front of it.
  GameEvent startConstruction;
  GameEvent constructionBehind;
  GameEvent constructionInfront;

  /// The key of Pelko's next remark.
  StringGameEvent pelkoDialog;
  /// One of `TownLine`.
  IntGameEvent pelkoSpeech;
};

inline TownEventSet& TownEvents() { return PerRun<TownEventSet>(); }

}  // namespace tavrin
