#pragma once

#include "core/game/colors.h"
#include "core/grid/direction.h"
#include "gameplay/board/block_mechanic.h"

namespace tavrin {

/// Lets the ribbon of its colour into its cell from one side only. Level records have no entry for it.
class DirectionalEntry final : public BaseBlockMechanics, public ILocalRibbonBlocker {
 public:
  struct Config {
    SpriteRenderer* spriteRenderer = nullptr;
    Direction entryDirection = Direction::Left;
    RibbonColor color = RibbonColor::None;
  };

  explicit DirectionalEntry(Config config) : config(config) {}

  void Init(IBlock& owner);
  bool ShouldBlock(const IRibbon& ribbon, Vector2Int currentPos, Vector2Int nextPos) const override;

 private:
  Config config;
};

Template<DirectionalEntry> DirectionalEntryTemplate(RibbonColor color, Direction entryDirection);

}  // namespace tavrin
