#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/text/text_style.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace tavrin {

/// The run's font faces, by number: the game's own first, then those for other scripts. Each is opened when a text
/// first needs it.
class Fonts final {
 public:
  /// Every face is set to this size; glyphs are scaled from it as outlines.
  static constexpr int kEmPixels = 1024;

  Fonts();

  /// Looks for the files of every face, once for the process. It lists the font folders, so the game does it on a
  /// thread of its own while its window opens.
  static void FindFiles();
  /// Opens the libraries that lay text out and draw it (`text_libraries.h`), once for the process. Throws, naming the
  /// library and what went wrong, if one or a function of it is missing.
  static void OpenLibraries();

  /// The face of `font` if it has the character or no face does, and else the first fall-back that has it.
  /// Throws if the game's own font is not installed.
  int FaceFor(char32_t character, Font font);
  bool Has(int face, char32_t character);
  /// Null if it is not installed.
  FT_FaceRec_* Face(int face);
  FT_LibraryRec_* Library() const { return library.get(); }

 private:
  std::unique_ptr<FT_LibraryRec_, void (*)(FT_LibraryRec_*)> library;
  /// Empty until tried. The library owns them.
  std::vector<std::optional<FT_FaceRec_*>> faces;
};

}  // namespace tavrin
