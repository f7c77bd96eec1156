#pragma once

#include <functional>

#include "engine/canvas/text_label.h"
#include "engine/time/tween.h"
#include "ui/kit/texts.h"

namespace tavrin {
class Animator;
class Button;
}  // namespace tavrin

namespace tavrin::LoadingScene {

/// The splash's bar, the line of text under it, and under that, while a download is slow, the way to play offline.
class ProgressBar final : public Component {
 public:
  struct Config {
    std::vector<Image*> loadingBar;
    std::vector<TextLabel*> messageLabels;
    /// Raises the bar to make room for the button, and brings the button in.
    Animator* offerAnimator = nullptr;
    Button* playOfflineButton = nullptr;
  };
  explicit ProgressBar(Config config) : config(std::move(config)) {}

  void Init();
  /// Fills it to `progress` at once, within 0..1.
  void SetProgress(float progress);
  /// Fills it from where it stands to `progress`, within 0..1.
  void AnimateProgress(float progress);
  void SetMessage(std::string_view message);

  /// Shows the button that plays offline, which runs `clicked`.
  void OfferPlayOffline(std::function<void()> clicked);
  void WithdrawOffer();

 private:
  Config config;
  Tween progressTween;
  std::function<void()> clickedPlayOffline;
};

ProgressBar& AddProgressBar(Object& parent);

/// White with a dark green edge, to stand out on the splash's meadow.
TextStyle MeadowText(Font font, float size);

/// The English text of `key`: the player's language is in the saves, which are not loaded before the game's scenes.
kit::Words StartUpWords(std::string_view key);

}  // namespace tavrin::LoadingScene
