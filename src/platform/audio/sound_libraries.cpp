#include "platform/audio/sound_libraries.h"

#include "platform/files/shared_library.h"

namespace tavrin {

#define TAVRIN_FIND(name) library.Find(functions.name, #name)

const OpenAlLibrary& OpenAlLibrary::Get() {
  return FunctionsOf<OpenAlLibrary>("libopenal.so.1", [](OpenAlLibrary& functions, const SharedLibrary& library) {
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
  return FunctionsOf<SndfileLibrary>("libsndfile.so.1", [](SndfileLibrary& functions, const SharedLibrary& library) {
    TAVRIN_FIND(sf_open_fd);
    TAVRIN_FIND(sf_close);
    TAVRIN_FIND(sf_strerror);
    TAVRIN_FIND(sf_read_short);
    TAVRIN_FIND(sf_seek);
  });
}

#undef TAVRIN_FIND

}  // namespace tavrin
