/*
 * Keeps how a control looks and feels in step with its state. `ButtonFeel` listens to the button
 * on its object, hands each state to an optional `Paint` and squashes a separate face object.
 * `Paint` builds the sprite id from family, tone and state, then restyles the labels and glyphs
 * below its surface to match. `ShrinkToFit` works apart from these and checks its scale at every
 * late update.
 */
#include "ui/kit/faces.h"

#include "engine/canvas/text_label.h"

namespace tavrin::kit {

void Paint::SetTone(Tone value) {
  config.tone = value;
  Repaint();
}

void Paint::SetState(Button::State value) {
  state = value;
  Repaint();
}

void Paint::Repaint() const {
  // `config.tone` is left alone, so the button gets its own colour back once it is enabled again.
  const Tone tone = state == Button::State::Disabled ? Tone::Grey : config.tone;
  const std::string id = config.family + std::string(ToneName(tone));
  const std::string pressedId = id + "_pressed";
  // A green surface of family "x_" shows "x_green_pressed" while held, or stays on "x_green" where
  // no such sprite exists.
  config.surface->SetSprite(state == Button::State::Pressed && Sprite::Exists(pressedId) ? pressedId : id);

  const Object& surface = config.surface->GetObject();
  surface.ForEachInChildren<TextLabel>([&](TextLabel& label) {
    // A label that lies in a nested `Paint` belongs to that one and is skipped here.
    if (label.GetObject().FindInParents<Paint>() == this) label.SetStyle(LabelStyle(label.Style().size, tone));
  });
  surface.ForEachInChildren<Image>([&](Image& image) {
    if (image.GetSprite().Id().starts_with("ui/glyph/")) image.SetColor(tone == Tone::Cream ? kInk : Color::White());
  });
}

void ButtonFeel::OnCreated() {
  Button& button = GetObject().Get<Button>();
  button.OnStateChanged().AddListener(this, &ButtonFeel::Follow);
  button.OnClick().AddListener(this, [this] { PlayUiSound(sound); });
  // The listener hears only changes, so a button that is already disabled has to be painted here.
  if (config.paint) config.paint->SetState(button.GetState());

  UIRect& rect = button.GetRect();
  const float side = std::min(rect.SizeDelta().x, rect.SizeDelta().y);
  // A side of 80 gets a margin of (112 - 80) / 2 = 16 all round. A larger margin set before is
  // kept.
  if (side > 0) rect.SetTouchMargin(std::max(rect.TouchMargin(), (kSmallestTarget - side) / 2));
}

void ButtonFeel::OnDisabled() {
  // Without this the face could be switched off half squashed and come back that way.
  tween.Kill();
  config.face->SetLocalScale(1);
}

void ButtonFeel::Follow(Button::State state) {
  if (config.paint) config.paint->SetState(state);
  // The paint follows even on an inactive object, but no tween is started there.
  if (!IsActiveAndEnabled()) return;
  tween.Kill();
  // It narrows by a third of what it loses in height: a squash of 0.08 gives about 0.973 by 0.92.
  const Vector2 squashed(1 - config.squash / 3, 1 - config.squash);
  tween = state == Button::State::Pressed ? Tween::Scale(*config.face, squashed, {0.06f, Ease::OutQuad})
                                          : Tween::Scale(*config.face, 1.0f, {0.45f, Ease::OutElastic});
  tween.SetRealTime();
}

void ShrinkToFit::OnLateUpdate() {
  // The margin counts on both sides. In a parent of 900 by 1200, content of 1000 by 1100 with a
  // margin of 40 gives 900 / 1080 = 0.83 and 1200 / 1180 = 1.02, so the scale is 0.83.
  const Vector2 room = GetRect().ParentRect()->Size() / (content.Size() + 2.0f * margin);
  const float scale = std::min({1.0f, room.x, room.y});
  // A parent without a size would give 0 and make the object vanish, so the old scale stays.
  if (scale > 0 && scale != GetObject().LocalScale().x) GetObject().SetLocalScale(scale);
}

}  // namespace tavrin::kit
