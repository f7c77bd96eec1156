/*
 * Marks a cell with a tinted sprite and refuses the ribbon of its colour when it steps in from a
 * wrong side.
 */
#include "gameplay/blocks/gates/directional_entry.h"

#include "core/geometry/rotation_extensions.h"
#include "core/grid/vector_helper.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "ui/theme/palette.h"

namespace tavrin {

void DirectionalEntry::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  config.spriteRenderer->SetColor(GetLightColor(config.color));
  // The entry side is where the ribbon comes from, so the sprite faces the opposite way, along the
  // ribbon's travel.
  GetObject().SetLocalRotation(RotationExtensions::LookTowards2D(ToVector2(Opposite(config.entryDirection))));
}

// With entry Left on cell (3,2), a step from (2,2) gives (-1,0) and passes, while one from (3,3)
// gives (0,1) and is refused. Steps out of the cell and other colours pass.
bool DirectionalEntry::ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const {
  return ribbon.Color() == config.color && nextPos == Cell() &&
         VectorHelper::Normalized(currentPos - Cell()) != ToVectorInt(config.entryDirection);
}

Template<DirectionalEntry> DirectionalEntryTemplate(RibbonColor color, Direction entryDirection) {
  return {fmt::format("DirectionalEntry {} {}", ToString(color), ToString(entryDirection)),
          [=](Object& root) -> DirectionalEntry& {
            auto& sprite = AddSprite(root, "board/cell/entry", OnFloor(FloorOrder::kColoredBlock));
            return root.Add<DirectionalEntry>(
                {.spriteRenderer = &sprite, .entryDirection = entryDirection, .color = color});
          }};
}

}  // namespace tavrin
