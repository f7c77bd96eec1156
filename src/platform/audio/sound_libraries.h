#pragma once

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <sndfile.h>

namespace tavrin {

/// The functions of OpenAL Soft that the sound device uses. The library, and the libraries that it needs, are loaded
/// when a device is first opened, after the first picture, so that the game's start does not wait for them.
struct OpenAlLibrary {
  decltype(&::alcOpenDevice) alcOpenDevice;
  decltype(&::alcCloseDevice) alcCloseDevice;
  decltype(&::alcCreateContext) alcCreateContext;
  decltype(&::alcMakeContextCurrent) alcMakeContextCurrent;
  decltype(&::alcDestroyContext) alcDestroyContext;
  decltype(&::alcLoopbackOpenDeviceSOFT) alcLoopbackOpenDeviceSOFT;
  decltype(&::alcRenderSamplesSOFT) alcRenderSamplesSOFT;
  decltype(&::alcDevicePauseSOFT) alcDevicePauseSOFT;
  decltype(&::alcDeviceResumeSOFT) alcDeviceResumeSOFT;
  decltype(&::alGenSources) alGenSources;
  decltype(&::alDeleteSources) alDeleteSources;
  decltype(&::alSourcei) alSourcei;
  decltype(&::alSourcef) alSourcef;
  decltype(&::alGetSourcei) alGetSourcei;
  decltype(&::alSourcePlay) alSourcePlay;
  decltype(&::alSourcePause) alSourcePause;
  decltype(&::alSourceStop) alSourceStop;
  decltype(&::alSourceQueueBuffers) alSourceQueueBuffers;
  decltype(&::alSourceUnqueueBuffers) alSourceUnqueueBuffers;
  decltype(&::alGenBuffers) alGenBuffers;
  decltype(&::alDeleteBuffers) alDeleteBuffers;
  decltype(&::alBufferData) alBufferData;
  decltype(&::alGenFilters) alGenFilters;
  decltype(&::alDeleteFilters) alDeleteFilters;
  decltype(&::alFilteri) alFilteri;
  decltype(&::alFilterf) alFilterf;

  /// Loads it the first time. Throws, naming the library and what went wrong, if it or a function is missing.
  static const OpenAlLibrary& Get();
};

/// The functions of libsndfile that decode sounds, loaded by the first sound that is decoded.
struct SndfileLibrary {
  decltype(&::sf_open_fd) sf_open_fd;
  decltype(&::sf_close) sf_close;
  decltype(&::sf_strerror) sf_strerror;
  decltype(&::sf_read_short) sf_read_short;
  decltype(&::sf_seek) sf_seek;

  /// As `OpenAlLibrary::Get`.
  static const SndfileLibrary& Get();
};

}  // namespace tavrin
