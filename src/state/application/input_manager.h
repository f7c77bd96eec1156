#pragma once

#include "core/scenes/singleton.h"
#include "engine/input/finger.h"

namespace tavrin {

/// Where the game's components hear of fingers.
class InputManager final : public Common::Singleton<InputManager> {
 public:
  using FingerEvent = Event<Finger>;

  void ResetObject() override;

  FingerEvent OnFingerDown;
  FingerEvent OnFingerUp;
  FingerEvent OnFingerTap;
  FingerEvent OnFingerHeld;

 private:
  void InitManager() override;
};

}  // namespace tavrin
