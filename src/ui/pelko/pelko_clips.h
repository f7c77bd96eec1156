#pragma once

#include <string_view>

#include "engine/animation/clip.h"
#include "ui/pelko/pelko_rig.h"

namespace tavrin {

/// What Pelko does on and on. Each but `Ball` cross-fades well with any other, in about `kPelkoFade`.
enum class PelkoMood {
  /// Breathes, blinks and glances about.
  Idle,
  Talk,
  Wave,
  PointLeft,
  PointRight,
  /// Down and to the right.
  PointDown,
  Cheer,
  Sad,
  Worried,
  Sleep,
  Tea,
  Flag,
  Hammer,
  /// Knocked silly, seeing stars.
  Dizzy,
  /// Rolled up and still, for code to turn by `PelkoRig::rollPivot`.
  Ball,
};

/// What he does once. He stands before and after, unless noted.
enum class PelkoGesture {
  /// A giggle.
  Tapped,
  /// A look, and a tapping foot.
  Annoyed,
  Surprised,
  /// One glad jump.
  Hop,
  Whistle,
  /// Ends as `PelkoMood::Ball`.
  Curl,
  /// Begins as `PelkoMood::Ball`.
  Uncurl,
  /// Rolls in from three of his widths to the left, and springs up.
  RollIn,
  /// Rolls as far away to the right, and ends out of sight.
  RollOut,
};

inline constexpr int kPelkoMoodCount = static_cast<int>(PelkoMood::Ball) + 1;
inline constexpr int kPelkoGestureCount = static_cast<int>(PelkoGesture::RollOut) + 1;
/// Seconds.
inline constexpr float kPelkoFade = 0.15f;

/// The enumerator's name, which serves as the name of a state.
std::string_view NameOf(PelkoMood mood);
std::string_view NameOf(PelkoGesture gesture);

// Clips for a controller of one's own, whose animator sits on or above the rig's root:
//
//     layer.State("Idle", PelkoClip(rig, PelkoMood::Idle)).To("Tap").On("Tap").Fade(kPelkoFade);
//     layer.State("Tap", PelkoClip(rig, PelkoGesture::Tapped)).Then("Idle").Fade(kPelkoFade);

Clip PelkoClip(const PelkoRig& rig, PelkoMood mood);
Clip PelkoClip(const PelkoRig& rig, PelkoGesture gesture);
/// A loop in which he keenly watches something; each axis of `direction` is within -1..1. Blend two to follow it.
Clip PelkoLookClip(const PelkoRig& rig, Vector2 direction);

}  // namespace tavrin
