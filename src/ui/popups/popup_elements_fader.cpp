/*
 * Brings a popup's elements in by fading and sliding them, each a little later than the one
 * before. `FadeInElements` starts from `HideElements`, which completes a running tween first, so
 * that the positions read afterwards are true places and not points on the way.
 */
#include "ui/popups/popup_elements_fader.h"

#include "engine/canvas/canvas_system.h"

namespace tavrin {

void PopupElementsFader::FadeInElements() {
  HideElements();
  // The places that they slide to may come from a layout.
  CanvasSystem::ForceUpdate();
  tween = Tween::Sequence(this);
  Timing timing(config.fadeInParam.time, config.fadeInParam.ease);
  for (const Handle<CanvasGroup>& group : config.groups) {
    UIRect& rect = group->GetRect();
    const Vector2 place = rect.AnchoredPosition();
    rect.SetAnchoredPosition(place + config.fadeInOffset);
    tween.Join(Tween::Fade(*group, 1, timing)).Join(Tween::Move(rect, place, timing));
    // With a step of 0.08 the third element starts after 0.16 seconds.
    timing.delay += config.delayBetweenElements;
  }
}

void PopupElementsFader::HideElements() {
  KillTween();
  ClearAlphas();
}

void PopupElementsFader::RemoveElement(CanvasGroup& group) {
  const auto found = std::ranges::find(config.groups, Handle<CanvasGroup>(group));
  if (found != config.groups.end()) config.groups.erase(found);
}

void PopupElementsFader::ClearAlphas() {
  // Null handles are dropped first, because the loops here and in `FadeInElements` dereference
  // each one.
  std::erase(config.groups, nullptr);
  for (const Handle<CanvasGroup>& group : config.groups) group->SetAlpha(0);
}

}  // namespace tavrin
