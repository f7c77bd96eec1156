#pragma once

#include "core/animation/tween_param_set.h"
#include "core/game/resources.h"
#include "engine/time/tween.h"
#include "ui/labels/base_label.h"

namespace tavrin {

/// Counts towards the stored amount of a currency. The three currency-label signals let an animation pin its number,
/// hold it back and release it.
class CurrencyLabel : public BaseLabel<int>, public virtual IReset {
 public:
  struct Config {
    TextLabel* label = nullptr;
    CurrencyLabelType labelType = CurrencyLabelType::Coins;
    IGameSetting<int>* currentSetting = nullptr;
    UIRect* iconTransform = nullptr;
    TweenParamSet animationParam{0.6f, Ease::OutQuad};
  };

  explicit CurrencyLabel(const Config& config) : BaseLabel(*config.label), config(config) {}

  virtual void Init();
  void ResetObject() override;

  /// Whether a change of the amount starts a count. Turning it on starts one.
  void SetAutoUpdate(bool on);
  virtual void AnimateToCurrentValue() { AnimateToValue(StoredValue()); }
  /// From the number that it shows.
  void AnimateToValue(int target);

  UIRect& IconTransfrom() const { return *config.iconTransform; }
  /// The anchored position that puts `other` on the icon.
  Vector2 IconAnchoredPosition(const UIRect& other) const;

 protected:
  int StoredValue() const { return config.currentSetting->GetValue(); }
  void UpdateLabel() override;

 private:
  void CurrencyChanged();
  void SetValue(CurrencyLabelType type, int value);
  void ForceUpdate(CurrencyLabelType type);
  void OnSetAutoUpdate(CurrencyLabelType type, bool on);

  Config config;
  Tween animationTween;
  bool autoUpdate = true;
};

/// The same, inside a popup.
class PopupCurrencyLabel final : public CurrencyLabel {
 public:
  using CurrencyLabel::CurrencyLabel;
};

}  // namespace tavrin
