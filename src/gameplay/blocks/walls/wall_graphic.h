#pragma once

#include <array>

#include "core/animation/tween_param_set.h"
#include "core/grid/direction.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/render/sprite_renderer.h"

namespace tavrin {

/// Closes some sides of one cell.
class IWall {
 public:
  virtual ~IWall() = default;
  virtual Vector2Int GridPosition() const = 0;
  virtual DirectionFlag BlockedDirections() const = 0;
  virtual Color GetColor() const = 0;

 protected:
  /// For a step into or out of its cell.
  bool CrossesClosedSide(Vector2Int currentPos, Vector2Int nextPos) const;
};

/// Shows a piece on each closed side of a wall.
class WallGraphic final : public IReset {
 public:
  struct Side {
    /// Holds all that stands on this side.
    Object* piece = nullptr;
    /// What is sorted with the rows.
    Sortable* upright = nullptr;
    SpriteRenderer* sprite = nullptr;
    /// May be null.
    SpriteRenderer* shadow = nullptr;
  };
  /// In the order of `Direction`.
  using Sides = std::array<Side, 4>;

  /// A child of `root` in the middle of that edge of the cell.
  static Object& AddPiece(Object& root, Direction side);

  explicit WallGraphic(const Sides& sides) : sides(sides) {}

  void Init(const Object& blockObject, const IWall& owner);
  void UpdateGraphics();
  void ResetObject() override;

  void FadeWall(float startValue, float endValue, const TweenParamSet& param) const;
  void FadeShadow(float startValue, float endValue, const TweenParamSet& param) const;
  static void FadeGraphic(SpriteRenderer& spriteRenderer, float startValue, float endValue, const TweenParamSet& param);

 private:
  Sides sides;
  const Object* block = nullptr;
  const IWall* wall = nullptr;
};

}  // namespace tavrin
