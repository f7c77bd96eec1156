#pragma once

#include <optional>

#include "core/game/challenges.h"
#include "core/game/game_state.h"
#include "engine/time/tween.h"
#include "menu/dots/notification_dots.h"
#include "menu/milestones/prize_display.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {

class Button;
class LocalizedFormatText;

/// One challenge, of a mode and a difficulty, on the challenges panel: locked until a player level, with its prize.
/// Its animator has the bools "Completed" and "Unlocked". A challenge that is completed elsewhere keeps its old look
/// until the awards screen is on view, so that the player sees it change.
class TimedChallengeButton final : public Component, public virtual IReset {
 public:
  struct Config {
    TimedChallengeMode mode = TimedChallengeMode::None;
    ChallengeDifficulty difficulty = ChallengeDifficulty::None;
    IntGameReward prize;
    /// The player level from which the challenge can be played.
    int unlockLevel = 1;
    IntRewardPrizeDisplay* prizeDisplay = nullptr;
    LocalizedFormatText* unlockedAtLabel = nullptr;
    NotificationDotSprite* notificationDotSprite = nullptr;
    Button* button = nullptr;
    Animator* animator = nullptr;
  };

  explicit TimedChallengeButton(const Config& config);

  TimedChallengeMode ChallengeMode() const { return config.mode; }
  ChallengeDifficulty ChallengeDifficulty() const { return config.difficulty; }
  bool IsUnlocked() const { return isUnlocked; }
  bool AutoUpdateState() const { return autoUpdateState; }
  const NotificationDotHandler<NotificationDotTrigger>* DotHandler() const {
    return notificationHandler ? &*notificationHandler : nullptr;
  }

  void Init();
  void ResetObject() override;

  void PlayerLevelChanged(int level);
  void UpdateState();
  void ChallengeCompleted(TimedChallengeMode mode, tavrin::ChallengeDifficulty difficulty);
  void OnTransition(MenuScreen from, MenuScreen to);
  /// Playing a challenge is not part of the game yet: an unlocked one reports that a frame later.
  void Clicked();

 private:
  Routine StartChallenge();

  Config config;
  UnlockableItemsList unlockableList;
  static constexpr UnlockableItem unlockableItem = UnlockableItem::ChallengeMenu;
  std::optional<NotificationDotHandler<NotificationDotTrigger>> notificationHandler;
  Tween waitTween;
  bool isUnlocked = false;
  bool autoUpdateState = true;
};

/// The button of one challenge, named after its mode and difficulty, for a tile 440 x 200.
kit::Piece TimedChallenge(TimedChallengeMode mode, ChallengeDifficulty difficulty, int prize, int unlockLevel);

}  // namespace tavrin
