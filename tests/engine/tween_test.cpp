/*
 * Checks eases, curves and tweens by stepping a run's clock with Seconds and Frames and then
 * reading what the tweens left behind. Tweens write to an object or through a setter, while their
 * callbacks append words to a shared list, so one comparison covers which callbacks ran and in
 * what order. Time moves only between those calls, so a tween must be set up before the step meant
 * to play it.
 */
#include "engine/time/tween.h"

#include "engine/time/task.h"
#include "engine/time/time.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const Timing kOneSecond{1, Ease::Linear};

class Tweens : public RunTest {
 protected:
  Tween::Callback Note(std::string word) {
    // The word is captured by value because the callback runs long after this call has returned;
    // the list is reached through the fixture.
    return [this, word] { notes.push_back(word); };
  }
  Tween Noted(Tween tween) { return tween.OnStart(Note("start")).OnComplete(Note("complete")).OnKill(Note("kill")); }
  float X() const { return object.LocalPosition().x; }

  Object& object = Object::Create("Object");
  std::vector<std::string> notes;
};

TEST(Eases, HaveTheirKnownValuesAndNoJumps) {
  const struct {
    int stored;
    float share, value;
  } cases[] = {{0, 0.5f, 0.75f},     {3, 0.5f, 0.7071f},  {10, 0.25f, 0.0625f}, {14, 0.5f, 0.03125f}, {18, 0.1f, 0.5f},
               {24, 0.15f, 1.3536f}, {27, 0.5f, 1.0877f}, {30, 0.5f, 0.7656f},  {32, 0.5f, 0.5f}};
  for (const auto& c : cases) EXPECT_NEAR(Eased(Ease(c.stored), c.share), c.value, 1e-4f) << c.stored;

  // The loop relies on InOutFlash being the last ease. Neighbouring shares lie 1/2000 apart, and
  // the last pair reaches exactly 1.
  for (int stored = 0; stored <= static_cast<int>(Ease::InOutFlash); ++stored) {
    for (float i = 0; i < 2000; ++i) {
      ASSERT_NEAR(Eased(Ease(stored), i / 2000), Eased(Ease(stored), (i + 1) / 2000), 0.04f) << stored << " at " << i;
    }
  }
}

TEST(Curves, HoldTheirEndsEaseEachLegAndJumpAtADoubleKey) {
  // Each key's ease shapes the leg that leads to it: at 2, halfway from 1 to 3, InQuad gives 0.25,
  // so 2 + 4 * 0.25 = 3. At 3 the later of the two keys wins.
  const Curve curve{{1, 2}, {3, 6, Ease::InQuad}, {3, 0}, {4, 1}};
  for (const auto [time, value] : {std::pair{0.0f, 2.0f}, {2, 3}, {3, 0}, {3.5f, 0.5f}, {9, 1}}) {
    EXPECT_FLOAT_EQ(curve.Evaluate(time), value) << time;
  }
  EXPECT_THROW(Curve({{1, 0}, {0, 1}}), std::invalid_argument);
}

TEST_F(Tweens, StartFromTheValueAfterTheDelayAndEndExactly) {
  const Tween tween = Noted(Tween::MoveX(object, 0.1f, kOneSecond).SetDelay(0.5f));
  Seconds(0.25);
  // Moved during the delay, so the tween must run from 10.1, not 0; halfway to 0.1 is 5.1. The y
  // of 3 must survive, as only x is tweened.
  object.SetLocalPosition({10.1f, 3});
  EXPECT_THAT(notes, IsEmpty());
  Seconds(0.75);
  EXPECT_NEAR(X(), 5.1f, 1e-4f);
  Seconds(0.5);
  EXPECT_EQ(object.LocalPosition(), Vector2(0.1f, 3));
  EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));

  // The next tween takes the same node, and the old handle must not reach it.
  const Tween next = Tween::MoveX(object, 1, 1);
  tween.Kill();
  EXPECT_TRUE(next.IsActive());
}

TEST_F(Tweens, EndByKillCompletionTargetOrTheLossOfTheTarget) {
  const struct {
    void (*end)(Tween, Object&);
    float value;
    std::vector<std::string> notes;
  } cases[] = {
      {[](Tween tween, Object&) { tween.Kill(); }, 5, {"start", "kill"}},
      {[](Tween tween, Object&) { tween.Complete(); }, 10, {"start", "complete", "kill"}},
      {[](Tween, Object& target) { Tween::KillAll(target); }, 5, {"start", "kill"}},
      {[](Tween, Object& target) { target.Destroy(); }, 5.1667f, {"start"}},
  };
  for (const bool nested : {false, true}) {
    for (const auto& c : cases) {
      notes.clear();
      float value = 0;
      Object& target = Object::Create("Target");
      const Tween tween = Noted(Tween::Value(&target, 0.0f, 10, kOneSecond, [&](float v) { value = v; }));
      // When nested, the handle ended is the sequence's, yet the inner tween must give the same
      // value and notes. KillAll and Destroy still find it by its own target, as the sequence has
      // none.
      const Tween outer = nested ? Tween::Sequence(nullptr).Append(tween) : tween;
      Seconds(0.5);
      c.end(outer, target);
      Seconds(1);
      EXPECT_NEAR(value, c.value, 1e-3f);
      EXPECT_EQ(notes, c.notes);
      EXPECT_EQ(Tween::ActiveCount(), 0);
    }
  }
}

