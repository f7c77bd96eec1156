#pragma once

#include <span>
#include <vector>

#include "core/grid/orientation.h"
#include "gameplay/train/movement/move_utils.h"
#include "gameplay/train/train_interfaces.h"

namespace tavrin {

/// One cell of a train's path.
struct Waypoint {
  /// The board is seen from a little in front, so on a level leg a train rides this far above the cells' middles.
  static constexpr float HORIZ_Y_OFFSET = 0.05f;

  /// The cell's centre in the world.
  Vector2 gridPosition;
  Direction inDirection = Direction::Up;
  Direction outDirection = Direction::Up;

  bool IsCorner() const { return ToOrientation(inDirection) != ToOrientation(outDirection); }
  Vector2 Position() const { return OutPosition(); }
  Vector2 InPosition() const { return RaisedFor(inDirection); }
  Vector2 OutPosition() const { return RaisedFor(outDirection); }

 private:
  Vector2 RaisedFor(Direction heading) const {
    return gridPosition + Vector2(0, IsHorizontal(heading) ? HORIZ_Y_OFFSET : 0);
  }
};

using Waypoints = std::vector<Waypoint>;

namespace MovementHelper {

/// A path runs this many cells straight up to the start cell, and as many straight on beyond the head.
inline constexpr std::size_t kLeadLength = 9;
/// In degrees.
inline constexpr float ROTATION_THRESHOLD = 0.01f;

/// The lead-in, the ribbon's cells and the lead-out. A ribbon that has not moved gives only the lead-in.
void PopulateWaypoints(const IRibbon& ribbon, Waypoints& list);
/// The way from waypoint `startIndex` to the one before `endIndex`, with its corners rounded.
std::shared_ptr<MoveUtils::Sequence> CreateMoveSequence(const Waypoints& waypointList, std::size_t startIndex,
                                                        std::size_t endIndex);

/// Whether the next waypoint is a corner that the path goes on from.
bool IsTurn(const Waypoints& waypointList, std::size_t index);
Vector2 EnterTurnPoint(const Waypoint& point);
inline Vector2 ExitTurnPoint(const Waypoint& nextPoint) { return nextPoint.Position(); }
/// From the middle of the edge by which the path enters the corner to the middle of the one by which it leaves.
CubicBeizerPoint GetCurveData(const Waypoint& turn);

/// Turns the object along the line between the two points, and tells whether that was a change worth making.
bool SetRotation(Object& rotatedTransform, Vector2 oldPos, Vector2 currentPos);
/// -1 for an empty list.
int GetClosestIndex(const Waypoints& waypoints, Vector2 position);

}  // namespace MovementHelper

/// The heading of a part's turning object, from 0 to below 360 degrees.
float HeadingOf(const Object& rotatedTransform);

/// Where the parts of a straight train stand.
namespace CarriageHelper {

ITrainPart& GetFrontPart(const ICarriage& carriage);
Vector2 GetOffsetPosition(const ITrainPart& frontPart, Vector2 frontPartPosition, Vector2 frontPartDirection);
Vector2 GetPositionFromEngine(const ICarriage& carriage, Vector2 enginePosition, Vector2 engineDir);

}  // namespace CarriageHelper

namespace ConnectorHelper {

/// How many carriages ride in front of the connector behind `frontPart`.
int GetFrontPartCount(const ITrainPart& frontPart);
Vector2 GetOffsetPosition(const ITrainPart& frontPart, Vector2 frontPartPosition, Vector2 frontPartDirection);
Vector2 GetPositionFromEngine(const ITrainPart& frontPart, Vector2 enginePosition, Vector2 engineDir);

}  // namespace ConnectorHelper

}  // namespace tavrin
