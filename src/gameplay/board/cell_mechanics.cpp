/*
 * Holds what two cell mechanics need beyond their header: the reset of a count of covering
 * ribbons, and the recipe for a hedge sprite in the palette's colour.
 */
#include "gameplay/board/cell_mechanics.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

void BlockOverlappedTest::ResetObject() {
  BaseBlockMechanics::ResetObject();
  // A count left from earlier use would meet the clear condition with no ribbon here.
  ribbonOverlapping = 0;
}

Template<EmptyBlock> EmptyBlockTemplate() {
  return {"Empty block", [](Object& root) -> EmptyBlock& {
            SpriteRenderer& hedge = AddSprite(
                root, "board/cell/empty", {.order = PieceOrder::kRaisedBlock, .sortingLayer = SortingLayers::kPieces});
            root.Add<SetSpriteColorFromPallet>(hedge, ColorPallet::EmptyBlock, /*preserveAlpha=*/true);
            return root.Add<EmptyBlock>(hedge);
          }};
}

}  // namespace tavrin
