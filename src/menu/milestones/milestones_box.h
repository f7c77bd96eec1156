#pragma once

#include <optional>

#include "engine/scene/template.h"
#include "menu/dots/notification_dots.h"
#include "menu/milestones/prize_display.h"
#include "state/milestones/milestone.h"

namespace tavrin {

class Button;
class Image;
class LocalizedText;

/// One milestone on the panel: its texts, its progress, and its prize, which a tap collects once it is finished. Its
/// animator has the bools "Completed" and "Claimed".
class MilestonesBox final : public Component, public virtual IReset {
 public:
  struct Config {
    IntRewardPrizeDisplay* prizeDisplay = nullptr;
    NotificationDotSprite* notificationDotSprite = nullptr;
    LocalizedText* titleLabel = nullptr;
    LocalizedText* subtitleLabel = nullptr;
    TextLabel* progressLabel = nullptr;
    Image* progress = nullptr;
    Button* button = nullptr;
    Animator* animator = nullptr;
  };

  explicit MilestonesBox(const Config& config) : config(config) {}

  /// Starts the milestone following its records. It outlives the box.
  void Init(IntRewardMilestone& shown);
  void ResetObject() override;

  IntRewardMilestone* Milestone() const { return milestone; }
  void UpdateState();
  void UpdateProgress();
  /// Collects a finished milestone's prize. The claim is saved only once the prize has been paid.
  void Clicked();

 private:
  /// Throws for a prize that it does not know how to pay.
  void GiveReward() const;

  Config config;
  IntRewardMilestone* milestone = nullptr;
  std::optional<NotificationDotHandler<NotificationDotTrigger>> notificationDotHandler;
};

Template<MilestonesBox> MilestonesBoxTemplate();

}  // namespace tavrin
