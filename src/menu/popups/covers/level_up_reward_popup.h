#pragma once

#include "engine/time/tween.h"
#include "ui/labels/currency_label.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// The frame of a coin reward for a new player level. There is no such reward, so it has no identity and no template.
class LevelUpRewardPopup final : public PopupBase {
 public:
  LevelUpRewardPopup(const PopupParts& parts, CurrencyLabel& currencyLabel, int blastAtFrame = 25)
      : PopupBase(parts), currencyLabel(currencyLabel), blastAtFrame(blastAtFrame) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  void BlastFinished() { Hide(); }

 private:
  void BlastCoins() {}

  CurrencyLabel& currencyLabel;
  int blastAtFrame;
  Tween waitTween;
};

}  // namespace tavrin
