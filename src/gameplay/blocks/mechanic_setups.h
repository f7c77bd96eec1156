#pragma once

#include "gameplay/level/setup/block_setup.h"

namespace tavrin {

namespace BlockMechanics {
class ColoredBlock;
class ColoredDot;
class Wall;
}  // namespace BlockMechanics

class BlackDot;
class BlockErrorAnimator;
class BlockGridGraphic;
class ColoredWall;
class ConnectedDot;
class Door;
class DoorBlocker;
class DoubleDotWall;
class DoubleOverlapDot;
class EndDot;
class PressurePlateKey;
class PressurePlateLock;
class SwivelWall;

/// Adds all the steps below. They need the blocks and the exits, and come before the ribbons.
void AddPuzzleMechanics(SetupSteps& steps);

/// Whether nearly every block of a board has a `T`.
template <class T>
constexpr bool kOnEveryBlock = false;
template <>
inline constexpr bool kOnEveryBlock<BlackDot> = true;
template <>
inline constexpr bool kOnEveryBlock<BlockErrorAnimator> = true;
template <>
inline constexpr bool kOnEveryBlock<BlockGridGraphic> = true;

/// The step that places the mechanics of one kind, each on the block that the level's record calls for.
template <class T>
class MechanicSetup final : public TemplateSetup<T> {
 public:
  using TemplateSetup<T>::TemplateSetup;
  void Setup(ILevelSave& level) override;
  void Reserve(std::size_t blocks, std::size_t few) override {
    SpawnManager::Reserve(this->recipe, kOnEveryBlock<T> ? blocks : few);
  }
};

using WallSetup = MechanicSetup<BlockMechanics::Wall>;
using ColoredWallSetup = MechanicSetup<ColoredWall>;
using SwivelWallSetup = MechanicSetup<SwivelWall>;
/// On every block and exit that is no start, crossing, passenger or connected dot.
using BlackDotSetup = MechanicSetup<BlackDot>;
using ColoredDotSetup = MechanicSetup<BlockMechanics::ColoredDot>;
using ConnectedDotsSetup = MechanicSetup<ConnectedDot>;
/// On the cells that the stored paths visit more than once.
using DoubleOverlapDotSetup = MechanicSetup<DoubleOverlapDot>;
using ColoredBlockSetup = MechanicSetup<BlockMechanics::ColoredBlock>;
using BlockGridGraphicSetup = MechanicSetup<BlockGridGraphic>;
/// After the crossings.
using DoubleDotWallSetup = MechanicSetup<DoubleDotWall>;
using EndDotSetup = MechanicSetup<EndDot>;
/// After all that can show an error.
using BlockErrorAnimatorSetup = MechanicSetup<BlockErrorAnimator>;

class DoorSetup final : public TemplateSetup<Door> {
 public:
  DoorSetup(Template<Door> recipe, Template<DoorBlocker> blocker)
      : TemplateSetup(std::move(recipe)), blocker(std::move(blocker)) {}

  void Setup(ILevelSave& level) override;

 private:
  Template<DoorBlocker> blocker;
};

/// After the exits, which have to hear that they are locked.
class PressurePlateSetup final : public BaseSetupLevel {
 public:
  PressurePlateSetup(Template<PressurePlateKey> keyTemplate, Template<PressurePlateLock> lockTemplate)
      : keyTemplate(std::move(keyTemplate)), lockTemplate(std::move(lockTemplate)) {}

  void Setup(ILevelSave& level) override;

  /// The first ribbon whose stored path ends there, or null.
  static IRibbonSave* FindRibbonFromExit(ILevelSave& level, Vector2Int endPoint);
  /// That ribbon's exit cell, or else the point itself.
  static Vector2Int FindRealExitPoint(ILevelSave& level, Vector2Int exitPoint);

 private:
  Template<PressurePlateKey> keyTemplate;
  Template<PressurePlateLock> lockTemplate;
};

}  // namespace tavrin
