/*
 * Ties each function table to its shared library, whose name carries the ABI number that the
 * included headers must match.
 */
#include "engine/text/text_libraries.h"

namespace tavrin {

TAVRIN_LIBRARY_OPENER(FreeTypeLibrary, "libfreetype.so.6", TAVRIN_FREETYPE_FUNCTIONS)
TAVRIN_LIBRARY_OPENER(HarfBuzzLibrary, "libharfbuzz.so.0", TAVRIN_HARFBUZZ_FUNCTIONS)
TAVRIN_LIBRARY_OPENER(RaqmLibrary, "libraqm.so.0", TAVRIN_RAQM_FUNCTIONS)
TAVRIN_LIBRARY_OPENER(FriBidiLibrary, "libfribidi.so.0", TAVRIN_FRIBIDI_FUNCTIONS)

}  // namespace tavrin
