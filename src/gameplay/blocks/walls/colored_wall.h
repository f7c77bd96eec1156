#pragma once

#include "gameplay/blocks/block_art.h"
#include "gameplay/blocks/walls/wall_graphic.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

class AudioSource;

/// A wall for the ribbon of its colour alone. It rises while that ribbon is dragged, and sinks for any other.
class ColoredWall final : public GraphicalBlockMechanicBase, public ILocalRibbonBlocker, public IWall {
 public:
  struct Config {
    Animator* animator = nullptr;
    WallGraphic::Sides sides;
    RibbonLivery livery;
    /// The posts.
    std::vector<SetSpriteColorFromPallet*> activeWalls;
    AudioSource* passSound = nullptr;
  };

  explicit ColoredWall(Config config) : config(std::move(config)), wallGraphic(this->config.sides) {}

  void Init(IBlock& owner, DirectionFlag blocked, RibbonColor color);
  void SetGraphic();
  void ResetObject() override;

  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;
  void StartSpawnAnimation() override {}
  void EndSpawnAnimation() override {}

  Vector2Int GridPosition() const override { return Cell(); }
  DirectionFlag BlockedDirections() const override { return blockedDirections; }
  Color GetColor() const override;
  RibbonColor BlockedColor() const { return blockedColor; }
  /// Whether the last step that touched its cell left a path through a closed side.
  bool WallOverlapped() const { return wallOverlapped; }

 private:
  void RibbonMoved(const RibbonMoveData& data);
  void StartedDragging(IRibbon& ribbon, const Finger& finger);
  void StoppedDragging();

  Config config;
  WallGraphic wallGraphic;
  RibbonColor blockedColor = RibbonColor::None;
  DirectionFlag blockedDirections = DirectionFlag::None;
  bool wallOverlapped = false;
};

Template<ColoredWall> ColoredWallTemplate();

}  // namespace tavrin
