#pragma once

#include "engine/canvas/text_label.h"
#include "engine/time/tween.h"

namespace tavrin::LoadingScene {

/// The splash's bar and the line of text under it.
class ProgressBar final : public Component {
 public:
  struct Config {
    std::vector<Image*> loadingBar;
    std::vector<TextLabel*> messageLabels;
  };
  explicit ProgressBar(Config config) : config(std::move(config)) {}

  void Init();
  /// Fills it to `progress` at once, within 0..1.
  void SetProgress(float progress);
  /// Fills it from where it stands to `progress`, within 0..1.
  void AnimateProgress(float progress);
  void SetMessage(std::string_view message);

 private:
  Config config;
  Tween progressTween;
};

ProgressBar& AddProgressBar(Object& parent);

/// White with a dark green edge, to stand out on the splash's meadow.
TextStyle MeadowText(Font font, float size);

}  // namespace tavrin::LoadingScene
