/*
 * Turns words into label components and wraps them in pieces, with one shared function behind the
 * ready-made styles. Keys also get a component that knows the key, while plain text is only a
 * label.
 */
#include "ui/kit/texts.h"

namespace tavrin::kit {

void Words::AddTo(Object& object, const TextStyle& style) const {
  const std::string text = kind == Kind::Key ? BuiltInText(value) : value;
  if (kind != Kind::Key) {
    object.Add<TextLabel>(text, style);
  } else if (text.find("{0") != std::string::npos) {
    // The label starts empty, so that a raw "{0}" is not shown before a value is filled in.
    object.Add<LocalizedFormatText>(object.Add<TextLabel>("", style), value);
  } else {
    object.Add<LocalizedText>(object.Add<TextLabel>(text, style), value);
  }
}

Piece Text(const Words& words, const TextStyle& style) {
  // `Words("")` is not empty in this sense: it still gives a label that code can fill.
  if (!words) return {};
  return {"Text", {}, [words, style](Object& object) { words.AddTo(object, style); }};
}

Piece Heading(const Words& words, float size) { return Text(words, HeadingStyle(size)); }

Piece Body(const Words& words, float size) { return Text(words, BodyStyle(size)); }

Piece Caption(const Words& words) { return Text(words, BodyStyle(40, kQuietInk)); }

Piece Number(const Words& words, float size) { return Text(words, LabelStyle(size, Tone::Cream)); }

Piece Headline(const Words& words, float size) { return Text(words, HeadlineStyle(size)); }

}  // namespace tavrin::kit
