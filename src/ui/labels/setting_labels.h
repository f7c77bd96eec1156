#pragma once

#include <string>

#include "core/game/level_identity.h"
#include "ui/labels/base_label.h"

namespace tavrin {

/// What stands around a label's value.
struct Affixes {
  std::string prefix;
  std::string suffix;
};

/// Shows a setting between a prefix and a suffix.
template <class T>
class AffixedSettingLabel : public SettingLabel<T> {
 public:
  AffixedSettingLabel(TextLabel& label, IGameSetting<T>& setting, Affixes affixes = {})
      : SettingLabel<T>(label, setting), affixes(std::move(affixes)) {}

 private:
  virtual std::string ValueText() const = 0;
  void UpdateLabel() final { this->Label().SetText(affixes.prefix + ValueText() + affixes.suffix); }

  Affixes affixes;
};

class IntGameSettingLabel final : public AffixedSettingLabel<int> {
 public:
  using AffixedSettingLabel::AffixedSettingLabel;

 private:
  std::string ValueText() const override { return std::to_string(CurrentValue()); }
};

class StringGameSettingLabel final : public AffixedSettingLabel<std::string> {
 public:
  using AffixedSettingLabel::AffixedSettingLabel;

 private:
  std::string ValueText() const override { return CurrentValue(); }
};

/// Shows the number of the level's pack, counted from 1.
class LevelNumberGameSettingLabel final : public AffixedSettingLabel<LevelInformation> {
 public:
  using AffixedSettingLabel::AffixedSettingLabel;

 private:
  std::string ValueText() const override { return std::to_string(CurrentValue().PackIndex() + 1); }
};

/// Rounds halves to even, and shows no trailing zeros.
class FloatGameSettingLabel final : public AffixedSettingLabel<float> {
 public:
  FloatGameSettingLabel(TextLabel& label, IGameSetting<float>& setting, int digitsAfterDot, Affixes affixes = {})
      : AffixedSettingLabel(label, setting, std::move(affixes)), digitsAfterDot(digitsAfterDot) {}

 private:
  std::string ValueText() const override;

  int digitsAfterDot;
};

/// Shows a setting inside a localized text. The texts must be loaded before `Init`.
class BaseAmountLabel : public SettingLabel<int> {
 public:
  void Init() override;
  void ResetObject() override;

 protected:
  BaseAmountLabel(TextLabel& label, IGameSetting<int>& amount, std::string_view key)
      : SettingLabel(label, amount), key(key) {}

 private:
  void UpdateLabel() override;

  std::string_view key;
};

class CointAmountLabel final : public BaseAmountLabel {
 public:
  CointAmountLabel(TextLabel& label, IGameSetting<int>& amount);
};

class HintAmountLabel final : public BaseAmountLabel {
 public:
  HintAmountLabel(TextLabel& label, IGameSetting<int>& amount);
};

/// A price, which its owner sets.
class CoinCostLabel final : public BaseLabel<int> {
 public:
  using BaseLabel::BaseLabel;

 private:
  void UpdateLabel() override { Label().SetText(std::to_string(CurrentValue())); }
};

}  // namespace tavrin
