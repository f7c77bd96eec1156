/*
 * Keeps the voices of the run and moves them on in each update, by real time. `Start` adds a
 * voice, `Advance` runs down its delay and then its position, and `Begin` starts it on the device
 * and raises the event. The end of a voice is reckoned here rather than asked of the device, so it
 * also comes without one. Each voice in the list counts once in its source's `voiceCount`, so
 * whatever removes a voice must lower that count.
 */
#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/time/time.h"
#include "platform/audio/sound_file.h"
#include "platform/files/folders.h"

namespace tavrin {

Audio::Audio() : folder(AssetFolder() / "audio") {
  voices.reserve(64);
  Run::On(Phase::Effects).AddListener(this, &Audio::Update);
}

void Audio::SetDevice(AudioDevice* device) {
  Audio& audio = PerRun<Audio>();
  audio.device = device;
  if (device) device->Preload(audio.folder);
}

Event<std::string>& Audio::ClipStarted() { return PerRun<Audio>().clipStarted; }

Audio::Clip* Audio::FindClip(std::string_view name) {
  auto found = clips.find(name);
  if (found == clips.end()) {
    Clip clip{.name = std::string(name), .file = folder / (std::string(name) + ".ogg")};
    clip.exists = std::filesystem::exists(clip.file);
    if (!clip.exists) Console::Error("There is no sound named " + clip.name);
    // A map leaves its entries in place as it grows, so voices can hold pointers to them.
    found = clips.emplace(name, std::move(clip)).first;
  }
  return found->second.exists ? &found->second : nullptr;
}

void Audio::Start(std::string_view clip, Voice voice) {
  if (clip.empty() || !voice.source->IsActiveAndEnabled()) return;
  voice.clip = FindClip(clip);
  if (!voice.clip) return;
  // Must come before the voice is copied into the list, which would otherwise get it without its
  // position.
  if (voice.delay <= 0) Begin(voice);
  ++voice.source->voiceCount;
  voices.push_back(voice);
}

void Audio::Stop(const AudioSource& source, bool oneShotsToo) {
  std::erase_if(voices, [&](const Voice& voice) {
    if (voice.source != &source || (voice.oneShot && !oneShotsToo)) return false;
    if (device) device->Stop(voice.onDevice);
    --voice.source->voiceCount;
    return true;
  });
}

void Audio::Update() {
  // During a pause the voices are still advanced, by no time, so that the device hears of the
  // pause through their settings.
  const double seconds = AudioMixer::IsListenerPaused() ? 0 : Time::RealDelta();
  for (Voice& voice : voices) {
    if (Advance(voice, seconds)) continue;
    // The device, which runs a little behind, plays the end out by itself.
    --voice.source->voiceCount;
    // Only marks the voice, as erasing it here would shift the list under the loop.
    voice.source = nullptr;
  }
  std::erase_if(voices, [](const Voice& voice) { return !voice.source; });
  if (device) Guarded([this] { device->Update(); });
}

bool Audio::Advance(Voice& voice, double seconds) {
  if (!voice.position) {
    voice.delay -= seconds;
    // Time beyond the delay is not carried over: the position starts at 0.
    if (voice.delay <= 0) Begin(voice);
    return true;
  }
  if (device) device->Adjust(voice.onDevice, SettingsOf(voice));
  *voice.position += seconds * voice.source->Pitch();
  // At pitch 2, a clip of 3 seconds ends after 1.5. If its length could not be read, the
  // comparison is false and a voice that does not loop ends.
  return voice.loop || *voice.position < voice.clip->seconds;
}

void Audio::Begin(Voice& voice) {
  Clip& clip = *voice.clip;
  voice.position = 0;
  // A clip that fails here is no longer handed out by `FindClip`. Its length is read only once.
  clip.exists = Guarded([&] {
    if (!clip.seconds) clip.seconds = SoundSeconds(clip.file);
    if (device) voice.onDevice = device->Play(clip.file, voice.loop, SettingsOf(voice));
  });
  clipStarted.Dispatch(clip.name);
}

VoiceSettings Audio::SettingsOf(const Voice& voice) {
  VoiceSettings settings = AudioMixer::SettingsOf(voice.source->config.group);
  settings.gain *= voice.source->Volume() * voice.volumeScale;
  settings.pitch = voice.source->Pitch();
  return settings;
}

}  // namespace tavrin
