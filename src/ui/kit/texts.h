#pragma once

#include "ui/kit/piece.h"

namespace tavrin::kit {

/// What a text says: one of `Keys::`, or a string literal that is shown as it stands.
class Words final {
 public:
  /// None: a piece leaves that text out. `""` is a text that code fills in later.
  Words() = default;
  Words(std::string_view key) : value(key), kind(Kind::Key) {}
  Words(const char* literal) : value(literal), kind(Kind::Plain) {}
  static Words Plain(const std::string& text) { return text.c_str(); }

  explicit operator bool() const { return kind != Kind::None; }

  /// Adds a `TextLabel`, and for a key a `LocalizedText`; if its text has a placeholder, a `LocalizedFormatText`.
  void AddTo(Object& object, const TextStyle& style) const;

 private:
  enum class Kind { None, Key, Plain };

  std::string value;
  Kind kind = Kind::None;
};

/// It wraps in a column and gives way in a row. With a size of its own, it shrinks to fit.
Piece Text(const Words& words, const TextStyle& style);

Piece Heading(const Words& words, float size = 64);
Piece Body(const Words& words, float size = 50);
/// Small and quiet.
Piece Caption(const Words& words);
/// A heading on one line.
Piece Number(const Words& words, float size = 64);
/// White, for the dimmer, the board or the town.
Piece Headline(const Words& words, float size = 72);

}  // namespace tavrin::kit
