#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <sndfile.h>

namespace tavrin {

/// The functions of each library, by name: the tables below hold one pointer for each, found by the same name.
#define TAVRIN_OPENAL_FUNCTIONS(X) \
  X(alcOpenDevice)                 \
  X(alcCloseDevice)                \
  X(alcCreateContext)              \
  X(alcMakeContextCurrent)         \
  X(alcDestroyContext)             \
  X(alcLoopbackOpenDeviceSOFT)     \
  X(alcRenderSamplesSOFT)          \
  X(alcDevicePauseSOFT)            \
  X(alcDeviceResumeSOFT)           \
  X(alGenSources)                  \
  X(alDeleteSources)               \
  X(alSourcei)                     \
  X(alSourcef)                     \
  X(alGetSourcei)                  \
  X(alSourcePlay)                  \
  X(alSourcePause)                 \
  X(alSourceStop)                  \
  X(alSourceQueueBuffers)          \
  X(alSourceUnqueueBuffers)        \
  X(alGenBuffers)                  \
  X(alDeleteBuffers)               \
  X(alBufferData)                  \
  X(alGenFilters)                  \
  X(alDeleteFilters)               \
  X(alFilteri)                     \
  X(alFilterf)
#define TAVRIN_SNDFILE_FUNCTIONS(X) \
  X(sf_open_fd)                     \
  X(sf_close)                       \
  X(sf_strerror)                    \
  X(sf_read_short)                  \
  X(sf_seek)
#define TAVRIN_FUNCTION_POINTER(name) decltype(&::name) name;

/// The functions of OpenAL Soft that the sound device uses. The library, and the libraries that it needs, are loaded
/// when a device is first opened, after the first picture, so that the game's start does not wait for them.
struct OpenAlLibrary {
  TAVRIN_OPENAL_FUNCTIONS(TAVRIN_FUNCTION_POINTER)

  /// Loads it the first time. Throws, naming the library and what went wrong, if it or a function is missing.
  static const OpenAlLibrary& Get();
};

/// The functions of libsndfile that decode sounds, loaded by the first sound that is decoded.
struct SndfileLibrary {
  TAVRIN_SNDFILE_FUNCTIONS(TAVRIN_FUNCTION_POINTER)

  /// As `OpenAlLibrary::Get`.
  static const SndfileLibrary& Get();
};

#undef TAVRIN_FUNCTION_POINTER

}  // namespace tavrin
