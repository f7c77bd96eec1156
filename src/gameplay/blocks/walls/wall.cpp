/*
 * Closes sides of a cell to every ribbon, and fades its stones in as the level starts. Init hides
 * everything, SetGraphic then switches on the closed sides, and the spawn animation signals bring
 * up the stones first and the shadows last. Until those signals come, the wall blocks but cannot
 * be seen.
 */
#include "gameplay/blocks/walls/wall.h"

#include "gameplay/blocks/block_art.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "ui/theme/palette.h"

namespace tavrin {

using BlockMechanics::Wall;

void Wall::Init(IBlock& owner, DirectionFlag blocked) {
  GraphicalBlockMechanicBase::Init(owner);
  blockedDirections = blocked;
  graphic.Init(GetObject(), *this);
  // A frame may be drawn before the start animation begins.
  graphic.FadeWall(0, 0, {});
  graphic.FadeShadow(0, 0, {});
}

void Wall::ResetObject() {
  GraphicalBlockMechanicBase::ResetObject();
  graphic.ResetObject();
}

bool Wall::ShouldBlock(const IRibbon&, Vector2Int currentPos, Vector2Int nextPos) const {
  return CrossesClosedSide(currentPos, nextPos);
}

void Wall::StartSpawnAnimation() {
  graphic.FadeShadow(0, 0, {});
  graphic.FadeWall(0, 1, AnimationSettings().block.spawnAnim_FadeOut);
}

// Equal values set the alpha without a tween, so the shadows appear in one go.
void Wall::EndSpawnAnimation() { graphic.FadeShadow(1, 1, {}); }

Color Wall::GetColor() const { return ToColor(ColorPallet::Wall); }

Template<Wall> WallTemplate() {
  return {"Wall", [](Object& root) -> Wall& {
            WallGraphic::Sides sides;
            for (const Direction side : kDirections) {
              const std::string id = IsVertical(side) ? "board/wall/h" : "board/wall/v";
              Object& piece = WallGraphic::AddPiece(root, side);
              auto& shadow = AddSprite(piece, id + "_shadow",
                                       {.order = TrackOrder::kWallShadow, .sortingLayer = SortingLayers::kTrack});
              auto& stones = AddSprite(piece, id);
              Paint(stones, ColorPallet::Wall);
              // The stones serve both as the part sorted with the rows and as the part that fades.
              // The shadow sits in the track layer, and UpdateGraphics leaves its order alone.
              sides[static_cast<std::size_t>(side)] = {&piece, &stones, &stones, &shadow};
            }
            return root.Add<Wall>(sides);
          }};
}

}  // namespace tavrin
