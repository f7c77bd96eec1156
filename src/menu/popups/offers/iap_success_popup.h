#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Shows what a purchase or an advertisement has just granted. The coin counters wait for its coins to reach them.
class IAPSuccessPopup final : public PopupBase {
 public:
  struct Config {
    Button* continueButton = nullptr;
    Object* coinRewardObject = nullptr;
    TextLabel* coinRewardLabel = nullptr;
    Object* hintRewardObject = nullptr;
    TextLabel* hintRewardLabel = nullptr;
    /// The coins fly to it.
    Object* forceFieldTransform = nullptr;
  };

  IAPSuccessPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;
  void Hide() override;

  /// Lets the coin counters count up.
  void UpdateCoinUI();

 private:
  void UpdateRewardUI();
  void SetCoinLabelToOldValue(int amount);

  Config config;
};

Template<IAPSuccessPopup> IAPSuccessPopupTemplate();

}  // namespace tavrin
