/*
 * Queues animation steps, tweens and delayed actions, then advances time and reads what has
 * happened. Most actions append one letter to a shared string, so its contents give both which
 * actions ran and in what order. The fixture initialises one sequencer that the static Add and
 * Append calls feed.
 */
#include "core/animation/animation_sequencer.h"
#include "core/animation/tween_list.h"
#include "core/animation/tween_param_set.h"
#include "core/timing/routine_functions.h"
#include "core/timing/wait_components.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

class Sequencing : public RunTest {
 protected:
  Sequencing() { sequencer.Init(); }

  std::function<void()> Note(char letter) {
    return [this, letter] { played += letter; };
  }
  void Queue(int order, char letter, float duration = 0.5f) {
    AnimationSequencer::Add(SimpleAnimationData(order, duration, Note(letter)));
  }

  // Must stay above sequencer, whose initialiser uses it, since members are initialised in order
  // of declaration.
  Object& object = Object::Create("Sequencer");
  AnimationSequencer& sequencer = object.Add<AnimationSequencer>();
  std::string played;
};

// Throws after a frame, so the error comes out of a resumed task and not out of the call that
// starts it.
Task<> FailSoon() {
  co_await NextFrame();
  throw std::runtime_error("broken step");
}

TEST_F(Sequencing, StepsPlayByOrderAndWhatIsAddedMeanwhilePlaysOnce) {
  Queue(5, 'z');
  Queue(1, 'a');
  Queue(3, 'y');
  Queue(1, 'b', 1);
  Frames();
  EXPECT_EQ(played, "ab");
  Queue(0, 'c');
  Seconds(0.9);
  // Both entries of order 1 start together, and the step lasts as long as the longer one, 1 s, so
  // nothing new has started at 0.9 s.
  EXPECT_EQ(played, "ab");
  Seconds(3);
  // The late 'c' has order 0 and goes ahead of the waiting 'y' (3) and 'z' (5), but does not
  // interrupt the running step.
  EXPECT_EQ(played, "abcyz");
}

TEST_F(Sequencing, AFailingEntryIsLoggedAndTheQueueGoesOn) {
  AnimationSequencer::Add(TaskAnimationData(FailSoon));
  AnimationSequencer::Add(SimpleAnimationData(1, 0, [] { throw std::runtime_error("broken action"); }));
  Queue(2, 'a');
  Seconds(0.5);
  EXPECT_EQ(played, "a");
  EXPECT_EQ(Console::TakeErrors().size(), 2u);
}

TEST_F(Sequencing, ATweenWaitsForItsTurnAndNothingPlaysAfterTheSequencerHasGone) {
  Object& building = Object::Create("Building");
  GoalCompletedSequence::Append(SimpleAnimationData(0, 1));
  GoalCompletedSequence::Append(TweenAnimationData(1, Tween::MoveX(building, 4, 1.0f)));
  GoalCompletedSequence::Append(SimpleAnimationData(2, 0, Note('a')));
  Seconds(0.9);
  // The tween was created up front but is held until the 1 s step before it has ended.
  EXPECT_EQ(building.Position().x, 0);
  Seconds(0.5);
  // About 0.4 s into the tween. It still reaches 4 on its own, while the queued 'a' and the later
  // 'b' are never played.
  object.Destroy();
  Frames();
  Queue(0, 'b');
  Seconds(2);
  EXPECT_EQ(building.Position().x, 4);
  EXPECT_EQ(played, "");
}

TEST_F(Sequencing, ATweenListHoldsEachLivingTweenOnce) {
  TweenList list;
  const Tween slow = SetEaseAndDelay(Tween::MoveX(object, 1, 1.0f), TweenParamSet(9, 0.5f));
  EXPECT_EQ(slow.TotalTime(), 1.5f);
  list.Add(slow);
  list.Add(slow);
  list.Add(Tween::MoveY(object, 1, TweenParamSet(0.1f)));
  Seconds(0.2);
  // slow counts once despite two adds, and the 0.1 s tween has dropped out after finishing.
  EXPECT_EQ(list.Count(), 1);
  list.Kill();
  Seconds(2);
  // slow was killed at 0.2 s, inside its 0.5 s delay, so x never left 0, while y had already
  // arrived.
  EXPECT_EQ(object.Position(), Vector2(0, 1));
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(Sequencing, DelayedActionsRunAtTheirPointOfTheFrame) {
  RoutineFunctions::WaitFor(0.04f, Note('t'));
  RoutineFunctions::WaitForUpdate(Note('e'));
  RoutineFunctions::WaitForPhysicsStep(Note('p'));
  RoutineFunctions::WaitWhileUpdate([] { return false; }, Note('?'));
  // Waits for three letters, which ties 'u' to the end of the other actions. '?' must stay out, as
  // its condition is false from the start.
  RoutineFunctions::WaitUntil([this] { return played.size() == 3; }, Note('u'));
  Frames(5);
  EXPECT_EQ(played, "petu");

  VantrelObject::MainObject().Destroy();
  Frames();
  // Waits must still work once the main object that existed before has been destroyed.
  RoutineFunctions::WaitForRealtime(0, Note('n'));
  Frames();
  EXPECT_EQ(played, "petun");
}

TEST_F(Sequencing, AWaitUnderTheSameCodeReplacesTheEarlierOne) {
  WaitForClassExtension::WaitFor(object, "blink", 1, Note('a'));
  WaitForClassExtension::WaitFor(object, "blink", 2, Note('b'));
  WaitForClass& unstarted = WaitForClassExtension::AddWaitClass(object, {0.5f, Note('c')});
  WaitForClassExtension::AddWaitWhileClass(object,
                                           WaitWhileClass::While([this] { return !played.empty(); }, Note('w')));
  Seconds(1.9);
  EXPECT_EQ(played, "");
  Seconds(0.3);
  // 'a' was replaced under the shared code, 'w' needs a letter to be there first, and 'c' waits
  // for Begin.
  EXPECT_EQ(played, "bw");

  unstarted.Begin();
  Frames(5);
  unstarted.SetEnabled(false);
  unstarted.SetEnabled(true);
  Seconds(1);
  EXPECT_EQ(unstarted.wait->time, 0);
}

}  // namespace

}  // namespace tavrin
