#include "platform/audio/audio_device.h"

#include <alsa/error.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <optional>

#include "platform/audio/sound_file.h"
#include "platform/audio/sound_libraries.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChannelCount = 48;
constexpr double kStreamFromSeconds = 8;
/// Together about 0.75 s of stereo, which rides out a slow frame.
constexpr std::size_t kStreamBufferCount = 8;
constexpr std::size_t kStreamBufferSamples = 8192;

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// The sound libraries print each step that fails while they look for a sound card, and where there is none that is
/// a page of faults before the game has said a word. The game says it once, in one line. Whoever sets OpenAL Soft's
/// ALSOFT_LOGLEVEL or ALSOFT_LOGFILE is looking into the sound, and hears all that the libraries say.
bool QuietSoundLibraries() {
  if (std::getenv("ALSOFT_LOGLEVEL") || std::getenv("ALSOFT_LOGFILE")) return false;
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  snd_lib_error_set_handler(&IgnoreAlsaError);
  return true;
}

/// Before `main`, while the program has one thread, since `setenv` is not safe beside another thread's `getenv`, and
/// before any device opens, since OpenAL Soft reads its variables then.
[[maybe_unused]] const bool kSoundLibrariesQuiet = QuietSoundLibraries();

/// The library's filter is set by its gain at 5 kHz; this is the gain there of a two-pole low-pass.
float HighFrequencyGain(float cutoff) {
  if (cutoff >= VoiceSettings::kOpenCutoff) return 1;
  return 1 / std::sqrt(1 + std::pow(5000 / std::max(cutoff, 10.0f), 4.0f));
}

void Upload(const OpenAlLibrary& al, ALuint buffer, const SoundFile& file, std::span<const std::int16_t> samples) {
  al.alBufferData(buffer, file.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                  static_cast<ALsizei>(samples.size_bytes()), file.SampleRate());
}

ALint SourceValue(const OpenAlLibrary& al, ALuint source, ALenum name) {
  ALint value = 0;
  al.alGetSourcei(source, name, &value);
  return value;
}

/// One of the device's sources, and what it plays now.
struct Channel {
  /// The device's, which it holds.
  const OpenAlLibrary* al = nullptr;
  ALuint source = 0;
  std::array<ALuint, kStreamBufferCount> streamBuffers{};
  AudioDevice::Voice voice = AudioDevice::kNoVoice;
  std::optional<VoiceSettings> settings;
  std::unique_ptr<SoundFile> stream;
  bool loop = false;

  void Queue(ALuint buffer) {
    std::array<std::int16_t, kStreamBufferSamples> samples;
    const std::size_t count = stream->Read(samples, loop);
    if (count == 0) return;
    Upload(*al, buffer, *stream, std::span(samples).first(count));
    al->alSourceQueueBuffers(source, 1, &buffer);
  }

  void Feed() {
    for (ALint played = SourceValue(*al, source, AL_BUFFERS_PROCESSED); played > 0; --played) {
      ALuint buffer = 0;
      al->alSourceUnqueueBuffers(source, 1, &buffer);
      Queue(buffer);
    }
    const bool ranDry = SourceValue(*al, source, AL_SOURCE_STATE) == AL_STOPPED;
    if (ranDry && SourceValue(*al, source, AL_BUFFERS_QUEUED) > 0) al->alSourcePlay(source);
  }

  void Clear() {
    al->alSourceStop(source);
    al->alSourcei(source, AL_BUFFER, 0);
    voice = AudioDevice::kNoVoice;
    settings.reset();
    stream.reset();
  }
};

}  // namespace

struct AudioDevice::State {
  /// Both libraries stay loaded while the device is open, and are let go with it.
  std::shared_ptr<const OpenAlLibrary> al;
  std::shared_ptr<const SndfileLibrary> decoding;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint filter = 0;
  std::array<Channel, kChannelCount> channels;
  /// 0 for a sound that is streamed.
  std::map<fs::path, ALuint> buffers;
  std::vector<fs::path> toPreload;
  Voice lastVoice = kNoVoice;

  /// Null, letting go of the libraries unless another device or sound file holds them, if `device` is null or takes
  /// no context.
  static std::unique_ptr<AudioDevice> Start(std::shared_ptr<const OpenAlLibrary> al,
                                            std::shared_ptr<const SndfileLibrary> decoding, ALCdevice* device,
                                            const ALCint* attributes) {
    if (!device) return nullptr;
    ALCcontext* context = al->alcCreateContext(device, attributes);
    if (!context) {
      al->alcCloseDevice(device);
      return nullptr;
    }
    al->alcMakeContextCurrent(context);
    auto state = std::make_unique<State>();
    state->device = device;
    state->context = context;
    al->alGenFilters(1, &state->filter);
    al->alFilteri(state->filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    for (Channel& channel : state->channels) {
      channel.al = al.get();
      al->alGenSources(1, &channel.source);
      al->alGenBuffers(kStreamBufferCount, channel.streamBuffers.data());
    }
    state->al = std::move(al);
    state->decoding = std::move(decoding);
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
  }

  Channel* Find(Voice voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
  }

  ALuint BufferOf(const fs::path& path) {
    if (const auto known = buffers.find(path); known != buffers.end()) return known->second;
    SoundFile file(path);
    ALuint buffer = 0;
    if (file.Seconds() < kStreamFromSeconds) {
      std::vector<std::int16_t> samples(static_cast<std::size_t>(file.FrameCount() * file.Channels()));
      samples.resize(file.Read(samples, false));
      al->alGenBuffers(1, &buffer);
      Upload(*al, buffer, file, samples);
    }
    return buffers[path] = buffer;
  }
};

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}

