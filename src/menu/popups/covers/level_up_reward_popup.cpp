/*
 * Schedules a delayed call at each Show and kills it on reset, along with the label's own reset.
 */
#include "menu/popups/covers/level_up_reward_popup.h"

#include "core/animation/animation_settings.h"

namespace tavrin {

void LevelUpRewardPopup::Init() {
  PopupBase::Init();
  currencyLabel.Init();
  currencyLabel.SetAutoUpdate(false);
}

void LevelUpRewardPopup::ResetObject() {
  PopupBase::ResetObject();
  currencyLabel.ResetObject();
  waitTween.Kill();
}

void LevelUpRewardPopup::Show() {
  PopupBase::Show();
  // Counts frames at 60 a second: the default 25 gives 25/60, about 0.42 seconds.
  waitTween = Tween::DelayedCall(this, static_cast<float>(blastAtFrame) * AnimationConstants::_1_BY_60,
                                 [this] { BlastCoins(); });
}

}  // namespace tavrin
