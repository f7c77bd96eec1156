#pragma once

#include "engine/time/tween.h"
#include "state/town/game_areas.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class AudioSource;
class TextRenderer;

/// The sign before a ruin. It shows whether the building can be bought and for how much, and buys it at a tap.
class SignPost final : public Component, public IReset, public IInputReciever {
 public:
  enum class State { Completed, CanBuild, InsufficientStars, Locked };

  struct Config {
    Object* lockedPost = nullptr;
    Object* disabledPost = nullptr;
    Object* enabledPost = nullptr;
    std::vector<TextRenderer*> costLabel;
    /// Heard when a tap opens a popup or buys.
    AudioSource* tapSound = nullptr;
  };

  explicit SignPost(Config config) : config(std::move(config)) {}

  void Init(const AreaData& data, const Goal& shown);
  void ResetObject() override;

  State CurrentState() const { return currentState; }
  void OnFingerDown(const Finger& finger) override;

 private:
  /// A cost that is changed remotely is not announced.
  void OnUpdate() override;
  State CalculateState() const;
  void UpdateState();
  void Buy(int cost);

  Config config;
  const AreaData* areaData = nullptr;
  const Goal* goal = nullptr;
  State currentState = State::Locked;
  int shownCost = 0;
  Tween waitTween;
};

}  // namespace tavrin
