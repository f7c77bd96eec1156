#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/game/colors.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "core/settings/bool_mask.h"
#include "engine/scene/template.h"
#include "menu/dots/notification_dots.h"
#include "state/themes/theme.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

class Button;
class CanvasGroup;
class Image;
class Toggle;

/// One theme in a grid: its preview, a lock while the player lacks it, a switch that is on while it is worn, and a dot
/// while it is new.
class BaseThemeButton : public Component, public virtual IReset {
 public:
  struct Config {
    Button* button = nullptr;
    Image* previewImage = nullptr;
    Toggle* toggle = nullptr;
    BoolMaskGameSetting* unlockMask = nullptr;
    BoolMaskGameSetting* newUnlockedMask = nullptr;
    CanvasGroup* lockIconGroup = nullptr;
    CanvasGroup* toggleGroup = nullptr;
    NotificationDotSprite* notificationDotSprite = nullptr;
  };

  virtual bool IsSelected() const = 0;
  virtual std::string NotificationID() const = 0;
  void ResetObject() override;
  virtual void OnClick() = 0;
  virtual void UpdateToggle();
  virtual void UpdateState();
  void NewThemeUnlocked(const BoolMask& mask);
  /// Clears its own mark of being new, without a word to the mask's listeners.
  void ResetNotificationTrigger();

  int Index() const { return index; }
  bool IsUnlocked() const;
  NotificationDotTrigger* MyTrigger() const { return dot ? dot->MyTrigger() : nullptr; }

 protected:
  explicit BaseThemeButton(const Config& config) : config(config) {}

  void Init(int themeIndex, Sprite previewSprite);
  const Config& Parts() const { return config; }

 private:
  Config config;
  std::optional<NotificationDotHandler<NotificationDotTrigger>> dot;
  int index = -1;
};

class ColorThemeButton final : public BaseThemeButton {
 public:
  /// The four ribbons and the ground of the theme, drawn around its preview.
  struct Swatches {
    Image* ground = nullptr;
    std::vector<Image*> ribbons;
  };

  ColorThemeButton(const Config& config, Swatches swatches) : BaseThemeButton(config), swatches(std::move(swatches)) {}

  void Init(int themeIndex, const ColorThemeConfig& theme);
  bool IsSelected() const override;
  std::string NotificationID() const override;
  void OnClick() override;

  const ColorThemeConfig* ColorTheme() const { return colorTheme; }

 private:
  Swatches swatches;
  const ColorThemeConfig* colorTheme = nullptr;
};

class PatternThemeButton final : public BaseThemeButton {
 public:
  struct Background {
    SetUIColorFromPallet* backgroundColorSetter = nullptr;
    ColorPallet selectedColor = ColorPallet::UI_Gold;
    ColorPallet unselectedColor = ColorPallet::UI_LightestGrey;
  };

  PatternThemeButton(const Config& config, const Background& background)
      : BaseThemeButton(config), background(background) {}

  void Init(int themeIndex, const PatternThemeConfig& theme);
  bool IsSelected() const override;
  std::string NotificationID() const override;
  void OnClick() override;
  void UpdateToggle() override;

  const PatternThemeConfig* PatternTheme() const { return patternTheme; }

 private:
  void PaintBackground() const;

  Background background;
  const PatternThemeConfig* patternTheme = nullptr;
};

/// What fills a grid that has too few themes to look like one.
class EmptyThemeCell final : public Component {};

/// Each keeps to the masks of its kind.
Template<ColorThemeButton> ColorThemeButtonTemplate();
Template<PatternThemeButton> PatternThemeButtonTemplate();
Template<EmptyThemeCell> EmptyThemeCellTemplate();

}  // namespace tavrin
