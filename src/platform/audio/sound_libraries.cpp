#include "platform/audio/sound_libraries.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>
#include <type_traits>

namespace tavrin {
namespace {

/// Opens a sound library by its soname, once, and finds its functions by their names. Either all are found or the
/// reason why not is kept, and each later call throws it again: a missing library stays missing for the whole run.
template <class Library, class Find>
const Library& Load(const char* soname, Find findAll) {
  static std::string error;
  static const Library* const library = [&]() -> const Library* {
    void* handle = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
      error = std::string("cannot load the sound library ") + soname + ": " + dlerror();
      return nullptr;
    }
    static Library loaded{};
    const char* missing = nullptr;
    const auto find = [&](auto& function, const char* name) {
      if (missing) return;
      function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
      if (!function) missing = name;
    };
    findAll(loaded, find);
    if (missing) {
      error = std::string("the sound library ") + soname + " has no function " + missing;
      return nullptr;
    }
    return &loaded;
  }();
  if (!library) throw std::runtime_error(error);
  return *library;
}

}  // namespace

#define TAVRIN_FIND(name) find(library.name, #name)

const OpenAlLibrary& OpenAlLibrary::Get() {
  return Load<OpenAlLibrary>("libopenal.so.1", [](OpenAlLibrary& library, auto find) {
    TAVRIN_FIND(alcOpenDevice);
    TAVRIN_FIND(alcCloseDevice);
    TAVRIN_FIND(alcCreateContext);
    TAVRIN_FIND(alcMakeContextCurrent);
    TAVRIN_FIND(alcDestroyContext);
    TAVRIN_FIND(alcLoopbackOpenDeviceSOFT);
    TAVRIN_FIND(alcRenderSamplesSOFT);
    TAVRIN_FIND(alcDevicePauseSOFT);
    TAVRIN_FIND(alcDeviceResumeSOFT);
    TAVRIN_FIND(alGenSources);
    TAVRIN_FIND(alDeleteSources);
    TAVRIN_FIND(alSourcei);
    TAVRIN_FIND(alSourcef);
    TAVRIN_FIND(alGetSourcei);
    TAVRIN_FIND(alSourcePlay);
    TAVRIN_FIND(alSourcePause);
    TAVRIN_FIND(alSourceStop);
    TAVRIN_FIND(alSourceQueueBuffers);
    TAVRIN_FIND(alSourceUnqueueBuffers);
    TAVRIN_FIND(alGenBuffers);
    TAVRIN_FIND(alDeleteBuffers);
    TAVRIN_FIND(alBufferData);
    TAVRIN_FIND(alGenFilters);
    TAVRIN_FIND(alDeleteFilters);
    TAVRIN_FIND(alFilteri);
    TAVRIN_FIND(alFilterf);
  });
}

const SndfileLibrary& SndfileLibrary::Get() {
  return Load<SndfileLibrary>("libsndfile.so.1", [](SndfileLibrary& library, auto find) {
    TAVRIN_FIND(sf_open_fd);
    TAVRIN_FIND(sf_close);
    TAVRIN_FIND(sf_strerror);
    TAVRIN_FIND(sf_read_short);
    TAVRIN_FIND(sf_seek);
  });
}

#undef TAVRIN_FIND

}  // namespace tavrin
