#pragma once

#include <string>
#include <vector>

#include "core/game/level_identity.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/illustrations/lessons.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class AudioSource;
class Button;
class LocalizedText;

/// A mechanic's lesson, and the level where that mechanic first appears.
struct TutorialAnimationData {
  Lesson lesson{};
  int packIndex = 0;
  int levelIndex = 0;

  /// From `tuning/first_appearances.json`.
  static std::vector<TutorialAnimationData> LoadAll();
};

/// A lesson's picture, which stands still until it is started.
class TutorialAnimation final : public Component {
 public:
  explicit TutorialAnimation(LessonPicture& picture) : picture(picture) {}

  void Init(Lesson lesson);
  void StartAnimation() { picture.SetPlaying(true); }

 private:
  LessonPicture& picture;
};

/// Opens by itself at the start of a level that brings a new mechanic, and pauses the game while it teaches it.
class TutorialPopup final : public PopupBase {
 public:
  struct Config {
    LocalizedText* titleLabel = nullptr;
    LocalizedText* descriptionLabel = nullptr;
    TutorialAnimation* animation = nullptr;
    Button* closeButton = nullptr;
    /// Has the bool "Shown".
    Animator* closeButtonAnimator = nullptr;
    AudioSource* closeSound = nullptr;
    /// Of two for one level the first counts.
    std::vector<TutorialAnimationData> animationData;
  };

  TutorialPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  const TutorialAnimationData& CurrentAnimationData() const { return currentAnimationData; }

 private:
  void LevelStarted(const LevelInformation& level);
  void ShowComplete();
  void ExitClicked();
  std::string GetCurrentAnimationFtueID() const;

  Config config;
  TutorialAnimationData currentAnimationData;
  Tween waitTween;
};

Template<TutorialPopup> TutorialPopupTemplate();

}  // namespace tavrin
