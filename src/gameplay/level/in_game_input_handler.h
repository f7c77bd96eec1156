#pragma once

#include "core/data/enum_names.h"
#include "core/game/object_layers.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "gameplay/level/input_receiver.h"

namespace tavrin {

enum class InputBlocker {
  None = 0,
  LevelStartAnimation = 1,
  LevelCompleted = 2,
  Tutorial = 4,
  GameScreenTransition = 8,
  LevelPackFailed = 16,
};
TAVRIN_FLAG_OPERATORS(InputBlocker)

/// The reasons why the board takes no input now. It follows the signals of one level, from `Init` to the level's reset.
class InputBlockerHandler final : public Tracked, public IReset {
 public:
  using Blocker = InputBlocker;

  void Init();
  void ResetObject() override;

  Blocker Blockers() const { return blockers; }
  bool AcceptInput() const { return blockers == Blocker::None; }
  void BlockInput(Blocker flag) { blockers = blockers | flag; }
  void UnblockInput(Blocker flag) { blockers = blockers & ~flag; }

 private:
  Blocker blockers = Blocker::None;
};

/// Hands each finger that comes down on the board to one `IInputReceiver`, which follows it from there.
class InGameInputHandler final : public Component, public virtual IReset {
 public:
  struct Config {
    /// In cells. It adds to the size of every target.
    float tapRadius = 0.5f;
    LayerMask mask = MaskOf(ObjectLayer::BoardTap);
  };

  explicit InGameInputHandler(Config config) : config(config) {}

  void Init();
  void ResetObject() override;
  void OnFingerDown(const Finger& finger);

  bool AcceptInput() const { return inputBlockers.AcceptInput(); }
  bool Active() const { return AcceptInput(); }
  int Priority() const { return 0; }

  void AddLayer(LayerMask layers) { config.mask |= layers; }
  void RemoveLayer(LayerMask layers) { config.mask &= ~layers; }

 private:
  Config config;
  InputBlockerHandler inputBlockers;
};

}  // namespace tavrin
