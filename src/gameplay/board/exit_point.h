#pragma once

#include "gameplay/board/block_mechanic.h"

namespace tavrin {

class ExitPointGraphic;

/// The cell where a ribbon leaves the board. It takes any ribbon; the solution finder says whether that was right.
class ExitPoint final : public BaseBlockMechanics, public IBlockRibbonEventReceiver {
 public:
  explicit ExitPoint(ExitPointGraphic& graphics) : graphics(graphics) {}

  /// `direction` is the unit step out of the board. The object's x axis is turned against it.
  void Init(IBlock& owner, Vector2Int direction);
  void ResetObject() override;

  void RibbonAddedBlock(IRibbon& ribbon) override;
  void RibbonRemovedBlock(IRibbon& ribbon) override;

  Vector2Int ExitDirection() const { return exitDirection; }

 private:
  ExitPointGraphic& graphics;
  Vector2Int exitDirection;
};

Template<ExitPoint> ExitPointTemplate();

/// Whether that cell of the board holds an exit.
bool IsExit(Vector2Int cell);

}  // namespace tavrin
