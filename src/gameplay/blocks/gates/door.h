#pragma once

#include <vector>

#include "core/grid/direction.h"
#include "gameplay/blocks/appearing_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

class AudioSource;
class SortingGroup;

/// The open leaves of a door, on one of its two cells: while active, it refuses every step across the door's axis.
class DoorBlocker final : public BaseBlockMechanics, public ILocalRibbonBlocker {
 public:
  void Init(IBlock& owner, Direction doorDirection);

  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  bool Active() const { return active; }
  void BlockRibbon() { active = true; }
  void UnblockRibbon() { active = false; }

  static Direction GetBlockedDirection(Direction openDirection);
  static bool IsParallel(Vector2 a, Vector2 b);

 private:
  Direction direction = Direction::Up;
  bool active = false;
};

/// Stands on one side of its cell. A ribbon pushes it open and must then go straight on; pulled back, it shuts it.
class Door final : public AppearingBlockMechanic {
 public:
  struct Config {
    Animator* animator = nullptr;
    /// The parts that stay upright however the door faces, and those within them that face with it again.
    std::vector<Object*> uprights;
    std::vector<Object*> facings;
    SortingGroup* sortingGroup = nullptr;
    AudioSource* openSound = nullptr;
    AudioSource* closeSound = nullptr;
  };

  explicit Door(Config config) : AppearingBlockMechanic(*config.animator), config(std::move(config)) {}

  /// The blockers are its own, on its cell and on the one beyond: a cell may also hold another door's.
  void Init(IBlock& owner, Direction side, DoorBlocker& inside, DoorBlocker& beyond);
  void ResetObject() override;

  bool Open() const { return activeBlocker != nullptr; }
  Direction GetDirection() const { return direction; }
  IBlock* AdjacentBlock() const { return outerBlocker->GetBlock(); }
  DoorBlocker* ActiveBlocker() const { return activeBlocker; }

 private:
  void RibbonMoved(const RibbonMoveData& data);
  void OpenInto(DoorBlocker& blocker);
  void Shut();
  void UpdateVisuals(bool open, bool inward);

  Config config;
  Direction direction = Direction::Up;
  DoorBlocker* innerBlocker = nullptr;
  DoorBlocker* outerBlocker = nullptr;
  DoorBlocker* activeBlocker = nullptr;
};

Template<Door> DoorTemplate();

}  // namespace tavrin
