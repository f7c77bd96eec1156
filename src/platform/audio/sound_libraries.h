#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <sndfile.h>

#include "platform/files/shared_library.h"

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

/// The functions of OpenAL Soft that the sound device uses. The library, and the libraries that it needs, are loaded
/// when a device is first opened, after the first picture, so that the game's start does not wait for them, and are
/// let go again with the device, or at once where no device could be opened.
TAVRIN_HELD_LIBRARY_TABLE(OpenAlLibrary, TAVRIN_OPENAL_FUNCTIONS);

/// The functions of libsndfile that decode sounds, loaded by the first sound that is decoded and held by each device
/// and open sound file.
TAVRIN_HELD_LIBRARY_TABLE(SndfileLibrary, TAVRIN_SNDFILE_FUNCTIONS);

}  // namespace tavrin
