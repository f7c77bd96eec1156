#pragma once

#include <functional>

#include "engine/scene/object.h"
#include "engine/time/task.h"
#include "platform/content/content_download.h"

namespace tavrin {
class Animator;
class Button;
class TextLabel;
}  // namespace tavrin

namespace tavrin::LoadingScene {

/// What the internet-error panel says for each cause.
std::string_view InternetErrorText(DownloadFault cause);

/// Tells the player that a download failed, or that this version of the game is too old.
class ErrorPopup final : public Component {
 public:
  struct Config {
    Animator* animator = nullptr;
    Object* internetError = nullptr;
    Object* updateGame = nullptr;
    Button* retryButton = nullptr;
    /// Plays the levels that the game already has.
    Button* playButton = nullptr;
    Button* exitButton = nullptr;
    Button* updateGameButton = nullptr;
    /// What the internet-error panel says: why the data could not be loaded.
    TextLabel* internetErrorText = nullptr;
    /// On the update panel, once its link could not be opened.
    Object* cannotOpenNote = nullptr;
    Button* updateExitButton = nullptr;
  };
  explicit ErrorPopup(Config config) : config(config) {}

  void Init();
  /// The panel names the cause: the connection, damaged data, or the disk. Its play button is shown only with a
  /// callback for it.
  void Show_InternetError(std::function<void()> clickedRetryCallback, DownloadFault cause = DownloadFault::Connection,
                          std::function<void()> clickedPlayCallback = {});
  void Show_UpdateGame();
  void Hide();

 private:
  void Show(const Object& panel);
  void ClickedRetry();
  void ClickedPlay();
  void ClickedExit();
  Task<> ClickedUpdateGame();

  Config config;
  std::function<void()> clickedRetry;
  std::function<void()> clickedPlay;
};

ErrorPopup& AddErrorPopup(Object& canvas);

}  // namespace tavrin::LoadingScene
