#pragma once

#include "ui/pelko/pelko_clips.h"

namespace tavrin {

class Animator;

/// A Pelko who needs no controller written for him, for popups and screens: he keeps to a mood, and goes back to it
/// after each gesture. He moves in real time.
class PelkoActor final : public Component {
 public:
  struct Config {
    PelkoRig rig;
    Animator* animator = nullptr;
    PelkoMood mood = PelkoMood::Idle;
  };

  explicit PelkoActor(const Config& config) : rig(config.rig), animator(*config.animator), mood(config.mood) {}

  const PelkoRig& Rig() const { return rig; }

  PelkoMood Mood() const { return mood; }
  /// A gesture that is under way ends first. The mood outlasts his being deactivated.
  void SetMood(PelkoMood value);
  /// After `RollOut` he stays away until the next gesture, or until he is deactivated.
  void Play(PelkoGesture gesture);

 private:
  void OnEnabled() override { SetMood(mood); }

  PelkoRig rig;
  Animator& animator;
  PelkoMood mood;
};

/// Builds him as the last child of a canvas object; `placement` is as for `AddPelkoRig`.
PelkoActor& AddPelko(Object& parent, PelkoMood mood = PelkoMood::Idle, const Placement& placement = {});

}  // namespace tavrin
