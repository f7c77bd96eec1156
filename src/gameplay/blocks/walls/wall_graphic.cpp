/*
 * Works out which side of a cell a step crosses, and shows, sorts and fades the pieces on the
 * sides of a wall. AddPiece builds them switched off, Init links the graphic to its block and
 * wall, and UpdateGraphics, which reads both, must come after it. The fades go to all four sides,
 * shown or not.
 */
#include "gameplay/blocks/walls/wall_graphic.h"

#include "core/grid/vector_helper.h"
#include "engine/time/tween.h"
#include "gameplay/board/gameplay_layering.h"

namespace tavrin {

bool IWall::CrossesClosedSide(Vector2Int currentPos, Vector2Int nextPos) const {
  // Looks from the cell towards the other end of the step, so both ways give the same side: for a
  // cell at (2,2), going to (2,3) and coming from (2,3) both test Up.
  const Vector2Int other = nextPos == GridPosition() ? currentPos : nextPos;
  return HasDirection(BlockedDirections(), ToDirection(VectorHelper::Normalized(other - GridPosition())));
}

Object& WallGraphic::AddPiece(Object& root, Direction side) {
  Object& piece = root.AddChild(std::string(ToString(side)), ToVector2(side) * 0.5f);
  piece.SetActive(false);
  return piece;
}

void WallGraphic::Init(const Object& blockObject, const IWall& owner) {
  // Only addresses are kept, so an owner may set its closed sides after this call, as ColoredWall
  // does.
  block = &blockObject;
  wall = &owner;
}

void WallGraphic::UpdateGraphics() {
  for (const Direction direction : kDirections) {
    const Side& side = sides[static_cast<std::size_t>(direction)];
    side.piece->SetActive(HasDirection(wall->BlockedDirections(), direction));
    side.upright->SetSortingOrder(direction == Direction::Up ? GameplayLayering::GetWall_Up_Order(*block)
                                                             : GameplayLayering::GetWallOrder(*block));
  }
}

void WallGraphic::ResetObject() {
  for (const Side& side : sides) side.piece->SetActive(false);
}

void WallGraphic::FadeWall(float startValue, float endValue, const TweenParamSet& param) const {
  for (const Side& side : sides) FadeGraphic(*side.sprite, startValue, endValue, param);
}

void WallGraphic::FadeShadow(float startValue, float endValue, const TweenParamSet& param) const {
  for (const Side& side : sides) {
    if (side.shadow) FadeGraphic(*side.shadow, startValue, endValue, param);
  }
}

void WallGraphic::FadeGraphic(SpriteRenderer& spriteRenderer, float startValue, float endValue,
                              const TweenParamSet& param) {
  // A fade still running would overwrite the start value.
  Tween::KillAll(spriteRenderer);
  spriteRenderer.SetAlpha(startValue);
  if (startValue != endValue) Tween::Fade(spriteRenderer, endValue, param);
}

}  // namespace tavrin
