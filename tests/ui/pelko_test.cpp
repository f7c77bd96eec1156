/*
 * Plays the moods and gestures of an animated figure and compares what can be seen of it at chosen
 * moments. A mood lasts until another is set, while a gesture runs once and then gives way to the
 * current mood. Rolling out is the exception, as it leaves the stage empty until the figure is
 * shown again.
 */
#include "engine/animation/animator.h"
#include "support/run_test.h"
#include "ui/pelko/pelko_actor.h"

namespace tavrin {
namespace {

class PelkoTest : public RunTest {
 protected:
  // Animator states bear the names of the enum values, so this serves moods and gestures alike.
  bool IsIn(auto move) const { return root.Get<Animator>().IsIn(NameOf(move)); }

  /// Where each part that can be seen is, and what it shows.
  std::vector<std::string> Picture() const {
    std::vector<std::string> parts;
    root.ForEachInChildren<Image>([&](const Image& image) {
      const Object& part = image.GetObject();
      if (!part.IsActiveInHierarchy() || image.GetColor().a == 0) return;
      // A point away from the part's origin also moves when the part turns or is scaled, and
      // rounding hides tiny differences between runs.
      const Vector2Int corner = RoundToInt(part.TransformPoint({50, 50}));
      parts.push_back(image.GetSprite().Id() + " " + std::to_string(corner.x) + " " + std::to_string(corner.y));
    });
    return parts;
  }

  PelkoActor& pelko = AddPelko(Object::Create("Stage"));
  Object& root = pelko.GetObject();
};

TEST_F(PelkoTest, EveryMoodPlaysAndLeavesNothingBehind) {
  pelko.SetMood(PelkoMood::Ball);
  Seconds(1);
  const auto ball = Picture();
  EXPECT_THAT(ball, testing::ElementsAre(testing::StartsWith("pelko/shadow"), testing::StartsWith("pelko/ball")));

  const auto startWaving = [this] {
    pelko.SetMood(PelkoMood::Wave);
    Seconds(0.5);
    return Picture();
  };
  // This picture is the reference. Waving again after each other mood must give the same one, so a
  // part left visible, moved or swapped by that mood is noticed.
  const auto waving = startWaving();
  for (int i = 0; i < kPelkoMoodCount; ++i) {
    const auto mood = static_cast<PelkoMood>(i);
    if (mood == PelkoMood::Wave) continue;
    SCOPED_TRACE(NameOf(mood));
    pelko.SetMood(mood);
    Seconds(0.5);
    EXPECT_TRUE(IsIn(mood));
    EXPECT_EQ(startWaving(), waving);
  }
}

TEST_F(PelkoTest, AGestureEndsInTheMoodThatWasSetMeanwhile) {
  for (int i = 0; i < kPelkoGestureCount; ++i) {
    const auto gesture = static_cast<PelkoGesture>(i);
    if (gesture == PelkoGesture::RollOut) continue;
    SCOPED_TRACE(NameOf(gesture));
    const PelkoMood mood = i % 2 ? PelkoMood::Tea : PelkoMood::Sad;
    pelko.Play(gesture);
    // The mood is set while the gesture runs: it must not cut the gesture short, yet must hold two
    // seconds later.
    pelko.SetMood(mood);
    Frames(2);
    EXPECT_TRUE(IsIn(gesture));
    Seconds(2);
    EXPECT_TRUE(IsIn(mood));
  }
}

TEST_F(PelkoTest, AfterRollingOutHeStaysAwayUntilShownAgain) {
  pelko.SetMood(PelkoMood::Cheer);
  pelko.Play(PelkoGesture::RollOut);
  Seconds(3);
  EXPECT_THAT(Picture(), testing::IsEmpty());

  // Switching the figure off and on brings it back in the mood set before it rolled out.
  root.SetActive(false);
  Frames();
  root.SetActive(true);
  Frames();
  EXPECT_TRUE(IsIn(PelkoMood::Cheer));
  EXPECT_THAT(Picture(), testing::Contains(testing::StartsWith("pelko/mouth_grin")));
}

}  // namespace
}  // namespace tavrin
