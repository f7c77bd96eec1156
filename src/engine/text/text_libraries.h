#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include <fribidi.h>
#include <hb.h>
#include <raqm.h>

#include "platform/files/shared_library.h"

namespace tavrin {

/// The functions of each library of the text stack, by name: the tables below hold one pointer for each, found by the
/// same name.
#define TAVRIN_FREETYPE_FUNCTIONS(X) \
  X(FT_Init_FreeType)                \
  X(FT_Done_FreeType)                \
  X(FT_New_Face)                     \
  X(FT_Set_Pixel_Sizes)              \
  X(FT_Get_Char_Index)               \
  X(FT_Load_Glyph)                   \
  X(FT_Get_Glyph)                    \
  X(FT_Done_Glyph)                   \
  X(FT_Glyph_Get_CBox)               \
  X(FT_Outline_Transform)            \
  X(FT_Outline_Translate)            \
  X(FT_Outline_Get_Bitmap)
#define TAVRIN_HARFBUZZ_FUNCTIONS(X) \
  X(hb_buffer_create)                \
  X(hb_buffer_destroy)               \
  X(hb_buffer_add_utf8)              \
  X(hb_buffer_get_glyph_infos)       \
  X(hb_unicode_funcs_get_default)    \
  X(hb_unicode_script)
#define TAVRIN_RAQM_FUNCTIONS(X)  \
  X(raqm_create)                  \
  X(raqm_destroy)                 \
  X(raqm_set_text)                \
  X(raqm_set_freetype_face_range) \
  X(raqm_set_freetype_load_flags) \
  X(raqm_layout)                  \
  X(raqm_get_glyphs)
#define TAVRIN_FRIBIDI_FUNCTIONS(X) \
  X(fribidi_charset_to_unicode)     \
  X(fribidi_unicode_to_charset)     \
  X(fribidi_log2vis)

/// The text stack is opened by the game where it is first wanted rather than linked, and kept out of the process's
/// global scope, so that every symbol that the graphics driver looks up while the window opens has fewer libraries to
/// pass. Raqm brings the other three, and each table below finds its functions in the one library that holds them.
/// Each `Get` opens its library the first time, and throws, naming the library and what went wrong, if it or a
/// function is missing.
TAVRIN_LIBRARY_TABLE(FreeTypeLibrary, TAVRIN_FREETYPE_FUNCTIONS);
TAVRIN_LIBRARY_TABLE(HarfBuzzLibrary, TAVRIN_HARFBUZZ_FUNCTIONS);
TAVRIN_LIBRARY_TABLE(RaqmLibrary, TAVRIN_RAQM_FUNCTIONS);
TAVRIN_LIBRARY_TABLE(FriBidiLibrary, TAVRIN_FRIBIDI_FUNCTIONS);

}  // namespace tavrin
