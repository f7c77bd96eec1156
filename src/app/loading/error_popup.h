#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/time/task.h"

namespace tavrin {
class Animator;
class Button;
}  // namespace tavrin

namespace tavrin::LoadingScene {

/// Tells the player that a download failed, or that this version of the game is too old.
class ErrorPopup final : public Component {
 public:
  struct Config {
    Animator* animator = nullptr;
    Object* internetError = nullptr;
    Object* updateGame = nullptr;
    Button* retryButton = nullptr;
    Button* exitButton = nullptr;
    Button* updateGameButton = nullptr;
    /// On the update panel, once its link could not be opened.
    Object* cannotOpenNote = nullptr;
    Button* updateExitButton = nullptr;
  };
  explicit ErrorPopup(Config config) : config(config) {}

  void Init();
  void Show_InternetError(std::function<void()> clickedRetryCallback);
  void Show_UpdateGame();
  void Hide();

 private:
  void Show(const Object& panel);
  void ClickedRetry();
  void ClickedExit();
  Task<> ClickedUpdateGame();

  Config config;
  std::function<void()> clickedRetry;
};

ErrorPopup& AddErrorPopup(Object& canvas);

}  // namespace tavrin::LoadingScene
