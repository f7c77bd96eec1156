#include "platform/audio/sound_libraries.h"

#include "platform/files/shared_library.h"

namespace tavrin {

#define TAVRIN_FIND(name) library.Find(functions.name, #name);

const OpenAlLibrary& OpenAlLibrary::Get() {
  return FunctionsOf<OpenAlLibrary>("libopenal.so.1", [](OpenAlLibrary& functions, const SharedLibrary& library) {
    TAVRIN_OPENAL_FUNCTIONS(TAVRIN_FIND)
  });
}

const SndfileLibrary& SndfileLibrary::Get() {
  return FunctionsOf<SndfileLibrary>("libsndfile.so.1", [](SndfileLibrary& functions, const SharedLibrary& library) {
    TAVRIN_SNDFILE_FUNCTIONS(TAVRIN_FIND)
  });
}

#undef TAVRIN_FIND

}  // namespace tavrin
