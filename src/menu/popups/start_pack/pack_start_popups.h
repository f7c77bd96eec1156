#pragma once

#include "core/game/level_identity.h"
#include "engine/audio/audio_source.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class BoosterButton;
class LocalizedFormatText;
class TextLabel;

/// The looks of a popup that starts a pack. The first four are the difficulties.
enum class PopupState { Bonus, Normal, Hard, VeryHard, FTUE };

/// Presents the latest pack, and starts it behind the transition for one heart.
class BasePackStartPopup : public PopupBase {
 public:
  static constexpr AnimatorParameter ANIM_STATE{"State"};

  struct Config {
    Animator* stateAnimator = nullptr;
    LocalizedFormatText* levelNumberLabel = nullptr;
    Button* playButton = nullptr;
    Button* exitButton = nullptr;
    std::vector<BoosterButton*> boosterButtons;
    AudioSource* closeSound = nullptr;
    TextLabel* allocatedTimeLabel = nullptr;
    /// The real seconds for which the transition stays.
    float loadingDuration = 1;
  };

  BasePackStartPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  /// Drops a start that is pending.
  void ResetObject() override;
  void Show() override;

  static PackDifficulty GetCurrentPackDifficulty();
  virtual PopupState GetCurrentState() const { return static_cast<PopupState>(GetCurrentPackDifficulty()); }
  virtual void Play();
  virtual void ExitClicked() = 0;

 protected:
  Config config;
  Tween waitTween;
};

/// The gate between the town and a pack.
class StartLevelPackPopup final : public BasePackStartPopup {
 public:
  static constexpr int ftuePackIndex = 1;

  using BasePackStartPopup::BasePackStartPopup;

  PopupState GetCurrentState() const override;
  void Play() override;
  void ExitClicked() override;
};

/// Offers a pack that was given up once more. It is opened only while a heart is left.
class TryAgainPopup final : public BasePackStartPopup {
 public:
  using BasePackStartPopup::BasePackStartPopup;

  void ExitClicked() override { LeaveAfterAd(); }

 private:
  Task<> LeaveAfterAd();
};

/// Tells analytics how a new player gets through the start popup.
struct StartLevelPackFtueEvents {
  static void SendFtueStart();
  static void SendFtueEnd();
};

/// Gives the running pack up, and is back in the town after `delay` real seconds.
[[nodiscard]] Tween QuitPackToTown(const Tracked& owner, float delay);

Template<StartLevelPackPopup> StartLevelPackPopupTemplate();
Template<TryAgainPopup> TryAgainPopupTemplate();

}  // namespace tavrin
