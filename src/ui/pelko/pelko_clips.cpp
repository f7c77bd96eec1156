/*
 * The builders here give a `PelkoPoser` a length in seconds, lay tracks for face and limbs over
 * it, and finish with `Once` or `Looping`. The tables near the end pair each mood and gesture with
 * a name and a builder, and `NameOf` and `PelkoClip` both read them. The rolling clips join a curl
 * or an uncurl with a `Roll` of the ball, timed by shared constants. Swings come back to their
 * first value so that a loop closes, while some one-shot clips end off the rest pose and rely on
 * the fade that follows.
 */
#include "ui/pelko/pelko_clips.h"

#include "ui/pelko/pelko_poser.h"

namespace tavrin {
namespace {

constexpr const char* kSmile = "pelko/mouth_smile";
constexpr const char* kOpen = "pelko/mouth_open";
constexpr const char* kGrin = "pelko/mouth_grin";
constexpr const char* kAjar = "pelko/mouth_talk";
constexpr const char* kRound = "pelko/mouth_round";
constexpr const char* kFlat = "pelko/mouth_flat";
constexpr const char* kFrown = "pelko/mouth_sad";
constexpr const char* kWobble = "pelko/mouth_worried";

constexpr float kCurlSeconds = 0.12f;
constexpr float kRollSeconds = 0.6f;
constexpr float kRollDistance = 3 * PelkoRig::kArtSize;

Clip Idle(const PelkoRig& rig) {
  const Vector2 ahead(0), left(-0.8f, 0.1f), right(0.8f, 0.3f);
  PelkoPoser pose(rig, 7.2f);
  pose.Breathe(3).Arms(pose.Swing(0, 5, 3)).Blink({1.3f, 3.85f, 6.1f, 6.4f});
  // The eyes lead and the head follows: the gaze reaches the left at 3.05 s, the head at 3.2 s.
  // The blink at 3.85 s falls as the eyes set off to the right.
  pose.Gaze({{2.8f, ahead}, {3.05f, left}, {3.8f, left}, {4.1f, right}, {4.9f, right}, {5.2f, ahead}});
  return pose.Head({{2.8f, 0}, {3.2f, 3}, {3.8f, 3}, {4.3f, -3}, {4.9f, -3}, {5.4f, 0}}).Looping();
}

Clip Talk(const PelkoRig& rig) {
  constexpr std::array kSyllables{kOpen, kAjar, kOpen, kSmile, kAjar, kRound, kAjar, kOpen, kAjar, kSmile};
  std::vector<ClipKeys<Sprite>::Key> mouth;
  // Two passes over ten shapes at 0.12 s each put the last key at 2.28 s and fill the 2.4 s of the
  // clip. A change to the list or the step needs a new length as well.
  for (std::size_t i = 0; i < 2 * kSyllables.size(); ++i) {
    mouth.emplace_back(0.12f * static_cast<float>(i), kSyllables[i % kSyllables.size()]);
  }
  PelkoPoser pose(rig, 2.4f);
  pose.Mouth(mouth).Breathe().Blink({1.7f}).Brows(pose.Swing(0, 6, 3));
  return pose.Head(pose.Swing(-2, 3), pose.Swing(0, 3, 4)).Arms(pose.Swing(0, 8), pose.Swing(22, 48, 2)).Looping();
}

Clip Wave(const PelkoRig& rig) {
  PelkoPoser pose(rig, 2);
  pose.Mouth(kOpen).Breathe().Blink({1.4f}).Brows(5.0f).Head(pose.Swing(3, 6, 2)).Lean(pose.Swing(0, 3, 2));
  return pose.Arms(0.0f, pose.Swing(72, 112, 4)).Looping();
}

Clip Point(const PelkoRig& rig, const PelkoRig::Side& side, float raise, float gazeY) {
  PelkoPoser pose(rig, 2.4f);
  // The jab swings around `raise`: 64 gives 59 to 70, and the 18 of PointDown gives 13 to 24. The
  // other arm rests at -10.
  const PelkoPoser::Keys jab = pose.Swing(raise - 5, raise + 6, 3), rest = -10.0f;
  pose.Mouth(kOpen).Breathe().Blink({1.8f}).Brows(4.0f).Gaze(Vector2(side.sign, gazeY)).Head(-4 * side.sign);
  pose.Finger(side).Lean(pose.Swing(-side.sign, -4 * side.sign, 3));
  return (side.sign < 0 ? pose.Arms(jab, rest) : pose.Arms(rest, jab)).Looping();
}

// Returned unfinished, so that Cheer can loop it and Hop can play it once. The jump takes 0.75 s
// of the 0.8 s, and the arms are highest at 0.34 s, close to the top of the leap at 0.36 s.
PelkoPoser Rejoice(const PelkoRig& rig) {
  PelkoPoser pose(rig, 0.8f);
  pose.ShutEyes("pelko/eye_happy").Mouth(kGrin).Brows(6.0f).Jump(64, 0.75f);
  return pose.Arms({{0, 50}, {0.14f, 30}, {0.34f, 112}, {0.55f, 100}, {0.8f, 50}});
}

Clip Sad(const PelkoRig& rig) {
  PelkoPoser pose(rig, 3.2f);
  pose.Mouth(kFrown).Lids(14).Brows(-2.0f, 20).Gaze(Vector2(0, -1)).Arms(-22.0f).Cap(-12.0f, -4.0f);
  pose.Head(pose.Swing(-3, 2), pose.Swing(-12, -6)).Squash(pose.Swing(0.95f, 0.98f)).Bristle(0.95f);
  return pose.Mark(0, "pelko/mark/drop", {-76, -14}, {-88, -66}, 0.4f, 2).Looping();
}

Clip Worried(const PelkoRig& rig) {
  const Vector2 left(-0.8f, 0), right(0.8f, 0);
  PelkoPoser pose(rig, 1.8f);
  // The last gaze key equals the first, so the eyes do not jump when the loop repeats.
  pose.Mouth(kWobble).Brows(4.0f, 20).Pupils(0.85f).Gaze({{0.7f, left}, {0.85f, right}, {1.6f, right}, {1.8f, left}});
  pose.Arms(pose.Swing(-108, -98, 5), pose.Swing(-98, -108, 5)).Lean(pose.Swing(-0.8f, 0.8f, 7)).Breathe(2);
  return pose.Mark(0, "pelko/mark/drop", {108, 90}, {120, 36}, 0.1f, 1.5f).Looping();
}

Clip Sleep(const PelkoRig& rig) {
  PelkoPoser pose(rig, 3.6f);
  pose.ShutEyes("pelko/eye_closed").Mouth({{0, kAjar}, {0.5f, kRound}, {1.9f, kAjar}}).Breathe(1, 2).Brows(-3.0f, 8);
  pose.Head(pose.Swing(-9, -6), -10.0f).Cap(-14.0f, -10.0f).Arms(-58.0f).Squash(pose.Swing(0.96f, 1));
  // The two marks overlap, from 0 to 2.4 s and from 1.2 to 3.6 s, so the second appears before the
  // first is gone. They need different indices, as each index is a single image.
  pose.Mark(0, "pelko/mark/sleep", {130, 70}, {190, 210}, 0, 2.4f);
  return pose.Mark(1, "pelko/mark/sleep", {130, 70}, {225, 170}, 1.2f, 3.6f).Looping();
}

Clip Tea(const PelkoRig& rig) {
  PelkoPoser pose(rig, 3);
  pose.Lids(0).Breathe().Gaze(Vector2(0.5f, -0.3f)).Head(pose.Swing(-4, -1));
  // The arm rises from 44 to 52 while the tilt of the cup falls from 16 to 8, in step, so the two
  // angles add up to 60 throughout. Changing one swing alone upsets that balance.
  pose.Arms(-60.0f, pose.Swing(44, 52)).Hold(*rig.teaCup, pose.Swing(16, 8));
  pose.Mark(0, "pelko/mark/steam", {176, -20}, {182, 30}, 0, 1.8f);
  return pose.Mark(1, "pelko/mark/steam", {170, -20}, {164, 30}, 1.2f, 3).Looping();
}

Clip Flag(const PelkoRig& rig) {
  PelkoPoser pose(rig, 2.1f);
  pose.Mouth(kGrin).Brows(5.0f).Blink({1.2f}).Breathe().Lean(pose.Swing(-2, 2, 3)).Head(pose.Swing(0, 4, 3));
  return pose.Arms(12.0f, pose.Swing(58, 92, 3)).Hold(*rig.flag, pose.Swing(-26, -30, 3)).Looping();
}

Clip Hammer(const PelkoRig& rig) {
  // One stroke is up at 0.32 s and down at 0.42 s, then rests until the clip repeats at 0.55 s.
  // Body, arms and hammer share these times and so strike together, while the cap is thrown
  // highest just after, at 0.47 s.
  const auto blow = [](float down, float up) {
    return PelkoPoser::Keys{{0, down}, {0.32f, up, Ease::OutQuad}, {0.42f, down, Ease::InQuad}};
  };
  PelkoPoser pose(rig, 0.55f);
  pose.Mouth(kAjar).Brows(-2.0f, -10).Gaze(Vector2(1, -0.6f)).Lean(blow(-5, 3)).Squash(blow(0.96f, 1.03f));
  pose.Arms(blow(6, 24), blow(26, 96)).Hold(*rig.hammer, blow(-52, -30)).Cap(0.0f, {{0.4f, 0}, {0.47f, 9}, {0.55f, 0}});
  return pose.Mark(0, "pelko/mark/dizzy", {270, -190}, {310, -140}, 0.4f, 0.55f).Looping();
}

Clip Dizzy(const PelkoRig& rig) {
  PelkoPoser pose(rig, 1.6f);
  pose.ShutEyes("pelko/eye_dizzy").Mouth(kWobble).Brows(3.0f, 14).Cap(-22.0f, 4.0f).Squash(0.93f);
  // The head tilts against the lean by the same amount, 6 against -6, and one arm rises as the
  // other sinks.
  pose.Lean(pose.Swing(-6, 6)).Head(pose.Swing(6, -6), -6.0f).Arms(pose.Swing(36, 10), pose.Swing(10, 36));
  for (const auto& side : rig.sides) pose.Toes(side, 24.0f);
  pose.Mark(0, "pelko/mark/dizzy", {-150, 190}, {150, 215}, 0, 1.1f);
  return pose.Mark(1, "pelko/mark/dizzy", {150, 245}, {-150, 225}, 0.5f, 1.6f).Looping();
}

Clip Tapped(const PelkoRig& rig) {
  PelkoPoser pose(rig, 0.6f);
  pose.ShutEyes("pelko/eye_happy").Mouth(kOpen).Brows(5.0f).Arms(pose.Swing(-40, -80, 2));
  pose.Squash({{0, 1}, {0.08f, 0.86f}, {0.22f, 1.06f}, {0.36f, 0.96f}, {0.5f, 1}});
  return pose.Head({{0, 0}, {0.15f, 6}, {0.35f, -6}, {0.6f, 0}}).Cap(0.0f, {{0.1f, 0}, {0.24f, 20}, {0.4f, 0}}).Once();
}

Clip Annoyed(const PelkoRig& rig) {
  PelkoPoser pose(rig, 1.2f);
  pose.Lids(-6).Mouth(kFlat).Brows(-5.0f, -14).Arms(-100.0f).Head(3.0f).Toes(rig.Right(), pose.Swing(0, 22, 4));
  return pose.Squash({{0, 1}, {0.08f, 0.92f}, {0.25f, 1}}).Bristle({{0, 1}, {0.15f, 1.08f}, {1.2f, 1.02f}}).Once();
}

Clip Surprised(const PelkoRig& rig) {
  PelkoPoser pose(rig, 0.9f);
  pose.Mouth(kRound).Pupils(0.65f).Brows(11.0f, 6).Arms({{0, 0}, {0.15f, 78, Ease::OutBack}, {0.9f, 50}});
  pose.Bristle({{0, 1}, {0.12f, 1.14f, Ease::OutBack}, {0.9f, 1.03f}}).Squash({{0, 1}, {0.1f, 1.1f}, {0.35f, 1}});
  pose.Cap({{0, 0}, {0.25f, -20}, {0.6f, 0}}, {{0, 0}, {0.25f, 90, Ease::OutQuad}, {0.7f, 0, Ease::OutBounce}});
  return pose.Mark(0, "pelko/mark/alert", {170, 180}, {196, 230}, 0, 0.7f).Once();
}

Clip Whistle(const PelkoRig& rig) {
  PelkoPoser pose(rig, 1);
  pose.ShutEyes("pelko/eye_squeezed").Mouth(kRound).Hold(*rig.whistle, pose.Swing(-8, 0, 8));
  // He shrinks to 0.92 by 0.2 s and stretches to 1.08 at 0.35 s, the moment at which the spines
  // are widest too.
  pose.Arms({{0, 0}, {0.4f, 90, Ease::OutBack}}, -20.0f).Squash({{0, 1}, {0.2f, 0.92f}, {0.35f, 1.08f}, {1, 1}});
  pose.Bristle({{0.2f, 1}, {0.35f, 1.1f}, {1, 1}}).Cap(0.0f, {{0.25f, 0}, {0.4f, 30}, {0.75f, 24}, {0.95f, 0}});
  return pose.Mark(0, "pelko/mark/steam", {60, -10}, {130, 70}, 0.3f, 0.9f).Once();
}

Clip Curl(const PelkoRig& rig) {
  PelkoPoser pose(rig, kCurlSeconds);
  pose.ShutEyes("pelko/eye_squeezed").Squash({{0, 1}, {kCurlSeconds, 0.86f}}).Arms({{0, 0}, {kCurlSeconds, -90}});
  // The ball replaces him only at the last key, once he has drawn himself in. `Uncurl` takes over
  // at nearly the same height, 0.84 after 0.86.
  return pose.Head(0.0f, {{0, 0}, {kCurlSeconds, -24}}).Curled({{0, false}, {kCurlSeconds, true}}).Once();
}

/// He stays a ball for the first `wait` seconds.
Clip Uncurl(const PelkoRig& rig, float wait) {
  PelkoPoser pose(rig, wait + 0.45f);
  pose.Mouth(kOpen).Squash({{wait, 0.84f}, {wait + 0.14f, 1.1f}, {wait + 0.3f, 0.96f}, {wait + 0.45f, 1}});
  pose.Arms({{wait, -60}, {wait + 0.15f, 80}, {wait + 0.45f, 10}});
  pose.Cap(0.0f, {{wait, 0}, {wait + 0.2f, 36, Ease::OutQuad}, {wait + 0.4f, 0, Ease::InQuad}});
  // Without a wait both keys fall at 0, and `wait > 0` makes them agree on false. With a wait of
  // 0.6 he is a ball until 0.6 s.
  return pose.Curled({{0, wait > 0}, {wait, false}}).Once();
}

/// Two whole turns to the right, between two offsets from his place.
Clip Roll(const PelkoRig& rig, float from, float to, float start, Ease ease) {
  const float end = start + kRollSeconds;
  // Ball and shadow share this path, and the turn uses the same times and ease, so the spin keeps
  // pace with the distance. The turn is negative because he rolls to the right.
  const ClipKeys<float> path{{start, from}, {end, to, ease}};
  Clip clip;
  return clip.MoveX(*rig.ball, path)
      .MoveX(*rig.shadow, path)
      .Rotate(rig.ball->GetObject(), {{start, 0}, {end, -720, ease}});
}

Clip RollIn(const PelkoRig& rig) {
  const ClipKeys<float> appear{{0, 0}, {0.1f, 1}};
  // The uncurl waits just as long as the roll lasts, so the ball arrives at offset 0 at the moment
  // when the figure replaces it.
  Clip clip = Uncurl(rig, kRollSeconds);
  return clip.With(Roll(rig, -kRollDistance, 0, 0, Ease::OutQuad)).Alpha(*rig.ball, appear).Alpha(*rig.shadow, appear);
}

Clip RollOut(const PelkoRig& rig) {
  constexpr float kEnd = kCurlSeconds + kRollSeconds;
  // The end is at 0.12 + 0.6 = 0.72 s, so the fade begins at 0.62 s. The figure has been off since
  // the curl, so nothing of him is left to see on the last frame.
  const ClipKeys<float> vanish{{kEnd - 0.1f, 1}, {kEnd, 0}};
  Clip clip = Curl(rig);
  clip.With(Roll(rig, 0, kRollDistance, kCurlSeconds, Ease::InQuad));
  return clip.Alpha(*rig.ball, vanish).Alpha(*rig.shadow, vanish);
}

// The tables of these are indexed by enum value. An entry too many does not compile, but a missing
// one does, and leaves an empty name and a null `make` at the end. The lambdas in them capture
// nothing, which lets them convert to a plain function pointer.
struct Recipe {
  std::string_view name;
  Clip (*make)(const PelkoRig&);
};

/// In the order of `PelkoMood`.
constexpr std::array<Recipe, kPelkoMoodCount> kMoods{{
    {"Idle", Idle},
    {"Talk", Talk},
    {"Wave", Wave},
    {"PointLeft", [](const PelkoRig& rig) { return Point(rig, rig.Left(), 64, 0); }},
    {"PointRight", [](const PelkoRig& rig) { return Point(rig, rig.Right(), 64, 0); }},
    {"PointDown", [](const PelkoRig& rig) { return Point(rig, rig.Right(), 18, -1); }},
    {"Cheer", [](const PelkoRig& rig) { return Rejoice(rig).Looping(); }},
    {"Sad", Sad},
    {"Worried", Worried},
    {"Sleep", Sleep},
    {"Tea", Tea},
    {"Flag", Flag},
    {"Hammer", Hammer},
    {"Dizzy", Dizzy},
    {"Ball", [](const PelkoRig& rig) { return PelkoPoser(rig, 1).Curled(true).Looping(); }},
}};

/// In the order of `PelkoGesture`.
constexpr std::array<Recipe, kPelkoGestureCount> kGestures{{
    {"Tapped", Tapped},
    {"Annoyed", Annoyed},
    {"Surprised", Surprised},
    {"Hop", [](const PelkoRig& rig) { return Rejoice(rig).Once(); }},
    {"Whistle", Whistle},
    {"Curl", Curl},
    {"Uncurl", [](const PelkoRig& rig) { return Uncurl(rig, 0); }},
    {"RollIn", RollIn},
    {"RollOut", RollOut},
}};

// `at` throws `std::out_of_range` for a value that has no entry.
const Recipe& RecipeOf(PelkoMood mood) { return kMoods.at(static_cast<std::size_t>(mood)); }
const Recipe& RecipeOf(PelkoGesture gesture) { return kGestures.at(static_cast<std::size_t>(gesture)); }

}  // namespace

std::string_view NameOf(PelkoMood mood) { return RecipeOf(mood).name; }
std::string_view NameOf(PelkoGesture gesture) { return RecipeOf(gesture).name; }

Clip PelkoClip(const PelkoRig& rig, PelkoMood mood) { return RecipeOf(mood).make(rig); }
Clip PelkoClip(const PelkoRig& rig, PelkoGesture gesture) { return RecipeOf(gesture).make(rig); }

Clip PelkoLookClip(const PelkoRig& rig, Vector2 direction) {
  PelkoPoser pose(rig, 3);
  // Only the pose depends on the direction: (1, 0) tilts the head by -5 and leans him by -4.
  // Length, breath and blink are the same for all directions, so two such clips played in step
  // blend without their blinks coming apart.
  pose.Gaze(direction).Head(-5 * direction.x).Lean(-4 * direction.x).Brows(5.0f).Mouth(kAjar);
  return pose.Breathe().Blink({2.2f}).Looping();
}

}  // namespace tavrin
