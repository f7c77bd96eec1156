/*
 * Lets a ribbon push a wall round its pivot, within the square of four cells that meet there.
 * ShouldBlock refuses a crossing step while a cell that the wall would sweep is taken. Once a
 * crossing step is made, RibbonMoved flips the orientation at once, and only the picture takes
 * time to follow. Init has to come first, as it fills the square that these checks search.
 */
#include "gameplay/blocks/walls/swivel_wall.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/grid/vector_helper.h"
#include "core/random/array_helper.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_grid.h"

namespace tavrin {
namespace {

constexpr float kQuarterTurn = 90;

}  // namespace

void SwivelWall::Init(IBlock& owner, Orientation rotation) {
  AppearingBlockMechanic::Init(owner);
  currentOrientation = rotation;
  UpdateSpritesOrder();
  restingAngle = rotation == Orientation::Vertical ? kQuarterTurn : 0;
  ShowAngle(restingAngle);
  // Bottom right, top right, top left, bottom left: neighbours in the list share an edge, as do
  // the last and the first, so index + 1 is one cell anticlockwise.
  affectedPositions = {Cell(), Cell() + Vector2Int(0, 1), Cell() + Vector2Int(-1, 1), Cell() + Vector2Int(-1, 0)};
  Signal::Get<RibbonMovedSignal>().AddListener(this, &SwivelWall::RibbonMoved);
}

void SwivelWall::ResetObject() {
  AppearingBlockMechanic::ResetObject();
  rotationTween.Kill();
  Signal::RemoveListeners<RibbonMovedSignal>(this);
}

bool SwivelWall::ShouldBlock(const IRibbon&, Vector2Int currentPos, Vector2Int nextPos) const {
  return IsPassingThroughWall(currentPos, nextPos) && !CanWallRotate(currentPos);
}

// For a horizontal wall, steps between indexes 0 and 1 or 2 and 3 are crossings, while those
// between 1 and 2 or 3 and 0 run along it.
bool SwivelWall::IsPassingThroughWall(Vector2Int currentPos, Vector2Int nextPos) const {
  return IndexOf(currentPos) >= 0 && IndexOf(nextPos) >= 0 &&
         ToOrientation(VectorHelper::Normalized(nextPos - currentPos)) != currentOrientation;
}

bool SwivelWall::CanWallRotate(Vector2Int startPos) const {
  const int index = IndexOf(startPos);
  const RibbonGrid& ribbons = InGameReferenceManager::RibbonGrid();
  // The two halves of the wall sweep the cells on either side of the start. Going from index 0 to
  // 1 over a horizontal wall, the right half rises through cell 1 and the left half drops through
  // cell 3. Cell 2 is not swept, so a ribbon may stand there.
  return index < 0 || !(ribbons.ContainsRibbon(CellAt(index - 1)) || ribbons.ContainsRibbon(CellAt(index + 1)));
}

int SwivelWall::IndexOf(Vector2Int position) const {
  const auto found = std::ranges::find(affectedPositions, position);
  return found == affectedPositions.end() ? -1 : static_cast<int>(found - affectedPositions.begin());
}

Vector2Int SwivelWall::CellAt(int loopingIndex) const {
  return affectedPositions[static_cast<std::size_t>(ArrayHelper::LoopIndex(loopingIndex, 4))];
}

void SwivelWall::RibbonMoved(const RibbonMoveData& data) {
  if (!IsPassingThroughWall(data.oldPosition, data.newPosition)) return;
  const bool anticlockwise = data.newPosition == CellAt(IndexOf(data.oldPosition) + 1);
  // The wall now lies along the step just made, so going straight back over it turns nothing.
  currentOrientation = Opposite(currentOrientation);
  restingAngle += anticlockwise ? kQuarterTurn : -kQuarterTurn;
  // The old turn has to end before the new one starts, or both would set the angle. The new one
  // begins at the angle on show, not at the last target, so a turn cut short does not jump.
  rotationTween.Kill();
  rotationTween =
      Tween::Value(this, shownAngle, restingAngle, config.rotateParam, [this](float angle) { ShowAngle(angle); });
  config.rotateSound->Play();
  UpdateSpritesOrder();
  // Sent after the flip, so that a listener that asks ShouldBlock gets the answer for the new
  // orientation.
  for (const Vector2Int& position : affectedPositions) Signal::Get<ForceUpdateBlockedMove>().Dispatch(position);
}

void SwivelWall::UpdateSpritesOrder() {
  config.sortingGroup->SetSortingOrder(GameplayLayering::GetSwivelWallOrder(currentOrientation, Cell()));
}

void SwivelWall::ShowAngle(float degrees) {
  shownAngle = degrees;
  // Each layer turns about its own origin, so the offsets that stack them, such as 0.05 for the
  // top, stay vertical.
  for (Object* point : config.rotatePoints) point->SetLocalRotation(degrees);
}

Template<SwivelWall> SwivelWallTemplate() {
  return {"SwivelWall", [](Object& root) -> SwivelWall& {
            Object& pivot = root.AddChild("Pivot", {-0.5f, 0.5f});
            for (const float quarter : {0.0f, 1.0f, 2.0f, 3.0f}) {
              auto& sweep = AddSprite(pivot, "board/swivel/sweep", OnFloor(FloorOrder::kSweep));
              sweep.GetObject().SetLocalRotation(quarter * kQuarterTurn);
            }

            Object& wall = pivot.AddChild("Wall");
            const auto layer = [&](const char* id, float height) {
              return &AddSprite(wall, id, {.position = {0, height}}).GetObject();
            };
            Object* shadow = layer("board/swivel/shadow", -0.08f);
            layer("board/swivel/base", 0);
            return root.Add<SwivelWall>({
                .animator = &root.Add<Animator>(
                    AnimatorController().Switch(AnimatorConstants::Shown, {.turnOn = PopIn(pivot)})),
                .rotatePoints = {shadow, layer("board/swivel/side", -0.03f), layer("board/swivel/top", 0.05f),
                                 layer("board/swivel/hub", 0.09f)},
                .rotateSound = &AddBoardSound(root, "board/swivel"),
                .sortingGroup = &wall.Add<SortingGroup>(),
            });
          }};
}

}  // namespace tavrin