TEST_F(Tweens, ASequencePlaysItsStepsInOrderHoweverItIsStepped) {
  const auto build = [&] {
    notes.clear();
    object.SetLocalPosition({});
    const Tween inner = Tween::Sequence(&object).AppendInterval(1).AppendCallback(Note("inner"));
    // The joined step lasts 1 of delay plus 1 of interval, outlasting the move beside it, so the
    // last move runs from 2 to 3 and is halfway from 4 to 2 at 2.5.
    return Tween::Sequence(&object)
        .Append(Tween::MoveX(object, 4, kOneSecond).OnComplete(Note("there")))
        .Join(inner.SetDelay(1))
        .Append(Tween::Sequence(&object))
        .Append(Tween::MoveX(object, 2, kOneSecond))
        .OnComplete(Note("done"))
        .Pause();
  };
  const Tween sequence = build();
  Seconds(1);
  EXPECT_EQ(X(), 0);
  EXPECT_EQ(sequence.Play().TotalTime(), 3);
  Seconds(2.5);
  EXPECT_NEAR(X(), 3, 1e-4f);
  Seconds(0.5);
  EXPECT_THAT(notes, ElementsAre("there", "inner", "done"));

  // Completing it while paused must still run every step's callbacks in order.
  build().Complete();
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(notes, ElementsAre("there", "inner", "done"));
}

TEST_F(Tweens, CallbacksMayThrowOrEndTheirOwnTween) {
  const Tween killed = Tween::Sequence(nullptr);
  killed.AppendCallback([] { throw std::runtime_error("callback"); })
      .AppendCallback([killed] { killed.Kill(); })
      .AppendCallback(Note("never"));
  const Tween completed = Noted(Tween::MoveX(object, 4, 1));
  completed.OnUpdate([completed] { completed.Complete(); });
  Tween::Value(nullptr, 0, 9, 1, [](int) { throw std::runtime_error("setter"); });
  Frames(3);
  EXPECT_EQ(X(), 4);
  EXPECT_THAT(notes, ElementsAre("start", "complete", "kill"));
  // Three frames run, but each throw is reported just once.
  EXPECT_THAT(Console::TakeErrors(), SizeIs(2));
}

Task<int> AfterTween(Tween tween) {
  co_await tween;
  co_return static_cast<int>(Time::FrameCount());
}

TEST_F(Tweens, DelayedCallsRunInRealTimeAndCanBeAwaited) {
  Time::SetScale(0);
  Tween::MoveX(object, 1, 0.1f);
  const Task<int> waiting = AfterTween(Tween::DelayedCall(&object, 0.5f, Note("called")));
  // At 60 frames a second, 29 frames are 0.483 seconds, just short of the delay, and 31 are past
  // it.
  Frames(29);
  EXPECT_THAT(notes, IsEmpty());
  EXPECT_FALSE(waiting.IsDone());
  Frames(2);
  EXPECT_THAT(notes, SizeIs(1));
  EXPECT_TRUE(waiting.IsDone());
  EXPECT_EQ(X(), 0);
}

TEST_F(Tweens, RotateTheShortWayUnlessGivenAnAngleToTurnBy) {
  // 710 is the same angle as -10, so the short way to 10 passes 0 at half time. It ends at 10
  // itself, from which -720 leads to -710.
  object.SetLocalRotation(710);
  Tween::Rotate(object, 10, kOneSecond);
  Seconds(0.5);
  EXPECT_NEAR(object.LocalRotation(), 0, 1e-3f);
  Seconds(0.5);
  Tween::RotateBy(object, -720, 1).Complete();
  EXPECT_EQ(object.LocalRotation(), -710);
}

TEST_F(Tweens, ShakeAndPunchReachTheirStrengthAndReturn) {
  const Vector2 rest(3, 4);
  object.SetLocalPosition(rest);
  for (const bool shake : {true, false}) {
    float reach = 0;
    const Tween tween =
        shake ? Tween::Shake(PositionOf(object), 0.5f, 2) : Tween::Punch(PositionOf(object), {0, 2}, 0.5f, 1, 0);
    tween.OnUpdate([&] { reach = std::max(reach, glm::distance(object.LocalPosition(), rest)); });
    Seconds(0.5);
    EXPECT_NEAR(reach, 2, 0.01f);
    EXPECT_EQ(object.LocalPosition(), rest);
  }
}

}  // namespace
}  // namespace tavrin
