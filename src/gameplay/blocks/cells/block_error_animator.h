#pragma once

#include <vector>

#include "gameplay/board/block_mechanic.h"
#include "state/levels/level.h"

namespace tavrin {

/// Has its block show an error while every ribbon is on an exit and the block still stands in the way of the win.
class BlockErrorAnimator final : public BaseBlockMechanics {
 public:
  /// After the mechanics that can show an error.
  void Init(IBlock& owner, ILevelSave& levelSave);
  void ResetObject() override;

 private:
  void OnRibbonAttached() { SetTavrinOnExit(tavrinOnExit + 1); }
  void OnRibbonDeattached() { SetTavrinOnExit(tavrinOnExit - 1); }
  void LevelRestarted() { SetTavrinOnExit(0); }
  void SetTavrinOnExit(int count);
  bool CheckIfBlockIncomplete() const;
  void Toggle(bool value) const;

  int tavrinCount = 0;
  int tavrinOnExit = 0;
  std::vector<IBlockErrorAnimator*> errorAnimators;
};

}  // namespace tavrin
