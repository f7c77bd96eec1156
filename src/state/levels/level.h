#pragma once

#include <memory>
#include <vector>

#include "core/game/colors.h"
#include "core/grid/orientation.h"
#include "core/settings/game_setting.h"

namespace tavrin {

// The data of one puzzle. Cells count from (0, 0), x to the right and y up. The game only reads these records, through
// the `I...` names at the end; tools build them field by field.

struct RibbonSaveClass {
  /// The stored solution, from the start cell to the last cell before the exit.
  std::vector<Vector2Int> points;
  RibbonColor color = RibbonColor::None;
  /// From the first cell away from the board.
  Direction startDirection = Direction::Down;
  /// From the last cell to the exit.
  Direction exitDirection = Direction::Up;

  RibbonColor Color() const { return color; }
  Direction StartDirection() const { return startDirection; }
  Direction ExitDirection() const { return exitDirection; }
  const std::vector<Vector2Int>& Points() const { return points; }
  Vector2Int ExitCell() const { return points.back() + ToVectorInt(exitDirection); }

  static constexpr std::string_view kTypeTag = "Ribbon";
  void Fields(auto& field) {
    field("color", color);
    field("start", startDirection);
    field("exit", exitDirection);
    field("points", points);
  }
  bool operator==(const RibbonSaveClass&) const = default;
};

struct BlockSaveClass {
  Vector2Int gridPosition;

  Vector2Int GridPosition() const { return gridPosition; }

  static constexpr std::string_view kTypeTag = "Block";
  void Fields(auto& field) { field("cell", gridPosition); }
  bool operator==(const BlockSaveClass&) const = default;
};

/// A passenger, or a block that only one colour may cover: the same data, in two lists.
struct ColoredCellSaveClass {
  Vector2Int gridPosition;
  RibbonColor color = RibbonColor::None;

  Vector2Int GridPosition() const { return gridPosition; }
  RibbonColor Color() const { return color; }

  static constexpr std::string_view kTypeTag = "ColoredCell";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("color", color);
  }
  bool operator==(const ColoredCellSaveClass&) const = default;
};
using ColoredDotSaveClass = ColoredCellSaveClass;
using ColoredBlockSaveClass = ColoredCellSaveClass;

struct WallSaveClass {
  Vector2Int gridPosition;
  DirectionFlag blockedDirections = DirectionFlag::None;

  Vector2Int GridPosition() const { return gridPosition; }
  DirectionFlag BlockedDirections() const { return blockedDirections; }

  static constexpr std::string_view kTypeTag = "Wall";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("sides", blockedDirections);
  }
  bool operator==(const WallSaveClass&) const = default;
};

struct ColoredWallSaveClass {
  Vector2Int gridPosition;
  DirectionFlag blockedDirections = DirectionFlag::None;
  RibbonColor blockedColor = RibbonColor::None;

  Vector2Int GridPosition() const { return gridPosition; }
  DirectionFlag BlockedDirections() const { return blockedDirections; }
  RibbonColor BlockedColor() const { return blockedColor; }

  static constexpr std::string_view kTypeTag = "ColoredWall";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("sides", blockedDirections);
    field("color", blockedColor);
  }
  bool operator==(const ColoredWallSaveClass&) const = default;
};

struct ConnectedDotsSaveClass {
  Vector2Int dot1;
  Vector2Int dot2;

  Vector2Int Dot1() const { return dot1; }
  Vector2Int Dot2() const { return dot2; }

  static constexpr std::string_view kTypeTag = "ConnectedDots";
  void Fields(auto& field) {
    field("dot1", dot1);
    field("dot2", dot2);
  }
  bool operator==(const ConnectedDotsSaveClass&) const = default;
};

struct DoorSaveClass {
  Vector2Int gridPosition;
  tavrin::Direction direction = tavrin::Direction::Up;

  Vector2Int GridPosition() const { return gridPosition; }
  tavrin::Direction Direction() const { return direction; }

  static constexpr std::string_view kTypeTag = "Door";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("side", direction);
  }
  bool operator==(const DoorSaveClass&) const = default;
};

struct SwivelWallSaveClass {
  /// The lower right cell of the two by two square in which it turns.
  Vector2Int gridPosition;
  /// At the start of the level.
  Orientation rotation = Orientation::Horizontal;

  Vector2Int GridPosition() const { return gridPosition; }
  Orientation Rotation() const { return rotation; }

  static constexpr std::string_view kTypeTag = "SwivelWall";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("orientation", rotation);
  }
  bool operator==(const SwivelWallSaveClass&) const = default;
};

struct PressurePlateSaveClass {
  Vector2Int gridPosition;
  /// The last point of the ribbon whose exit it unlocks, or else the very cell that it unlocks.
  Vector2Int targetExitPosition;

  Vector2Int GridPosition() const { return gridPosition; }
  Vector2Int TargetExitPosition() const { return targetExitPosition; }

  static constexpr std::string_view kTypeTag = "PressurePlate";
  void Fields(auto& field) {
    field("cell", gridPosition);
    field("target", targetExitPosition);
  }
  bool operator==(const PressurePlateSaveClass&) const = default;
};

/// A list that a stored record lacks is empty.
struct Level {
  std::vector<RibbonSaveClass> ribbons;
  std::vector<BlockSaveClass> blocks;
  std::vector<ColoredDotSaveClass> coloredDots;
  std::vector<WallSaveClass> walls;
  std::vector<ColoredBlockSaveClass> coloredBlocks;
  std::vector<ColoredWallSaveClass> coloredWalls;
  std::vector<ConnectedDotsSaveClass> connectedDots;
  std::vector<DoorSaveClass> doors;
  std::vector<SwivelWallSaveClass> swivelWalls;
  std::vector<PressurePlateSaveClass> pressurePlates;

  /// The ribbons.
  const auto& Tavrin() const { return ribbons; }
  const auto& Blocks() const { return blocks; }
  const auto& ColoredDots() const { return coloredDots; }
  const auto& Walls() const { return walls; }
  const auto& ColoredWalls() const { return coloredWalls; }
  const auto& ColoredBlocks() const { return coloredBlocks; }
  const auto& ConnectedDots() const { return connectedDots; }
  const auto& Doors() const { return doors; }
  const auto& SwivelWalls() const { return swivelWalls; }
  const auto& PressurePlates() const { return pressurePlates; }

  static constexpr std::string_view kTypeTag = "Level";
  void Fields(auto& field) {
    field("ribbons", ribbons);
    field("blocks", blocks);
    field("coloredDots", coloredDots);
    field("walls", walls);
    field("coloredBlocks", coloredBlocks);
    field("coloredWalls", coloredWalls);
    field("connectedDots", connectedDots);
    field("doors", doors);
    field("swivelWalls", swivelWalls);
    field("pressurePlates", pressurePlates);
  }
  bool operator==(const Level&) const = default;
};

using ILevelSave = const Level;
using IRibbonSave = const RibbonSaveClass;
using IBlockSave = const BlockSaveClass;
using IColoredDotSave = const ColoredDotSaveClass;
using IColoredBlockSave = const ColoredBlockSaveClass;
using IWallSave = const WallSaveClass;
using IColoredWallSave = const ColoredWallSaveClass;
using IConnectedDots = const ConnectedDotsSaveClass;
using IDoorSave = const DoorSaveClass;
using ISwivelWall = const SwivelWallSaveClass;
using IPressurePlate = const PressurePlateSaveClass;

/// The record of the level being played; null until the first one starts.
using ILevelSaveGameSetting = BaseGameSetting<std::shared_ptr<ILevelSave>>;

}  // namespace tavrin
