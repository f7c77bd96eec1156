/*
 * Staggers one tween per child, with `Show` and `Hide` differing only in the target they hand to
 * `Move`. Both need `Init` first, as they ask the provider for positions.
 */
#include "ui/effects/delayed_slide.h"

#include "engine/canvas/ui_rect.h"

namespace tavrin {

void DelayedSlideUIAnimationBase::Move(const std::function<Vector2(int)>& getPosition,
                                       std::optional<TweenParamSet> overrideParam, std::optional<float> overrideDelay) {
  const TweenParamSet param = overrideParam.value_or(config.moveParam);
  for (int i = 0; i < GetObject().ChildCount(); ++i) {
    UIRect& item = GetObject().Child(i).Get<UIRect>();
    Tween::KillAll(item);
    // Without an override, item 3 waits 3 * 0.06 = 0.18 seconds by default; an override gives all
    // items the same delay.
    Tween::Move(item, getPosition(i), {param.time, param.ease, overrideDelay.value_or(CalculateDelay(i))});
  }
}

void DelayedSlideUIAnimationBase::Show() {
  Move([this](int index) { return targetProvider->GetShowPosition(index); });
}

void DelayedSlideUIAnimationBase::Hide() {
  Move([this](int index) { return targetProvider->GetShowPosition(index) + config.hideOffset; });
}

}  // namespace tavrin
