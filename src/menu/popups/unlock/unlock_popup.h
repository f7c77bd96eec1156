#pragma once

#include <string>
#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class CanvasGroup;
class CurrencyLabel;
class Image;
class PopupElementsFader;
class TextLabel;
class UnlockPopupUI;

/// What the popup's buttons have in common: a group to fade, and a click.
class BaseUnlockPopupButton : public Component, public virtual IReset {
 public:
  struct Config {
    CanvasGroup* canvasGroup = nullptr;
    Button* button = nullptr;
  };

  virtual void Init(UnlockPopupUI& unlockPopup);
  void ResetObject() override;
  virtual void Clicked() = 0;

  CanvasGroup& GetCanvasGroup() const { return *config.canvasGroup; }

 protected:
  explicit BaseUnlockPopupButton(const Config& config) : config(config) {}

  UnlockPopupUI* Parent() const { return parent; }

 private:
  Config config;
  UnlockPopupUI* parent = nullptr;
};

/// Closes the popup. Going on from there to another level is not part of the game: the click ends in an error.
class NextLevelButton : public BaseUnlockPopupButton {
 public:
  explicit NextLevelButton(const Config& config) : BaseUnlockPopupButton(config) {}

  bool Interactable() const;
  /// Shows it and lets it take touches, or hides it and lets them through.
  void SetInteractable(bool value);
  void Clicked() override;
};

/// The same, for a button that names a menu screen to go to.
class TransitionButton final : public NextLevelButton {
 public:
  struct Target {
    MenuScreen transitionTo{};
    bool autoScrollToChild = false;
    int scrollToChildIndex = 0;
  };

  TransitionButton(const Config& config, const Target& target) : NextLevelButton(config), target(target) {}

  const Target& GetTarget() const { return target; }

 private:
  Target target;
};

/// A button of the popup that leads to a menu screen, with that label.
Template<BaseUnlockPopupButton> TransitionButtonTemplate(std::string_view labelKey, TransitionButton::Target target);

/// One announcement: what reaching a pack unlocks.
struct UnlockPopupData {
  /// The pack, counted from 0, that it is shown for.
  int playerLevel = 0;
  Sprite icon;
  /// Shown as they stand.
  std::string title;
  std::string subtitle;
  bool tapToExitEnabled = true;
  std::vector<Template<BaseUnlockPopupButton>> buttons;
};

struct UnlockPopupDataFilesList {
  /// The first for that pack, or null.
  const UnlockPopupData* TryGetDataFor(int playerLevel) const;
  bool HasDataFor(int playerLevel) const { return TryGetDataFor(playerLevel) != nullptr; }

  std::vector<UnlockPopupData> popupData;
};

namespace UnlockPopup {

/// A counter that fades in over the popup.
class CurrencyBlastEffect final : public Component, public virtual IReset {
 public:
  CurrencyBlastEffect(CanvasGroup& canvasGroup, CurrencyLabel& currencyLabel,
                      TweenParamSet fadeInParam = {0.3f, Ease::OutCubic})
      : canvasGroup(canvasGroup), currencyLabel(currencyLabel), fadeInParam(fadeInParam) {}

  void Init();
  void ResetObject() override;
  void Hide();
  void Show();

 private:
  CanvasGroup& canvasGroup;
  CurrencyLabel& currencyLabel;
  TweenParamSet fadeInParam;
};

}  // namespace UnlockPopup

/// Tells what the player's progress has just unlocked: the announcement for the latest pack, with its buttons.
class UnlockPopupUI final : public PopupBase {
 public:
  struct Config {
    UnlockPopupDataFilesList dataFile;
    Image* iconImage = nullptr;
    TextLabel* titleLabel = nullptr;
    TextLabel* subtitleLabel = nullptr;
    NextLevelButton* tapToExitButton = nullptr;
    Object* buttonsParent = nullptr;
    PopupElementsFader* elementFader = nullptr;
    UnlockPopup::CurrencyBlastEffect* coinBlastEffect = nullptr;
    /// Of the second currency, the stars.
    UnlockPopup::CurrencyBlastEffect* gemBlastEffect = nullptr;
    int currencyBlastAtFrame = 20;
  };

  UnlockPopupUI(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void ResetButtons();
  void ConfigureUsingData(const UnlockPopupData& data);
  void ConfigureBlastEffect();

  const std::vector<BaseUnlockPopupButton*>& Buttons() const { return buttonList; }

 private:
  Config config;
  std::vector<BaseUnlockPopupButton*> buttonList;
};

/// It has no identity of its own, and nothing opens it yet: whoever gives it one chooses the announcements.
Template<UnlockPopupUI> UnlockPopupUITemplate(PopupScreen id, UnlockPopupDataFilesList data);

}  // namespace tavrin
