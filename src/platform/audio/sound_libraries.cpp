/*
 * Opens each sound library by its file name and function list, through one macro.
 */
#include "platform/audio/sound_libraries.h"

namespace tavrin {

TAVRIN_HELD_LIBRARY_OPENER(OpenAlLibrary, "libopenal.so.1", TAVRIN_OPENAL_FUNCTIONS)
TAVRIN_HELD_LIBRARY_OPENER(SndfileLibrary, "libsndfile.so.1", TAVRIN_SNDFILE_FUNCTIONS)

}  // namespace tavrin
