/*
 * Turns a preset into one timed pulse of a controller's two motors. `Play` looks the pulse up by
 * the preset's number and has `FindDevice` make sure of a device on each call, so a controller
 * plugged in or pulled out between calls is noticed. Just the instance id is kept from one call to
 * the next; SDL holds the open device behind it.
 */
#include "platform/haptics/rumble.h"

#include <SDL.h>

#include <array>

namespace tavrin {
namespace {

struct Pulse {
  /// The strength of the heavy and of the light motor, 0..1.
  float heavy;
  float light;
  Uint32 milliseconds;
};

/// In the order of the presets.
constexpr std::array<Pulse, 9> kPulses{{{0, 0.3f, 30},
                                        {0.3f, 0.6f, 180},
                                        {0.6f, 0.3f, 220},
                                        {0.9f, 0.2f, 380},
                                        {0, 0.45f, 45},
                                        {0.4f, 0.4f, 80},
                                        {1, 0.5f, 150},
                                        {0.2f, 1, 45},
                                        {0.3f, 0, 140}}};

}  // namespace

Rumble::Rumble() : started(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0) {}

Rumble::~Rumble() {
  if (started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
}

void Rumble::Play(HapticPreset preset) {
  const auto index = static_cast<std::size_t>(preset);
  // `None` is -1, which becomes the largest `std::size_t` and so fails the range check.
  if (!started || index >= kPulses.size() || !FindDevice()) return;
  // Full strength, 1, becomes 65535; 0.5 is cut down to 32767.
  const auto strength = [](float share) { return static_cast<Uint16>(share * SDL_MAX_UINT16); };
  const Pulse& pulse = kPulses[index];
  SDL_JoystickRumble(SDL_JoystickFromInstanceID(device), strength(pulse.heavy), strength(pulse.light),
                     pulse.milliseconds);
}

bool Rumble::FindDevice() {
  if (SDL_Joystick* open = SDL_JoystickFromInstanceID(device)) {
    if (SDL_JoystickGetAttached(open)) return true;
    // A device that was pulled out stays open until it is closed here.
    SDL_JoystickClose(open);
  }
  device = -1;
  for (int i = 0; i < SDL_NumJoysticks() && device < 0; ++i) {
    SDL_Joystick* joystick = SDL_JoystickOpen(i);
    if (!joystick) continue;
    if (SDL_JoystickHasRumble(joystick)) {
      device = SDL_JoystickInstanceID(joystick);
    } else {
      SDL_JoystickClose(joystick);
    }
  }
  return device >= 0;
}

}  // namespace tavrin
