/*
 * Shows currency gains under a counter and limits shaking to the screen on view. `MenuCounter`
 * only describes the counter; its callback adds the gain's animator and the label once the objects
 * exist. `amount` is kept by reference, so it must outlive the label.
 */
#include "menu/screens/menu_elements.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "state/application/game_state_manager.h"
#include "ui/kit/displays.h"

namespace tavrin {

void Common::CurrencyLabel::AnimateToCurrentValue() {
  // With 120 stored and 100 shown, "+20" drops out; a loss or no change shows nothing. The gain is
  // measured before the base class takes the label on to the stored value.
  if (const int gain = StoredValue() - CurrentValue(); gain > 0) ShowRewardedAmount(gain);
  tavrin::CurrencyLabel::AnimateToCurrentValue();
}

void Common::CurrencyLabel::ShowRewardedAmount(int amount) {
  if (!rewardAnimator.GetObject().IsActiveInHierarchy()) return;
  rewardAnimator.SetTrigger(AnimatorConstants::Show);
  rewardAmountLabel.SetText(fmt::format("+{}", amount));
}

kit::Piece MenuCounter(CurrencyLabelType type, IGameSetting<int>& amount, std::string plus) {
  const kit::Piece gainText = kit::Headline("", 56).Named("Gain").At(Anchor::Bottom, {24, -36});
  return kit::Counter(kit::IconOf(type), "0", std::move(plus)).With(gainText).Then([type, &amount](Object& object) {
    UIRect& icon = object.FindChild("Icon")->Get<UIRect>();
    TextLabel& gain = object.FindChild("Gain")->Get<TextLabel>();
    gain.SetAlpha(0);
    // The text falls 40 units into place by 0.3, then sinks 20 more, and fades out between 1 and
    // 1.3.
    const Clip drop = Clip()
                          .MoveY(gain.GetRect(), {{0, 40}, {0.3f, 0, Ease::OutBack}, {1.3f, -20}})
                          .Alpha(gain, {{0, 0}, {0.15f, 1}, {1, 1}, {1.3f, 0}});
    auto& animator = gain.GetObject().Add<Animator>(AnimatorController().OneShot(AnimatorConstants::Show, drop));
    const CurrencyLabel::Config config{.label = &object.FindChild("Amount")->Get<TextLabel>(),
                                       .labelType = type,
                                       .currentSetting = &amount,
                                       .iconTransform = &icon};
    object.Add<Common::CurrencyLabel>(config, animator, gain);
  });
}

void MenuUIShake::ShakeUI(const ShakeParam& param) {
  if (myScreen == MenuScreenManager::CurrentScreen()) UIShake::ShakeUI(param);
}

}  // namespace tavrin
