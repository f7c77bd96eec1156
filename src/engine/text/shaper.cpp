/*
 * Turns one line of UTF-32 text into glyphs placed in ems. `Shape` first settles a face for each
 * character and hands these choices to Raqm, and only then runs the layout, which needs them. Each
 * resulting glyph leads back to its character through its cluster, an index into both the line and
 * the list of faces.
 */
#include "engine/text/shaper.h"

#include "engine/run/run.h"
#include "engine/text/fonts.h"
#include "engine/text/text_libraries.h"

namespace tavrin {
namespace {

/// Positions come in 64ths of a pixel.
constexpr float kEm = Fonts::kEmPixels * 64.0f;

/// Spaces, marks and joiners stay in the face of what they follow, where it has them: a change of face would part them.
bool FollowsItsNeighbour(char32_t character) {
  const HarfBuzzLibrary& harfBuzz = HarfBuzzLibrary::Get();
  const hb_script_t script = harfBuzz.hb_unicode_script(harfBuzz.hb_unicode_funcs_get_default(), character);
  return character == U' ' || script == HB_SCRIPT_INHERITED;
}

}  // namespace

float Shape(std::u32string_view line, Font font, int firstCharacter, std::vector<ShapedGlyph>& glyphs) {
  if (line.empty()) return 0;
  Fonts& fonts = PerRun<Fonts>();
  const RaqmLibrary& shaper = RaqmLibrary::Get();
  const std::unique_ptr<raqm_t, void (*)(raqm_t*)> raqm(shaper.raqm_create(), shaper.raqm_destroy);
  shaper.raqm_set_text(raqm.get(), reinterpret_cast<const std::uint32_t*>(line.data()), line.size());

  std::vector<int> faces(line.size());
  for (std::size_t i = 0; i < line.size(); ++i) {
    // This reads the choice made for the character before, so the loop has to run forwards: two
    // marks after a letter both stay in its face while that has them.
    const bool follows = i > 0 && FollowsItsNeighbour(line[i]) && fonts.Has(faces[i - 1], line[i]);
    faces[i] = follows ? faces[i - 1] : fonts.FaceFor(line[i], font);
    shaper.raqm_set_freetype_face_range(raqm.get(), fonts.Face(faces[i]), i, 1);
  }
  // `GlyphCache` loads its outlines unhinted too, so these advances fit the shapes it draws.
  shaper.raqm_set_freetype_load_flags(raqm.get(), FT_LOAD_NO_HINTING);
  if (!shaper.raqm_layout(raqm.get())) throw std::runtime_error("A text could not be shaped");

  std::size_t count = 0;
  // The array belongs to `raqm` and lasts no longer than it.
  const raqm_glyph_t* shaped = shaper.raqm_get_glyphs(raqm.get(), &count);
  float pen = 0;
  for (const raqm_glyph_t& glyph : std::span(shaped, count)) {
    const float advance = static_cast<float>(glyph.x_advance) / kEm;
    glyphs.push_back({.face = faces[glyph.cluster],
                      .index = glyph.index,
                      .character = firstCharacter + static_cast<int>(glyph.cluster),
                      .position = Vector2(pen, 0) + Vector2(glyph.x_offset, glyph.y_offset) / kEm,
                      .advance = advance});
    // Offsets shift a single glyph; the pen moves on by the advance alone.
    pen += advance;
  }
  return pen;
}

}  // namespace tavrin
