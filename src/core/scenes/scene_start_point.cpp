/*
 * Keeps the run's list of start points, which add themselves on creation and remove themselves on
 * destruction, and initialises them together on request.
 */
#include "core/scenes/scene_start_point.h"

#include <algorithm>

#include "engine/run/run.h"

namespace tavrin {

void SceneStartPoint::Register() { ScenesStartPointManager::Register(*this); }
void SceneStartPoint::Deregister() { ScenesStartPointManager::Deregister(*this); }

void ScenesStartPointManager::Register(SceneStartPoint& startPoint) {
  PerRun<ScenesStartPointManager>().startPoints.emplace_back(startPoint);
}

void ScenesStartPointManager::Deregister(SceneStartPoint& startPoint) {
  auto& startPoints = PerRun<ScenesStartPointManager>().startPoints;
  const auto found = std::ranges::find(startPoints, Handle(startPoint));
  // A start point that isn't in the list is ignored.
  if (found != startPoints.end()) startPoints.erase(found);
}

void ScenesStartPointManager::Init() {
  // The loop walks a copy, because an `Init` may create or destroy start points and so change the
  // list. Those added meanwhile aren't called in this pass, and handles that have become empty are
  // skipped.
  const auto startPoints = PerRun<ScenesStartPointManager>().startPoints;
  for (const Handle<SceneStartPoint>& startPoint : startPoints) {
    if (startPoint) startPoint->Init();
  }
}

}  // namespace tavrin
