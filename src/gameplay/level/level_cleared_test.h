#pragma once

#include <memory>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/level_game_settings.h"
#include "engine/scene/component.h"
#include "state/levels/level.h"
#include "ui/haptics/haptic.h"

namespace tavrin {

class BlockGrid;
class IRibbon;
class RibbonGrid;

class ILevelClearedTest {
 public:
  virtual ~ILevelClearedTest() = default;
  virtual bool Test() const = 0;
};

/// Every clear condition of every block holds.
class TestClearConditionsOnGrid final : public ILevelClearedTest {
 public:
  explicit TestClearConditionsOnGrid(const BlockGrid& grid) : grid(grid) {}
  bool Test() const override;

 private:
  const BlockGrid& grid;
};

/// There is a ribbon, and every clear condition of every ribbon holds.
class TavrinCompletedTest final : public ILevelClearedTest {
 public:
  TavrinCompletedTest(const RibbonGrid& grid, ILevelSave& level);
  void AddRibbon(const IRibbon& ribbon) { activeTavrin.push_back(&ribbon); }
  bool Test() const override;

 private:
  std::vector<const IRibbon*> activeTavrin;
};

/// Looks at the board whenever a head comes onto an exit, and raises `LevelCompletedSignal`, once, when it is solved.
class MainLevelClearedTest final : public Component, public ILevelClearedTest, public virtual IReset {
 public:
  explicit MainLevelClearedTest(const LevelInformationGameSetting& currentLevelInfo)
      : currentLevelInfo(currentLevelInfo) {}

  void Init(ILevelSave& level);
  void ResetObject() override;

  /// Whether the board is solved now. False outside a level.
  bool Test() const override;
  /// From the level's completion to its reset.
  bool IsCleared() const { return initialized && !active; }

 private:
  void HandleRibbonChanged(IRibbon& ribbon);
  void TestIfLevelCleared();

  const LevelInformationGameSetting& currentLevelInfo;
  Haptic levelCompletedHaptic{HapticPreset::Success};
  std::unique_ptr<ILevelClearedTest> blockTests;
  std::unique_ptr<ILevelClearedTest> ribbonTests;
  bool initialized = false;
  bool active = false;
};

}  // namespace tavrin
