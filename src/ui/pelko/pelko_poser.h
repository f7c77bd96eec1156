#pragma once

#include "engine/animation/clip.h"
#include "ui/pelko/pelko_rig.h"

namespace tavrin {

/// Writes one clip of Pelko in terms of his face and limbs. Times are seconds, angles degrees from his rest pose.
class PelkoPoser final {
 public:
  using Keys = ClipKeys<float>;

  PelkoPoser(const PelkoRig& rig, float seconds);

  /// Goes from `from` to `to` and back, `times` times in the length of the clip.
  Keys Swing(float from, float to, int times = 1) const;

  /// One of the "pelko/eye_..." sprites, which have no pupil.
  PelkoPoser& ShutEyes(Sprite shape);
  PelkoPoser& Blink(std::initializer_list<float> times);
  /// Half shuts his eyes; a positive `droop` lowers their outer corners.
  PelkoPoser& Lids(float droop);
  PelkoPoser& Pupils(const Keys& scale);
  /// Each axis within -1..1.
  PelkoPoser& Gaze(const ClipKeys<Vector2>& direction);
  /// A positive `worry` lifts their inner ends.
  PelkoPoser& Brows(const Keys& lift, float worry = 0);
  PelkoPoser& Mouth(const ClipKeys<Sprite>& shapes);
  PelkoPoser& Head(const Keys& tilt, const Keys& lift = 0.0f);
  PelkoPoser& Cap(const Keys& tilt, const Keys& lift = 0.0f);

  /// 60 is straight out, and -100 across his chest.
  PelkoPoser& Arms(const Keys& left, const Keys& right);
  PelkoPoser& Arms(const Keys& both) { return Arms(both, both); }
  PelkoPoser& Finger(const PelkoRig::Side& side);
  PelkoPoser& Toes(const PelkoRig::Side& side, const Keys& lift);
  PelkoPoser& Hold(Image& prop, const Keys& tilt = 0.0f);

  PelkoPoser& Breathe(int times = 1, float depth = 1);
  PelkoPoser& Lean(const Keys& degrees);
  PelkoPoser& Bristle(const Keys& scale);
  /// Below 1 he is squashed, above it stretched; his bulk stays the same.
  PelkoPoser& Squash(const Keys& height);
  /// Crouches, leaps and lands in the first `seconds` of the clip.
  PelkoPoser& Jump(float height, float seconds);
  /// Has a mark drift between two places around his centre, fading in and out.
  PelkoPoser& Mark(std::size_t index, Sprite sprite, Vector2 from, Vector2 to, float start, float end);
  /// Whether he is a ball.
  PelkoPoser& Curled(const ClipKeys<bool>& curled);

  Clip Once() const { return clip; }
  Clip Looping() const { return Clip(clip).Loop(); }

 private:
  const PelkoRig& rig;
  float seconds;
  Clip clip;
};

}  // namespace tavrin
