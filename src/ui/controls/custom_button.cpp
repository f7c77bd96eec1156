/*
 * Puts looks on graphics, at once or with a tint over time, and reads theme slots at the moment of
 * use.
 */
#include "ui/controls/custom_button.h"

#include "engine/time/tween.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

void ApplySprite(const UIState& state) {
  // The cast gives null for a graphic that is not an image, and its sprite is then skipped.
  if (auto* image = dynamic_cast<Image*>(state.target); image && state.sprite) image->SetSprite(*state.sprite);
}

Color Resolve(const std::variant<Color, ColorPallet>& color) {
  const auto* slot = std::get_if<ColorPallet>(&color);
  return slot ? ToColor(*slot) : std::get<Color>(color);
}

}  // namespace

void UIState::Apply() const {
  ApplySprite(*this);
  if (color) target->SetColor(Resolve(*color));
}

void UIState::Animate(float duration) const {
  ApplySprite(*this);
  if (color) Tween::Tint(*target, Resolve(*color), duration);
}

// Goes through `Apply`, so a state's `animate` settings have no effect here.
void CustomButton::TransitionTo(const std::vector<UIState>& states) {
  for (const UIState& state : states) state.Apply();
}

}  // namespace tavrin
