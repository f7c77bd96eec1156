/*
 * Chooses a font face for each character and opens faces on first use. A face number is an index
 * shared by `kFaceFiles`, the found paths and the `faces` slots, so the three must stay in step.
 * `FaceFor` tries the requested font, then the fall-backs in order, through `Has` and `Face`. The
 * file search is shared by the process, while the FreeType library and its faces belong to one
 * `Fonts`.
 */
#include "engine/text/fonts.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/text/text_libraries.h"
#include "platform/files/font_files.h"

namespace tavrin {
namespace {

struct FaceFile {
  std::string_view name;
  /// Within a collection.
  int index = 0;
};

/// The first are in the order of `Font`. The largest comes last, to be opened only when nothing else will do.
constexpr std::array<FaceFile, 9> kFaceFiles{{{"Dosis-Bold.otf"},
                                              {"Dosis-ExtraBold.otf"},
                                              {"NotoSans-Bold.ttf"},
                                              {"NotoSansArabic-Bold.ttf"},
                                              {"NotoSansHebrew-Bold.ttf"},
                                              {"NotoSansThai-Bold.ttf"},
                                              {"NotoSansDevanagari-Bold.ttf"},
                                              {"NotoSansSymbols2-Regular.ttf"},
                                              {"NotoSansCJK-Bold.ttc", 2}}};
// Faces 0 and 1 are the game's own; the search for a substitute starts after them.
constexpr int kFirstFallback = 2;

/// Of every face. Fonts are installed with the system and not while the game plays, so they are looked for once.
const std::vector<std::optional<std::filesystem::path>>& FaceFilePaths() {
  // Initialised once even if several threads arrive together: a later one waits until the search
  // is done.
  static const std::vector<std::optional<std::filesystem::path>> files = [] {
    std::array<std::string_view, kFaceFiles.size()> names;
    std::ranges::transform(kFaceFiles, names.begin(), &FaceFile::name);
    return FindFontFiles(names);
  }();
  return files;
}

}  // namespace

void Fonts::FindFiles() { FaceFilePaths(); }

void Fonts::OpenLibraries() {
  RaqmLibrary::Get();
  FreeTypeLibrary::Get();
  HarfBuzzLibrary::Get();
  FriBidiLibrary::Get();
}

Fonts::Fonts()
    : library(nullptr, [](FT_Library opened) { FreeTypeLibrary::Get().FT_Done_FreeType(opened); }),
      faces(kFaceFiles.size()) {
  FT_Library opened = nullptr;
  if (FreeTypeLibrary::Get().FT_Init_FreeType(&opened) != 0) throw std::runtime_error("FreeType did not start");
  // Handed over only after a successful start; until then the pointer is null and the deleter is
  // not called.
  library.reset(opened);
}

int Fonts::FaceFor(char32_t character, Font font) {
  const int own = static_cast<int>(font);
  if (!Face(own)) throw std::runtime_error(fmt::format("The font {} is not installed", kFaceFiles[own].name));
  // Control characters, such as a line feed, stay with the requested font and set off no search,
  // which could open every fall-back.
  if (character < U' ' || Has(own, character)) return own;
  for (int face = kFirstFallback; face < std::ssize(kFaceFiles); ++face) {
    if (Has(face, character)) return face;
  }
  return own;
}

bool Fonts::Has(int face, char32_t character) {
  // FreeType returns glyph index 0 for a character that the face lacks.
  return Face(face) && FreeTypeLibrary::Get().FT_Get_Char_Index(Face(face), character) != 0;
}

FT_Face Fonts::Face(int face) {
  std::optional<FT_Face>& slot = faces.at(face);
  if (!slot) {
    // Null is stored before the attempt, so a missing or unreadable file is remembered and not
    // tried again; an empty slot means not yet tried.
    slot = nullptr;
    const std::optional<std::filesystem::path>& file = FaceFilePaths().at(face);
    FT_Face opened = nullptr;
    const FreeTypeLibrary& freeType = FreeTypeLibrary::Get();
    if (file && freeType.FT_New_Face(library.get(), file->c_str(), kFaceFiles[face].index, &opened) == 0) {
      // A width of 0 tells FreeType to use the height for both.
      freeType.FT_Set_Pixel_Sizes(opened, 0, kEmPixels);
      slot = opened;
    }
  }
  return *slot;
}

}  // namespace tavrin
