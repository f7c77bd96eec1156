#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "state/levels/level.h"

namespace tavrin {

class ISetupLevel {
 public:
  virtual ~ISetupLevel() = default;
  virtual void Setup(ILevelSave& level) = 0;
  /// Has the pools build a board's worth of what it spawns ahead: `blocks` copies of what every block has, and `few`
  /// of anything else.
  virtual void Reserve(std::size_t /*blocks*/, std::size_t /*few*/) {}
};

/// One step of building a level. It lasts for the run, and what it spawns belongs to the level. It works on its
/// argument: the level setting still holds the level before.
class BaseSetupLevel : public ISetupLevel {};

/// Steps that run in the order in which they were added.
class SetupSteps final : public ISetupLevel {
 public:
  template <std::derived_from<BaseSetupLevel> Step, class... Args>
  Step& Add(Args&&... args) {
    return static_cast<Step&>(*steps.emplace_back(std::make_unique<Step>(std::forward<Args>(args)...)));
  }

  void Setup(ILevelSave& level) override {
    for (const auto& step : steps) step->Setup(level);
  }
  void Reserve(std::size_t blocks, std::size_t few) override {
    for (const auto& step : steps) step->Reserve(blocks, few);
  }

 private:
  std::vector<std::unique_ptr<BaseSetupLevel>> steps;
};

/// Builds the board from a level's record, and then publishes the record.
class SetupLevel final : public Component {
 public:
  SetupLevel(SetupSteps setups, ILevelSaveGameSetting& levelSaveGameSetting)
      : setups(std::move(setups)), levelSaveGameSetting(levelSaveGameSetting) {}

  void Setup(const std::shared_ptr<ILevelSave>& level) {
    setups.Setup(*level);
    levelSaveGameSetting.SetValue(level);
  }
  void Reserve(std::size_t blocks, std::size_t few) { setups.Reserve(blocks, few); }

 private:
  SetupSteps setups;
  ILevelSaveGameSetting& levelSaveGameSetting;
};

/// The steps of the game's levels.
SetupSteps LevelSteps();

}  // namespace tavrin
