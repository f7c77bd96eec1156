#pragma once

namespace tavrin::InGameConstant {

/// How far before the board the camera stands. The world is flat, so no projection depends on it.
inline constexpr float Default_Camera_Distance = -10;
inline constexpr int MAX_RIBBON_POINTS = 50;
/// The cells of track that lead to a start and away from an exit.
inline constexpr int RIBBON_OFFSCREEN_LENGTH = 10;

/// Indices into a train's path.
inline constexpr int TRAIN_START_ANIM_INDEX = 6;
inline constexpr int TRAIN_DECISION_INDEX = 6;
inline constexpr int TRAIN_WAIT_POINT_INDEX = 8;

}  // namespace tavrin::InGameConstant
