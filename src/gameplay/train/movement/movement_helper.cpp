/*
 * Turns a ribbon's cells into a path for trains, and works out where the parts of a straight train
 * stand. The cells become waypoints with a way in and a way out, and from these comes a sequence
 * of straight pieces and curves. Part positions are measured back from the engine along its
 * heading, with one distance behind the engine and another behind a carriage.
 */
#include "gameplay/train/movement/movement_helper.h"

#include <algorithm>

#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/train/train_settings.h"

namespace tavrin {
namespace {

Vector2 Behind(const ITrainPart& frontPart, Vector2 position, Vector2 direction,
               const TrainMovementSettings::DistanceSetting& distances) {
  const bool isEngine = dynamic_cast<const IEngine*>(&frontPart) != nullptr;
  return position - Normalized(direction) * (isEngine ? distances.distanceFromEngine : distances.distanceFromCarriage);
}

}  // namespace

void MovementHelper::PopulateWaypoints(const IRibbon& ribbon, Waypoints& list) {
  const RibbonPoints& points = ribbon.Points();
  const int last = points.Count() - 1;
  constexpr int kLead = kLeadLength;
  // Carries the path on past both ends: -2 gives the cell two steps from the first point on the
  // side of the start direction, last + 2 the one two steps beyond the head. PointBeforeHead is
  // read only above last, which a ribbon of one point never asks for.
  const auto cellAt = [&](int i) {
    if (i < 0) return points[0] + ToVectorInt(ribbon.StartDirection()) * -i;
    return i <= last ? points[i] : ribbon.Head() + (ribbon.Head() - ribbon.PointBeforeHead()) * (i - last);
  };

  list.clear();
  // Cell i lands at index i + 9. A ribbon of 5 cells runs i from -9 to 13, which makes 23
  // waypoints with the start cell at 9 and the head at 13.
  for (int i = -kLead; i < (last > 0 ? last + 1 + kLead : 0); ++i) {
    list.push_back({InGameReferenceManager::RibbonGrid().Convert(cellAt(i)), ToDirection(cellAt(i) - cellAt(i - 1)),
                    ToDirection(cellAt(i + 1) - cellAt(i))});
  }
}

std::shared_ptr<MoveUtils::Sequence> MovementHelper::CreateMoveSequence(const Waypoints& waypointList,
                                                                        std::size_t startIndex, std::size_t endIndex) {
  auto sequence = std::make_shared<MoveUtils::Sequence>();
  for (std::size_t at = startIndex; at + 1 < endIndex; ++at) {
    Vector2 from = waypointList[at].Position();
    if (IsTurn(waypointList, at)) sequence->Append(MoveUtils::PositionTween(from, EnterTurnPoint(waypointList[at])));
    // Neighbouring corners join curve to curve, with no straight between. For a lone corner at 5,
    // waypoint 4 gives a straight to the edge, the curve round 5 and a straight on to 6, where the
    // outer loop resumes. IsTurn asks for a waypoint after the corner, so at + 1 stays in range
    // below.
    while (IsTurn(waypointList, at)) {
      const CubicBeizerPoint curve = GetCurveData(waypointList[++at]);
      sequence->Append(MoveUtils::BeizerCurveTween(curve));
      from = CubicBezier::Calculate(curve, 1);
    }
    sequence->Append(MoveUtils::PositionTween(from, ExitTurnPoint(waypointList[at + 1])));
  }
  return sequence;
}

bool MovementHelper::IsTurn(const Waypoints& waypointList, std::size_t index) {
  return index + 2 < waypointList.size() && waypointList[index + 1].IsCorner();
}

Vector2 MovementHelper::EnterTurnPoint(const Waypoint& point) {
  return point.Position() + ToVector2(point.outDirection) * 0.5f;
}

// The ends take the raise of their own leg, so the curve also blends the two heights. A corner at
// (4, 2) entered rightwards and left upwards gives (3.5, 2.05), (3.78, 2.05), (4, 2.22) and (4,
// 2.5).
CubicBeizerPoint MovementHelper::GetCurveData(const Waypoint& turn) {
  const Vector2 in = ToVector2(turn.inDirection);
  const Vector2 out = ToVector2(turn.outDirection);
  return {turn.InPosition() - in * 0.5f, turn.InPosition() - in * 0.22f, turn.OutPosition() + out * 0.22f,
          turn.OutPosition() + out * 0.5f};
}

bool MovementHelper::SetRotation(Object& rotatedTransform, Vector2 oldPos, Vector2 currentPos) {
  const Vector2 delta = currentPos - oldPos;
  // Rounded, since a heading a hair below 0 would show the last picture of the round instead of the first.
  const float target = std::round(AngleOf(delta) * 10) / 10;
  // The remainder is the shorter way round: from 359.9 to 0 the change is 0.1 and not 359.9.
  const float change = std::abs(std::remainder(target - rotatedTransform.Rotation(), 360.0f));
  if (SquaredLength(delta) <= 0.001f || change <= ROTATION_THRESHOLD) return false;
  rotatedTransform.SetRotation(target);
  return true;
}

int MovementHelper::GetClosestIndex(const Waypoints& waypoints, Vector2 position) {
  const auto closest = std::ranges::min_element(
      waypoints, {}, [position](const Waypoint& point) { return SquaredLength(point.Position() - position); });
  return waypoints.empty() ? -1 : static_cast<int>(closest - waypoints.begin());
}

float HeadingOf(const Object& rotatedTransform) {
  // The second step lifts negative angles: -450 becomes -90 and then 270.
  return std::fmod(std::fmod(rotatedTransform.Rotation(), 360.0f) + 360, 360.0f);
}

ITrainPart& CarriageHelper::GetFrontPart(const ICarriage& carriage) {
  const ITrain& train = *carriage.GetTrain();
  if (carriage.Index() <= 0) return train.Engine();
  return *train.Carriages()[static_cast<std::size_t>(carriage.Index() - 1)];
}

Vector2 CarriageHelper::GetOffsetPosition(const ITrainPart& frontPart, Vector2 frontPartPosition,
                                          Vector2 frontPartDirection) {
  return Behind(frontPart, frontPartPosition, frontPartDirection, Trains().movement.carriageDistance);
}

Vector2 CarriageHelper::GetPositionFromEngine(const ICarriage& carriage, Vector2 enginePosition, Vector2 engineDir) {
  // Bound by the order of the members, not by their names. With distances of 1 and 0.8, the
  // carriage at index 2 stands 1 + 2 * 0.8 = 2.6 behind the engine.
  const auto& [fromEngine, fromCarriage] = Trains().movement.carriageDistance;
  return enginePosition - Normalized(engineDir) * (fromEngine + static_cast<float>(carriage.Index()) * fromCarriage);
}

int ConnectorHelper::GetFrontPartCount(const ITrainPart& frontPart) {
  const auto* carriage = dynamic_cast<const ICarriage*>(&frontPart);
  return carriage ? carriage->Index() + 1 : 0;
}

Vector2 ConnectorHelper::GetOffsetPosition(const ITrainPart& frontPart, Vector2 frontPartPosition,
                                           Vector2 frontPartDirection) {
  return Behind(frontPart, frontPartPosition, frontPartDirection, Trains().movement.connectorDistance);
}

Vector2 ConnectorHelper::GetPositionFromEngine(const ITrainPart& frontPart, Vector2 enginePosition, Vector2 engineDir) {
  const auto* carriage = dynamic_cast<const ICarriage*>(&frontPart);
  // Finds the front part first by the carriage distances; the connector's own distance then counts
  // from there.
  const Vector2 front =
      carriage ? CarriageHelper::GetPositionFromEngine(*carriage, enginePosition, engineDir) : enginePosition;
  return GetOffsetPosition(frontPart, front, engineDir);
}

}  // namespace tavrin
