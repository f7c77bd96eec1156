#include "ui/popups/ui_shake.h"

#include "core/signals/view_signals.h"
#include "engine/canvas/ui_rect.h"
#include "state/application/preferences.h"

namespace tavrin {
namespace {

/// Canvas pixels to one unit of a shake's strength.
constexpr float kStrengthScale = 100;

}  // namespace

void UIShake::Init() { Signal::Get<ShakeCameraSignal>().AddListener(this, &UIShake::OnShakeCamera); }

void UIShake::ResetObject() {
  shakeTween.Kill();
  Signal::Get<ShakeCameraSignal>().RemoveListener(this, &UIShake::OnShakeCamera);
}

void UIShake::ShakeUI(const ShakeParam& param) {
  if (!Preferences().screenShakeEnabled.GetValue()) return;
  UIRect& rect = UIRect::Of(GetObject());
  // Begun from the middle of another shake, it would end there, and the object would be out of place for good.
  if (shakeTween.IsActive()) rect.SetAnchoredPosition(restPosition);
  shakeTween.Kill();
  restPosition = rect.AnchoredPosition();
  shakeTween =
      Tween::Shake(PositionOf(rect), param.time, param.strength * kStrengthScale, param.vibrato, param.randomness);
}

}  // namespace tavrin
