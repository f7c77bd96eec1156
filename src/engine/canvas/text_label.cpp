/*
 * Shows a text block as a graphic: the setters hand values to the block and report changed
 * content, so that layouts can measure it again.
 */
#include "engine/canvas/text_label.h"

namespace tavrin {

TextLabel::TextLabel(std::string_view text, const TextStyle& style) : block(text, style) { SetColor(style.color); }

void TextLabel::SetText(std::string_view value) {
  if (value == block.Text()) return;
  block.SetText(value);
  InvalidateContent();
}

TextStyle TextLabel::Style() const {
  TextStyle style = block.Style();
  // The graphic holds the current colour; Draw leaves an opaque one in the block.
  style.color = GetColor();
  return style;
}

void TextLabel::SetStyle(const TextStyle& value) {
  block.SetStyle(value);
  SetColor(value.color);
  InvalidateContent();
}

// The block takes 0 for an unlimited width. A preferred width of 40 comes out as 41.
Vector2 TextLabel::ContentSize(float widthLimit) const {
  // Whole pixels, so that rounding in a layout never makes the box a hair too small.
  return glm::ceil(block.PreferredSize(widthLimit == UIRect::kUnlimited ? 0 : widthLimit) + 0.01f);
}

void TextLabel::Draw(DrawList& list, const Rect& rect, float alpha) {
  const float opacity = Faded(alpha).a;
  if (opacity <= 0) return;
  // Drawn opaque and faded by the tint instead, which reaches the outline and shadow as well.
  block.SetColor(GetColor().WithAlpha(1));
  block.Draw(list, rect, Color::White().WithAlpha(opacity));
}

TextLabel& AddText(Object& parent, std::string_view text, const TextStyle& style, Placement placement) {
  const auto isOpen = [&](int axis) {
    return placement.size[axis] == 0 && placement.anchorMin[axis] == placement.anchorMax[axis];
  };
  // An explicit fit is kept. A size of {300, 0} at a single anchor fits only the height, so the
  // text wraps at 300.
  if (placement.fit == Fit::None && isOpen(0)) placement.fit = isOpen(1) ? Fit::Both : Fit::Width;
  if (placement.fit == Fit::None && isOpen(1)) placement.fit = Fit::Height;
  return AddRect(parent, "Text", placement).GetObject().Add<TextLabel>(text, style);
}

}  // namespace tavrin
