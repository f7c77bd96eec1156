#pragma once

#include <array>
#include <string_view>

#include "core/animation/tween_param_set.h"
#include "core/events/game_event.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "menu/scene/init_list.h"
#include "ui/localization/keys.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class LocalizedFormatText;
class LocalizedText;
class TextLabel;

/// The pack's stars, and then those of the chest on top.
class StarLabel final : public Component {
 public:
  explicit StarLabel(TextLabel& label) : label(label) {}

  static int RewardValue();
  void Show() { Write(RewardValue()); }
  /// Counts up, one star at a time.
  Tween PlayRewardAnimation(int count);

 private:
  void Write(int stars);

  TextLabel& label;
  TweenParamSet rewardTweenParam{0.08f, 0.06f};
};

class CongratsLabel final : public Component {
 public:
  static constexpr std::array PossbileTexts{Keys::Popup_ScoreScreen_Congrats_1, Keys::Popup_ScoreScreen_Congrats_2,
                                            Keys::Popup_ScoreScreen_Congrats_3, Keys::Popup_ScoreScreen_Congrats_4,
                                            Keys::Popup_ScoreScreen_Congrats_5, Keys::Popup_ScoreScreen_Congrats_6};

  explicit CongratsLabel(LocalizedText& label) : label(label) {}

  void SetRandom();

 private:
  LocalizedText& label;
};

/// Leads from the score screen to the town, past an advertisement if one is due.
class ContinueButton final : public Component, public virtual IReset {
 public:
  explicit ContinueButton(Button& button, float delayToMainMenu = 1)
      : button(button), delayToMainMenu(delayToMainMenu) {}

  void Init(PopupBase& parent);
  void ResetObject() override;
  /// Whether the button can be pressed.
  void SetEnabled(bool value);

 private:
  Task<> BackToMainMenu();

  Button& button;
  PopupBase* parentPopup = nullptr;
  float delayToMainMenu;
  Tween waitTween;
};

/// Closes a pack whose rewards are already paid. Its opening animation calls on its parts one after the other.
class ScoreScreenPopup final : public PopupBase {
 public:
  static constexpr AnimatorParameter ANIM_BONUS{"Bonus"};

  struct Config {
    CongratsLabel* congratsLabel = nullptr;
    StarLabel* starLabel = nullptr;
    TextLabel* coinLabel = nullptr;
    ContinueButton* continueButton = nullptr;
    Button* skipButton = nullptr;
    LocalizedFormatText* levelNumberLabel = nullptr;
    /// Has the bool "Show".
    Animator* starAnimator = nullptr;
    /// Those that note how things stood before a pack, and so are started with the popup.
    InitList sections;
    /// From the chest's opening until its stars are counted.
    float chestRewardInitialDelay = 0.7f;
  };

  ScoreScreenPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  void PlayStarMoveAnimation();
  void ShowAnimationFinished() {}

  GameEvent starAnimationEvent;

 private:
  void SkipShowAnimation();
  void StarChestOpened();

  Config config;
  Tween chestRewardTween;
};

Template<ScoreScreenPopup> ScoreScreenPopupTemplate();

}  // namespace tavrin
