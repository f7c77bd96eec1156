#pragma once

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"

namespace tavrin {

/// The game's mixer: its exposed parameters, and the groups that they shape.
namespace mixer {

inline constexpr std::string_view kMasterVolume = "MasterVolume";
inline constexpr std::string_view kMusicVolume = "MusicVolume";
inline constexpr std::string_view kSfxVolume = "SFXVolume";
inline constexpr std::string_view kGameplayLowPass = "Gameplay_LowPass";
inline constexpr std::string_view kGameplayEffectsVolume = "GameplayVFXVolume";
inline constexpr std::string_view kWorldEffectsVolume = "WorldVFXVolume";

inline constexpr MixerGroup kMaster{.volumeParameter = kMasterVolume};
inline constexpr MixerGroup kMusic{.parent = &kMaster, .volumeParameter = kMusicVolume};
inline constexpr MixerGroup kGameplayMusic{.parent = &kMusic, .lowPassParameter = kGameplayLowPass};
inline constexpr MixerGroup kSfx{.parent = &kMaster, .volumeParameter = kSfxVolume};
inline constexpr MixerGroup kGameplayEffects{.parent = &kSfx, .volumeParameter = kGameplayEffectsVolume};
inline constexpr MixerGroup kWorldEffects{.parent = &kSfx, .volumeParameter = kWorldEffectsVolume};

}  // namespace mixer

/// A sound of the interface, heard in every state of the game.
inline AudioSource& AddUiSound(Object& object, std::string clip) {
  return object.Add<AudioSource>({.clip = std::move(clip), .group = &mixer::kSfx});
}

/// A sound of the board, heard only in a level.
inline AudioSource& AddBoardSound(Object& object, std::string clip) {
  return object.Add<AudioSource>({.clip = std::move(clip), .group = &mixer::kGameplayEffects});
}

/// A sound of the town, heard only in the menus.
inline AudioSource& AddTownSound(Object& object, std::string clip) {
  return object.Add<AudioSource>({.clip = std::move(clip), .group = &mixer::kWorldEffects});
}

}  // namespace tavrin
