/*
 * Turns the clips of an animator into one value for each property. `Bind` gives each track the
 * index of its channel, so a clip must be bound before it is sampled. `Sample` makes a pose with
 * one change for each channel, `Stack` and `StackSteps` gather the layers in the channels, and
 * `Apply` writes the result over the resting values and empties the stack for the next frame.
 */
#include "engine/animation/rig.h"

#include "engine/run/console.h"

namespace tavrin {
namespace {

// The tolerance grows with `a` above 1: it is 0.002 at 200, but 0.00001 at 0.1.
bool IsNear(float a, float b) { return std::abs(a - b) <= 1e-5f * std::max(1.0f, std::abs(a)); }

void BindTracks(auto& tracks, auto& properties, auto& channels) {
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    const auto found = std::ranges::find(channels, properties[i], [](const auto& channel) { return channel.property; });
    // For a property not seen before, this is the index that the push below gives it.
    tracks[i].channel = static_cast<std::size_t>(found - channels.begin());
    if (found == channels.end()) channels.push_back({properties[i]});
  }
  properties.clear();
  properties.shrink_to_fit();
}

}  // namespace

void Rig::Bind(Clip& clip) {
  BindTracks(clip.tracks, clip.properties, channels);
  BindTracks(clip.spriteTracks, clip.spriteProperties, spriteChannels);
}

void Rig::Trim() {
  channels.shrink_to_fit();
  spriteChannels.shrink_to_fit();
}

void Rig::Sample(const Clip& clip, float time, Pose& pose) const {
  pose.assign(channels.size(), {});
  for (const Clip::Track& track : clip.tracks) {
    if (time < track.from) continue;
    const float value = track.curve.Evaluate(time);
    // A set value has factor 0 and so hides what lies beneath. Over a rest of 10, a factor of 2
    // and then an offset of 3 stack to {2, 3}, which gives 23.
    const float kept = track.mode == Clip::Mode::Offset ? 1 : 0;
    pose[track.channel].Stack(track.mode == Clip::Mode::Factor ? Change{value, 0} : Change{kept, value});
  }
}

void Rig::Stack(const Pose& pose) {
  for (std::size_t i = 0; i < pose.size(); ++i) channels[i].stacked.Stack(pose[i]);
}

void Rig::StackSteps(const Clip& clip, float time, std::span<const std::function<void(float)>> drives) {
  for (const Clip::SpriteTrack& track : clip.spriteTracks) {
    // Sprites cannot be mixed, so a later track or layer replaces the one before.
    if (time >= track.from) spriteChannels[track.channel].stacked = track.At(time);
  }
  for (std::size_t i = 0; i < clip.driveTracks.size(); ++i) {
    Guarded([&] { drives[clip.firstDrive + i](clip.driveTracks[i].curve.Evaluate(time)); });
  }
}

void Rig::Apply() {
  for (SpriteChannel& channel : spriteChannels) Guarded([&] { Write(channel); });
  for (Channel& channel : channels) Guarded([&] { Write(channel); });
}

bool Rig::IsSettled() const {
  const auto holds = [](const auto& channel) {
    return !channel.driven || !channel.property.GetLifeline().IsAlive() || channel.property.Get() == channel.written;
  };
  return std::ranges::all_of(channels, holds) && std::ranges::all_of(spriteChannels, holds);
}

void Rig::Write(Channel& channel) {
  const Change change = std::exchange(channel.stacked, {});
  // A change of factor 1 and offset 0 counts as none. The first frame without a change still goes
  // on, to put the rest back.
  const bool wasDriven = std::exchange(channel.driven, change != Change{});
  if (!(wasDriven || channel.driven) || !channel.property.GetLifeline().IsAlive()) return;

  const float current = channel.property.Get();
  // A value that differs from the last one written came from other code and is the new rest. With
  // an offset of 2, a rest of 5 gives 7; if 9 is found next, 9 becomes the rest and 11 is written.
  if (!wasDriven || !IsNear(current, channel.written)) channel.rest = current;
  const float value = channel.rest * change.factor + change.offset;
  channel.written = current;
  if (value == current) return;
  channel.property.Set(value);
  // Read back because the property may not hold exactly what it was given, and `IsSettled`
  // compares without tolerance.
  channel.written = channel.property.Get();
}

void Rig::Write(SpriteChannel& channel) {
  const std::optional<Sprite> sprite = std::exchange(channel.stacked, std::nullopt);
  const bool wasDriven = std::exchange(channel.driven, sprite.has_value());
  if (!(wasDriven || channel.driven) || !channel.property.GetLifeline().IsAlive()) return;

  const Sprite current = channel.property.Get();
  if (!wasDriven || current != channel.written) channel.rest = current;
  // With no sprite stacked, this returns to the rest.
  channel.written = sprite.value_or(channel.rest);
  if (channel.written != current) channel.property.Set(channel.written);
}

}  // namespace tavrin
