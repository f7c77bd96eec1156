#pragma once

#include <span>
#include <vector>

#include "engine/animation/clip.h"

namespace tavrin {

/// The properties that one animator's clips drive, each with the value at which it rests. Game code has no use for it.
class Rig final {
 public:
  /// What a clip does to the value beneath it. Setting, offsetting, scaling and leaving alone all have this form, which
  /// is why any two of them can be blended or stacked.
  struct Change {
    float factor = 1;
    float offset = 0;

    void Stack(Change above) { *this = {factor * above.factor, offset * above.factor + above.offset}; }
    void BlendTo(Change other, float share) {
      *this = {std::lerp(factor, other.factor, share), std::lerp(offset, other.offset, share)};
    }
    friend bool operator==(Change, Change) = default;
  };
  /// One change for each property.
  using Pose = std::vector<Change>;

  /// Takes in the clip's properties, which it leaves without them, and tells each track which is its own.
  void Bind(Clip& clip);
  /// Gives back the room kept for more properties, once every clip is bound.
  void Trim();

  /// Overwrites `pose`.
  void Sample(const Clip& clip, float time, Pose& pose) const;

  // One frame's pose: each layer from the lowest up, then `Apply`.

  void Stack(const Pose& pose);
  /// The tracks that cannot be blended, with the animator's setters for the clip's drives.
  void StackSteps(const Clip& clip, float time, std::span<const std::function<void(float)>> drives);
  /// Writes what was stacked since the last call, and puts all else back to rest.
  void Apply();
  /// Whether every property that it drives still holds what it wrote there last.
  bool IsSettled() const;

 private:
  struct Channel {
    Property<float> property;
    Change stacked;
    float rest = 0;
    /// What the property held after the last write, to tell when other code has given it a new rest.
    float written = 0;
    bool driven = false;
  };
  struct SpriteChannel {
    Property<Sprite> property;
    std::optional<Sprite> stacked;
    Sprite rest;
    Sprite written;
    bool driven = false;
  };

  static void Write(Channel& channel);
  static void Write(SpriteChannel& channel);

  std::vector<Channel> channels;
  std::vector<SpriteChannel> spriteChannels;
};

}  // namespace tavrin
