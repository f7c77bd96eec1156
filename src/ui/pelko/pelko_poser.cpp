/*
 * Turns posing terms into tracks on the parts of the rig, gathered in one `Clip` that `Once` and
 * `Looping` copy out. The posing methods return the poser for chaining, and `Swing` spreads its
 * keys over the length given at the start. Some of them write the same tracks: `Breathe` includes
 * `Bristle`, `Jump` includes `Cap` and `Squash`, and `ShutEyes` and `Blink` both set the eye
 * sprites, so a clip should use one or the other. The rig is held by reference and has to outlive
 * the poser.
 */
#include "ui/pelko/pelko_poser.h"

namespace tavrin {
namespace {

/// An empty picture. Sprites change in a step, so the pupil goes with its eye, where an alpha would linger in a fade.
constexpr const char* kNoPupil = "pelko/pupil_hidden";

template <class T, class F>
ClipKeys<T> Mapped(ClipKeys<T> track, F change) {
  for (auto& key : track.keys) key.value = change(key.value);
  return track;
}

}  // namespace

// The length is set outright because keys alone may not give it, as with the single key of the
// Ball mood.
PelkoPoser::PelkoPoser(const PelkoRig& rig, float seconds) : rig(rig), seconds(seconds) { clip.Lasting(seconds); }

PelkoPoser::Keys PelkoPoser::Swing(float from, float to, int times) const {
  std::vector<Keys::Key> keys;
  // Even keys are `from` and odd ones `to`, so the first and last agree and a loop closes. Over
  // 2.4 s, `Swing(0, 8)` gives 0 at 0 s, 8 at 1.2 s and 0 at 2.4 s. `times` has to be at least 1,
  // since the key times are divided by it.
  for (int i = 0; i <= 2 * times; ++i) {
    keys.emplace_back(seconds * static_cast<float>(i) / static_cast<float>(2 * times), i % 2 ? to : from);
  }
  return keys;
}

PelkoPoser& PelkoPoser::ShutEyes(Sprite shape) {
  for (const auto& side : rig.sides) clip.Sprites(*side.eye, shape).Sprites(*side.pupil, kNoPupil);
  return *this;
}

PelkoPoser& PelkoPoser::Blink(std::initializer_list<float> times) {
  const auto swap = [times](Sprite open, Sprite shut) {
    ClipKeys<Sprite> track(open);
    // Keys are appended as they come, so `times` must ascend, with more than 0.12 s between them.
    for (const float time : times) track.keys.insert(track.keys.end(), {{time, shut}, {time + 0.12f, open}});
    return track;
  };
  for (const auto& side : rig.sides) {
    clip.Sprites(*side.eye, swap("pelko/eye", "pelko/eye_closed"));
    clip.Sprites(*side.pupil, swap("pelko/pupil", kNoPupil));
  }
  return *this;
}

PelkoPoser& PelkoPoser::Lids(float droop) {
  // The angle is mirrored here through `side.sign`, whereas `Brows` and `Arms` can give both sides
  // the same one. `Hold` serves for the lid because it also switches the image on.
  for (const auto& side : rig.sides) Hold(*side.lid, -side.sign * droop);
  return *this;
}

PelkoPoser& PelkoPoser::Pupils(const Keys& scale) {
  for (const auto& side : rig.sides) clip.Scale(side.pupil->GetObject(), scale);
  return *this;
}

PelkoPoser& PelkoPoser::Gaze(const ClipKeys<Vector2>& direction) {
  // What is nearer to the viewer slides further, which reads as the head turning.
  const auto by = [&](Vector2 reach) { return Mapped(direction, [reach](Vector2 way) { return way * reach; }); };
  // A gaze of (0.5, -1) moves the pupils by (3, -7) and the spines the other way, by (-4.5, 3).
  for (const auto& side : rig.sides) clip.Move(*side.pupil, by({6, 7}));
  clip.Move(*rig.nose, by({5, 3})).Move(*rig.face, by({11, 6})).Move(*rig.spines, by({-9, -3}));
  return *this;
}

PelkoPoser& PelkoPoser::Brows(const Keys& lift, float worry) {
  for (const auto& side : rig.sides) clip.MoveY(*side.brow, lift).Rotate(*side.brow, worry);
  return *this;
}

PelkoPoser& PelkoPoser::Mouth(const ClipKeys<Sprite>& shapes) {
  clip.Sprites(*rig.mouth, shapes);
  return *this;
}

PelkoPoser& PelkoPoser::Head(const Keys& tilt, const Keys& lift) {
  clip.Rotate(*rig.head, tilt).MoveY(*rig.head, lift);
  return *this;
}

PelkoPoser& PelkoPoser::Cap(const Keys& tilt, const Keys& lift) {
  clip.Rotate(*rig.cap, tilt).MoveY(*rig.cap, lift);
  return *this;
}

PelkoPoser& PelkoPoser::Arms(const Keys& left, const Keys& right) {
  clip.Rotate(*rig.Left().shoulder, left).Rotate(*rig.Right().shoulder, right);
  return *this;
}

PelkoPoser& PelkoPoser::Finger(const PelkoRig::Side& side) {
  clip.Sprites(*side.arm, "pelko/arm_pointing");
  return *this;
}

PelkoPoser& PelkoPoser::Toes(const PelkoRig::Side& side, const Keys& lift) {
  // A lift of 22 turns the foot by -22 and raises it by 11.
  clip.Rotate(*side.foot, Mapped(lift, std::negate())).MoveY(*side.foot, Mapped(lift, [](float a) { return a / 2; }));
  return *this;
}

PelkoPoser& PelkoPoser::Hold(Image& prop, const Keys& tilt) {
  clip.Active(prop.GetObject(), true).Alpha(prop, 1.0f).Rotate(prop.GetObject(), tilt);
  return *this;
}

PelkoPoser& PelkoPoser::Breathe(int times, float depth) {
  clip.MoveY(*rig.torso, Swing(0, 4 * depth, times)).Rotate(*rig.knot, Swing(0, 6 * depth, times));
  return Bristle(Swing(1, 1 + 0.02f * depth, times));
}

PelkoPoser& PelkoPoser::Lean(const Keys& degrees) {
  clip.Rotate(*rig.figure, degrees);
  return *this;
}

PelkoPoser& PelkoPoser::Bristle(const Keys& scale) {
  clip.Scale(*rig.spines, scale);
  return *this;
}

PelkoPoser& PelkoPoser::Squash(const Keys& height) {
  // A height of 0.86 gives a width of about 1.08. Only the keys are converted, so between them the
  // bulk is kept approximately.
  clip.ScaleY(*rig.figure, height).ScaleX(*rig.figure, Mapped(height, [](float y) { return 1 / std::sqrt(y); }));
  return *this;
}

PelkoPoser& PelkoPoser::Jump(float height, float duration) {
  // For a duration of 0.75 s he leaves the ground at 0.135 s, is highest at 0.36 s and lands at
  // 0.57 s. The rest of the time is for the squash on landing and for the cap to settle.
  const float leave = 0.18f * duration, top = 0.48f * duration, land = 0.76f * duration;
  const auto arc = [&](float ground, float peak) {
    // Slowing on the way up and speeding up on the way down gives the look of a thrown body.
    return Keys{{leave, ground}, {top, peak, Ease::OutQuad}, {land, ground, Ease::InQuad}};
  };
  clip.MoveY(*rig.figure, arc(0, height)).Scale(rig.shadow->GetObject(), arc(1, 0.75f));
  for (const auto& side : rig.sides) clip.Rotate(*side.foot, arc(0, 22));
  // The cap leaves late and lands late.
  Cap({{leave, 0}, {0.6f * duration, 10}, {0.9f * duration, 0}},
      {{0.35f * duration, 0}, {0.62f * duration, height / 2}, {0.88f * duration, 0}});
  return Squash(
      {{0, 1}, {leave, 0.88f}, {0.32f * duration, 1.08f}, {land, 1}, {0.86f * duration, 0.91f}, {duration, 1}});
}

PelkoPoser& PelkoPoser::Mark(std::size_t index, Sprite sprite, Vector2 from, Vector2 to, float start, float end) {
  Image& mark = *rig.marks.at(index);
  // A mark shown from 0.4 to 2 s fades for 0.4 s at each end, and is at full strength from 0.8 to
  // 1.6 s. Being invisible at both ends hides its jump back to `from` in a loop.
  const float fade = (end - start) / 4;
  clip.Active(mark.GetObject(), true)
      .Sprites(mark, sprite)
      .Move(mark, {{start, from}, {end, to}})
      .Alpha(mark, {{start, 0}, {start + fade, 1}, {end - fade, 1}, {end, 0}});
  return *this;
}

PelkoPoser& PelkoPoser::Curled(const ClipKeys<bool>& curled) {
  // The figure gets the opposite of every key, so exactly one of the two is on. The shadow is
  // separate and stays as it is.
  clip.Active(rig.ball->GetObject(), curled).Active(*rig.figure, Mapped(curled, std::logical_not()));
  return *this;
}

}  // namespace tavrin
