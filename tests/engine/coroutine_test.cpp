/*
 * Runs routines and tasks on a worker component and counts steps, frames and errors to pin down
 * when they resume and what ends them. Routines belong to the worker's object and advance with the
 * frames; tasks carry a result or an exception that is read later. Errors that are logged must be
 * taken from the console by the test that expects them.
 */
#include "engine/time/scheduler.h"
#include "engine/time/time.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;

class Worker final : public Component {
 public:
  Routine After(Wait wait) {
    co_await wait;
    ++steps;
  }
  Routine Twice(Wait wait) {
    co_await After(wait);
    co_await After(wait);
  }
  Routine Doing(std::function<void()> action) {
    // Has no end of its own: it stops by its handle, by an exception or with its object. A step
    // counts only if the action returns.
    for (;;) {
      co_await NextFrame();
      action();
      ++steps;
    }
  }
  Task<int> Answer(Wait wait) {
    co_await wait;
    co_return ++steps + 41;
  }
  int steps = 0;
};

class Coroutines : public RunTest {
 protected:
  Worker& worker = Object::Create("Worker").Add<Worker>();
};

TEST_F(Coroutines, EachWaitTakesItsNumberOfFrames) {
  const struct {
    Wait wait;
    float timeScale;
    int framesForTwo;
  } cases[] = {
      {WaitSeconds(0.5f), 1, 60},
      {WaitSeconds(0.5f), 2, 30},
      {WaitRealSeconds(0.1f), 0, 12},
      {WaitSeconds(0), 1, 2},
      {NextFixedStep(), 2, 1},
      {EndOfFrame(), 1, 2},
      {WaitUntil([] { return true; }), 1, 0},
  };
  for (const auto& [wait, timeScale, framesForTwo] : cases) {
    Time::SetScale(timeScale);
    const RoutineHandle routine = worker.StartRoutine(worker.Twice(wait));
    int frames = 0;
    for (; routine.IsRunning() && frames < 100; ++frames) Frames();
    EXPECT_EQ(frames, framesForTwo);
  }
}

TEST_F(Coroutines, ARoutineEndsWithItsObjectsActivityButNotItsComponents) {
  worker.SetEnabled(false);
  const RoutineHandle routine = worker.StartRoutine(worker.Twice(NextFrame()));
  Frames();
  worker.GetObject().SetActive(false);
  EXPECT_FALSE(worker.StartRoutine(worker.Twice(NextFrame())).IsRunning());
  worker.GetObject().SetActive(true);
  // Activating the object again does not revive its routines, so the count stays at the one step
  // made before.
  Frames(3);
  EXPECT_EQ(worker.steps, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Coroutines, ARoutineThatStopsItselfRunsToItsNextWait) {
  RoutineHandle self;
  // The handle is captured by reference and filled in before the action first runs, as Doing waits
  // for a frame first.
  self = worker.StartRoutine(worker.Doing([&] { self.Stop(); }));
  worker.StartRoutine(worker.Doing([] { throw std::runtime_error("ends only this one"); }));
  worker.StartRoutine(worker.Doing([this] { worker.GetObject().SetActive(false); }));
  Frames(3);
  // The routine that stops itself and the one that switches off its object both reach their count;
  // the one that throws does not.
  EXPECT_EQ(worker.steps, 2);
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("ends only this one"));
  EXPECT_EQ(PerRun<Scheduler>().RunningCount(), 0);
}

// Awaits the same task twice, which works only because reading a result does not use it up.
Task<int> Doubled(Task<int> task) { co_return co_await task + co_await task; }

TEST_F(Coroutines, ATaskResumesItsWaitersAtOnceAndCanBeReadAgain) {
  const TaskSource<int> source;
  const Task<int> chain = Doubled(Doubled(source.GetTask()));
  source.SetResult(3);
  // A second result is ignored: 3 doubled twice is 12.
  source.SetResult(4);
  EXPECT_EQ(chain.Result(), 12);
  EXPECT_EQ(Doubled(chain).Result(), 24);
}

// The message is taken by value, since the coroutine needs it a frame after the call has returned.
Task<> Fail(std::string message) {
  co_await NextFrame();
  throw std::runtime_error(message);
}

TEST_F(Coroutines, OnlyErrorsThatNobodyReadsAreLogged) {
  Fail("unread");
  {
    const Task<> both = WhenAll({Fail("read"), Task<>::Completed()});
    Frames();
    EXPECT_THROW(both.Result(), std::runtime_error);
  }
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("unread"));
}

TEST_F(Coroutines, ATaskIsCancelledByItsTokenItsObjectsEndOrTheRuns) {
  CancellationSource cancellation;
  const Task<int> byToken = worker.Answer(WaitSeconds(9).Unless(cancellation.Token()));
  const Task<int> byObject = Doubled(worker.Answer(WaitSeconds(9)));
  const Task<int> byRun = Doubled(Object::Create("Other").Add<Worker>().Answer(WaitSeconds(9)));
  cancellation.Cancel();
  Frames();
  // Cancelling reaches the reader as an exception, also through the tasks that wait on the
  // cancelled one.
  EXPECT_THROW(byToken.Result(), OperationCancelled);
  worker.GetObject().Destroy();
  Frames(2);
  EXPECT_THROW(byObject.Result(), OperationCancelled);
  Restart();
  EXPECT_THROW(byRun.Result(), OperationCancelled);
}

}  // namespace
}  // namespace tavrin
