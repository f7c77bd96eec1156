#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/run/event.h"
#include "engine/time/task.h"
#include "ui/kit/piece.h"

namespace tavrin {

class Animator;
class Button;
class CanvasGroup;
class IBadge;
class Image;
class LocalizedText;

/// One badge on the score screen, bright if the last level advanced it.
class AwardButton final : public Component, public virtual IReset {
 public:
  struct Config {
    IBadge* badge = nullptr;
    /// Has the bools "Shown" and "Completed".
    Animator* animator = nullptr;
    Button* button = nullptr;
    std::vector<Image*> icon;
  };

  explicit AwardButton(Config config) : config(std::move(config)) {}

  void Init(bool isCompleted);
  void ResetObject() override;
  void PlayHideAnimation();

  IBadge& Badge() const { return *config.badge; }
  bool Completed() const { return completed; }

  Event<AwardButton&> OnClicked;

 private:
  Config config;
  bool completed = false;
};

/// The badges for levels, for time and for making no mistakes, of which one is pointed at and described.
class AwardsSection final : public Component, public virtual IReset {
 public:
  struct Award {
    AwardButton* button = nullptr;
    CanvasGroup* pointer = nullptr;
    /// Its badge's progress when the level started.
    float oldProgress = 0;
  };

  AwardsSection(std::vector<Award> awards, LocalizedText& awardDescriptionLabel)
      : awards(std::move(awards)), awardDescriptionLabel(awardDescriptionLabel) {}

  /// Before the first level starts.
  void Init();
  void ResetObject() override;
  void PlayHideAwardAnimation();

 private:
  void LevelStarted();
  Task<> UpdateBadges();
  void SelectedAwardChanged(AwardButton& selected);

  std::vector<Award> awards;
  LocalizedText& awardDescriptionLabel;
};

kit::Piece AwardsRow();

}  // namespace tavrin
