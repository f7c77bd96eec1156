#pragma once

#include "state/town/game_area_goals_manager.h"
#include "support/board_game_test.h"
#include "town/buildings/building.h"
#include "town/buildings/sign_post.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_camera.h"
#include "town/scene/world_core.h"
#include "town/town_events.h"

namespace tavrin {

/// A test of the whole game that also touches the town. Points are in the town's world.
class TownGameTest : public BoardGameTest {
 protected:
  static const AreaList& Areas() { return GameWorldReferences::WorldCore().Areas(); }
  /// These count from 0, in the current area.
  static Building& BuildingAt(int index) { return *FindPlayableArea(Areas(), CurrentArea())->Buildings().at(index); }
  static SignPost& SignAt(int index) { return *BuildingAt(index).GetObject().FindInChildren<SignPost>(); }
  static int BuiltCount() { return GetGoalsCompletedCount(CurrentArea()); }

  Vector2 PixelOf(Vector2 point) const {
    return Vector2(driver->PixelOf(GameWorldReferences::WorldCamera().GetCamera().WorldToScreenPoint(point)));
  }
  void TapTown(Vector2 point) { Tap(Vector2Int(PixelOf(point))); }
  void TapSign(int index) { TapTown(SignAt(index).GetObject().Position() + Vector2(0, 0.6f)); }

  /// Drags the sky by that many units, and comes to rest before letting go unless it is to `fling`.
  void Swipe(float distance, bool fling = false) {
    constexpr int kSteps = 8;
    const Vector2 from(-distance / 2, 4.2f);
    driver->Press(PixelOf(from));
    for (int step = 1; step <= kSteps; ++step) driver->Move(PixelOf(from + Vector2(distance * step / kSteps, 0)));
    if (!fling) driver->Frame();
    driver->Release();
  }
  void SwipeTo(int index) {
    const auto offset = [index] { return BuildingAt(index).GetObject().Position().x; };
    for (int swipes = 0; swipes < 20 && std::abs(offset()) > 0.8f; ++swipes) Swipe(std::clamp(-offset(), -4.0f, 4.0f));
  }

  void AwaitEndOfConstruction() {
    Await("the end of the construction", [] { return !TownEvents().playingAnimation.GetValue(); });
    Wait(0.1);
  }

  /// Starts the game for a player at that pack, with the first buildings standing.
  void LaunchInTown(int packIndex, int built = 0) {
    LaunchPastSplash();
    Set("packIndex", packIndex);
    for (int goal = 0; goal < built; ++goal) TownProgress().areaSave.GoalCompleted(GoalID(goal));
    LaunchAsPlayer();
  }
};

}  // namespace tavrin
