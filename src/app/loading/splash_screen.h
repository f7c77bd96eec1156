#pragma once

#include "engine/scene/object.h"

namespace tavrin {
class Animator;
class Button;
}  // namespace tavrin

namespace tavrin::LoadingScene {

/// The title picture, which covers the game while its scenes load and until the player taps.
class SplashScreen final : public Component {
 public:
  struct Config {
    Animator* animator = nullptr;
    Button* tapButton = nullptr;
  };
  explicit SplashScreen(Config config) : config(config) {}

  void Init();
  Routine Show();
  /// Sets the game's scenes up, waits for the tap, and closes.
  Routine LoadLevels();
  void AnimateLoadingBar(float percent);

 private:
  Config config;
  bool tapButtonPressed = false;
};

/// With the progress bar inside it. Until it is shown it is the plain ground of the logos.
SplashScreen& AddSplashScreen(Object& canvas);

}  // namespace tavrin::LoadingScene
