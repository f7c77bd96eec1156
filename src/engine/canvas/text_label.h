#pragma once

#include <string>
#include <string_view>

#include "engine/canvas/graphic.h"
#include "engine/text/text_block.h"

namespace tavrin {

/// A text, wrapped and shrunk to fit its rectangle. The alpha of its colour fades its outline and shadow too.
class TextLabel final : public Graphic {
 public:
  explicit TextLabel(std::string_view text = {}, const TextStyle& style = {});

  const std::string& Text() const { return block.Text(); }
  void SetText(std::string_view value);
  TextStyle Style() const;
  void SetStyle(const TextStyle& value);

  /// In code points.
  int CharacterCount() const { return block.CharacterCount(); }
  /// Shows only the first so many, where they stand in the whole text. Negative shows all.
  int VisibleCharacters() const { return block.VisibleCharacters(); }
  void SetVisibleCharacters(int count) { block.SetVisibleCharacters(count); }
  /// The local point after its last character.
  Vector2 EndPosition() const { return block.EndPosition(GetRect().LocalRect()); }

  Vector2 ContentSize(float widthLimit) const override;
  void Draw(DrawList& list, const Rect& rect, float alpha) override;

 private:
  TextBlock block;
};

/// A new child with a text. A side that the placement leaves without a size or a stretch fits the text.
TextLabel& AddText(Object& parent, std::string_view text, const TextStyle& style = {}, Placement placement = {});

}  // namespace tavrin