std::unique_ptr<AudioDevice> AudioDevice::Open() {
  // A device that could decode no sound would fail at each one instead.
  std::shared_ptr<const SndfileLibrary> decoding = SndfileLibrary::Hold();
  std::shared_ptr<const OpenAlLibrary> al = OpenAlLibrary::Hold();
  ALCdevice* device = al->alcOpenDevice(nullptr);
  return State::Start(std::move(al), std::move(decoding), device, nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  // The limiter is off, so that a recording shows a mix that would clip.
  constexpr ALCint kFormat[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                ALC_FLOAT_SOFT,           ALC_FREQUENCY, kLoopbackRate,
                                ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,     0};
  std::shared_ptr<const SndfileLibrary> decoding = SndfileLibrary::Hold();
  std::shared_ptr<const OpenAlLibrary> al = OpenAlLibrary::Hold();
  ALCdevice* device = al->alcLoopbackOpenDeviceSOFT(nullptr);
  return State::Start(std::move(al), std::move(decoding), device, kFormat);
}

AudioDevice::~AudioDevice() {
  for (Channel& channel : state->channels) {
    channel.Clear();
    state->al->alDeleteSources(1, &channel.source);
    state->al->alDeleteBuffers(kStreamBufferCount, channel.streamBuffers.data());
  }
  for (const auto& [path, buffer] : state->buffers) state->al->alDeleteBuffers(1, &buffer);
  state->al->alDeleteFilters(1, &state->filter);
  state->al->alcMakeContextCurrent(nullptr);
  state->al->alcDestroyContext(state->context);
  state->al->alcCloseDevice(state->device);
}

void AudioDevice::Preload(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.path().extension() == ".ogg") state->toPreload.push_back(entry.path());
  }
}

AudioDevice::Voice AudioDevice::Play(const fs::path& file, bool loop, const VoiceSettings& settings) {
  Channel* channel = state->Find(kNoVoice);
  if (!channel) return kNoVoice;

  const ALuint buffer = state->BufferOf(file);
  channel->loop = loop;
  state->al->alSourcei(channel->source, AL_LOOPING, buffer != 0 && loop);
  if (buffer != 0) {
    state->al->alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
  } else {
    channel->stream = std::make_unique<SoundFile>(file);
    for (const ALuint streamBuffer : channel->streamBuffers) channel->Queue(streamBuffer);
  }
  channel->voice = ++state->lastVoice;
  Adjust(channel->voice, settings);
  return channel->voice;
}

void AudioDevice::Adjust(Voice voice, const VoiceSettings& settings) {
  Channel* channel = voice == kNoVoice ? nullptr : state->Find(voice);
  if (!channel || channel->settings == settings) return;

  state->al->alSourcef(channel->source, AL_GAIN, std::max(settings.gain, 0.0f));
  state->al->alSourcef(channel->source, AL_PITCH, std::max(settings.pitch, 0.01f));
  state->al->alFilterf(state->filter, AL_LOWPASS_GAINHF, HighFrequencyGain(settings.lowPassCutoff));
  state->al->alSourcei(channel->source, AL_DIRECT_FILTER, static_cast<ALint>(state->filter));
  if (settings.paused) {
    state->al->alSourcePause(channel->source);
  } else if (const ALint now = SourceValue(*state->al, channel->source, AL_SOURCE_STATE);
             !channel->settings || now == AL_PAUSED) {
    state->al->alSourcePlay(channel->source);
  }
  channel->settings = settings;
}

void AudioDevice::Stop(Voice voice) {
  if (Channel* channel = voice == kNoVoice ? nullptr : state->Find(voice)) channel->Clear();
}

void AudioDevice::Update() {
  for (Channel& channel : state->channels) {
    if (channel.voice == kNoVoice) continue;
    if (channel.stream) channel.Feed();
    if (SourceValue(*state->al, channel.source, AL_SOURCE_STATE) == AL_STOPPED) channel.Clear();
  }
  if (!state->toPreload.empty()) {
    const fs::path next = std::move(state->toPreload.back());
    state->toPreload.pop_back();
    state->BufferOf(next);
  }
}

void AudioDevice::Suspend(bool suspended) {
  if (suspended) {
    state->al->alcDevicePauseSOFT(state->device);
  } else {
    state->al->alcDeviceResumeSOFT(state->device);
  }
}

void AudioDevice::Record(std::span<float> samples) {
  state->al->alcRenderSamplesSOFT(state->device, samples.data(), static_cast<ALCsizei>(samples.size()));
}

}  // namespace tavrin
