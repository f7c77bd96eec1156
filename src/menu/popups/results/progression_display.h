#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/time/tween.h"
#include "ui/kit/piece.h"
#include "ui/labels/setting_labels.h"

namespace tavrin {

class Image;
class TextLabel;

/// The player's level, and a bar of the experience towards the next that grows from where the last level began.
class ProgressionDisplay final : public Component, public virtual IReset {
 public:
  struct Config {
    Image* oldXPBar = nullptr;
    Image* currentXPBar = nullptr;
    Image* adsXPBar = nullptr;
    TextLabel* xpLabel = nullptr;
    IntGameSettingLabel* playerLevelLabel = nullptr;
  };

  explicit ProgressionDisplay(const Config& config) : config(config) {}

  /// Before the first level starts.
  void Init();
  void ResetObject() override;

  /// After a new player level it is a full bar.
  int XP() const;

  void Show();
  /// Without the trophy's share, and then with it.
  void AnimateCurrentXP();
  void AnimateExtraXP() { AnimateTo(XP()); }
  void TurnOnAdsXP();

 private:
  void StoreXPInfo();
  void AnimateTo(int xp);
  void Write(int xp);

  Config config;
  Tween tween;
  int oldXP = 0;
  int oldPlayerLevel = 0;
  int shownXP = 0;
};

/// A wide row. Part "Level" is the sign with the player's level.
kit::Piece ProgressionRow();

}  // namespace tavrin
