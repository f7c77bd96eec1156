/*
 * Checks the trains from their parts up: first the movement sequence and the state machine, then
 * whole trains on a played board. The fixture plays a level with two ribbons and gives the trains
 * time to take their places. Solving a ribbon sends its train on its laps, a restart brings it
 * back, and passenger signals change who sits in its carriages. Where a jump between two frames
 * would matter, the tests check frame by frame.
 */
#include "gameplay/train/train.h"

#include "engine/audio/audio_source.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/train/carriage_vfx_position.h"
#include "gameplay/train/train_registry.h"
#include "gameplay/train/train_setup.h"
#include "gameplay/train/visuals/carriage_sim.h"
#include "gameplay/train/visuals/part_visuals.h"
#include "support/board_test.h"

namespace tavrin {
namespace {

using MoveUtils::PositionTween;
using MoveUtils::Sequence;
using testing::ElementsAre;

using MoveSequence = RunTest;

TEST_F(MoveSequence, CompletesOnceAtItsEndWhateverTheStep) {
  // Steps that end a piece exactly, that carry into the last piece and finish it, and that span several.
  for (const float step : {0.5f, 0.9f, 1.0f, 1.7f, 9.0f}) {
    const auto inner = std::make_shared<Sequence>();
    inner->Append(PositionTween({1, 0}, {2, 0}));
    // A piece without length must neither hold up the mover nor swallow the rest of a step.
    inner->Append(PositionTween({2, 0}, {2, 0}));
    inner->Append(PositionTween({2, 0}, {3, 0}));
    Sequence outer;
    outer.Append(PositionTween({0, 0}, {1, 0}));
    outer.Append(inner);
    // The pieces add up to 3.25 and an update moves by its step, so 0.9 ends on the fourth update,
    // at 3.6, and 9.0 spans the whole sequence in the first.
    outer.Append(PositionTween({3, 0}, {3.25f, 0}));
    int completions = 0;
    outer.OnCompleted.AddListener([&] { ++completions; });

    Object& mover = Object::Create("Mover");
    // Even steps of 0.5 reach the end on the seventh update. The ones after it show that the mover
    // rests there and that completion is not announced again.
    for (int steps = 1; steps <= 10; ++steps) {
      outer.Update(mover, step);
      const float due = step * static_cast<float>(steps);
      EXPECT_NEAR(mover.Position().x, std::min(due, 3.25f), 1e-4) << step;
      EXPECT_EQ(completions, due >= 3.25f ? 1 : 0) << step;
    }
  }
}

TEST(StateMachine, TakesTheFirstTransitionThatHoldsAndOnlyOneATick) {
  using enum MovementState;
  StateMachine<MovementState> machine;
  TriggerHolder<TrainTriggerId> triggers;
  for (const MovementState state : {Stoped, Waiting, Moving}) machine.AddState(state);
  // Added before the unconditional transition to Moving, which would otherwise win on the first
  // tick.
  machine.AddTransition(Stoped, Waiting, [&] { return triggers.IsSet(TrainTriggerId::LoopCompleted); });
  machine.AddTransition(Stoped, Moving, [] { return true; });
  machine.AddTransition(Waiting, Stoped, [] { return true; });
  // Adding a state twice, or a transition to a state that was not added, throws and must leave the
  // machine usable for the ticks below.
  EXPECT_THROW(machine.AddState(Moving), std::invalid_argument);
  EXPECT_THROW(machine.AddTransition(Stoped, Haste, {}), std::invalid_argument);

  std::vector<MovementState> entered;
  machine.OnTransition.AddListener([&](MovementState, MovementState to) { entered.push_back(to); });
  // Before StartAt a tick has no state to leave, so it adds no entry.
  machine.Tick();
  machine.StartAt(Stoped);
  triggers.Set(TrainTriggerId::LoopCompleted);
  // The trigger leads to Waiting, and the next tick back to Stoped. By then the trigger no longer
  // holds, so the second transition leads to Moving. That state has no way out, and the last two
  // ticks change nothing.
  for (int i = 0; i < 5; ++i) machine.Tick();
  EXPECT_THAT(entered, ElementsAre(Waiting, Stoped, Moving));
}

class TrainTest : public BoardTest {
 protected:
  // The two dots of colour 1 give the first train its two carriages, with indices 0 and 1.
  TrainTest() {
    Play(R"({"ribbons": [
      {"color": 1, "start": "Left", "exit": "Right", "points": [[0,0], [1,0], [1,1], [2,1], [2,0], [3,0]]},
      {"color": 2, "start": "Left", "exit": "Right", "points": [[0,1], [0,2], [1,2], [2,2], [3,2], [3,1]]}],
      "coloredDots": [{"cell": [1,1], "color": 1}, {"cell": [2,1], "color": 1}]})");
    Seconds(2);
  }

  static Train& TrainAt(int index) { return References::TrainRegistry().Get(index); }
  static Object& EngineOf(int index) { return *TrainAt(index).GetObject().FindChild("Engine"); }
  static float HeadingAt(int index) { return HeadingOf(*EngineOf(index).FindChild("Heading")); }
  // Looks at the engine's own components, so a sound on another object of the train is not
  // counted.
  static int PlayingSounds() {
    return static_cast<int>(std::ranges::count_if(EngineOf(0).Components(), [](const auto& component) {
      const auto* sound = dynamic_cast<AudioSource*>(component.get());
      return sound && sound->IsPlaying();
    }));
  }
};

TEST_F(TrainTest, WaitsThenLapsItsPathSmoothlyWithItsCarriagesInTow) {
  EXPECT_NEAR(glm::distance(EngineOf(0).Position(), {-1, 0.05f}), 0, 0.03);
  int laps = 0;
  Signal::Get<TrainLoopCompletedSignal>().AddListener([&] { ++laps; });
  DragSolution(0);
  Seconds(1.4);
  EXPECT_NEAR(EngineOf(0).Position().x, -1, 0.03) << "it waits for the path's flash";

  const Object& carriage = *CarriageVFXPosition::GetTarget(RibbonColor::Ribbon1, 0);
  float highest = 0;
  for (int frame = 0; frame < 20 * 60; ++frame) {
    const float heading = HeadingAt(0);
    Frames();
    const Vector2 engine = EngineOf(0).Position();
    highest = std::max(highest, engine.y);
    // The remainder takes the short way round a full turn: from 359 to 1 degree counts as 2, not
    // as 358.
    ASSERT_LT(std::abs(std::remainder(HeadingAt(0) - heading, 360.0f)), 20) << "at frame " << frame;
    // The distance is measured in a straight line, which is shorter across a bend, so it needs
    // some tolerance. Farther out than 6 it is not checked.
    if (std::abs(engine.x) < 6) ASSERT_NEAR(glm::distance(engine, carriage.Position()), 0.78, 0.12);
  }
  // The path's top row is 1, and 0.05 is the same lift that the engine has while it waits.
  EXPECT_NEAR(highest, 1.05, 1e-3);
  EXPECT_GE(laps, 2);
  EXPECT_NEAR(EngineOf(1).Position().x, -1, 0.03) << "the other ribbon is not solved";
}

TEST_F(TrainTest, ARestartBringsItBackFacingTheBoardAndSilent) {
  DragSolution(0);
  Seconds(3.8);
  ASSERT_GT(PlayingSounds(), 0);
  Signal::Get<RestartLevelSignal>().Dispatch();
  // The heading must be 0 from the first frame on, so the engine may not be seen turning round to
  // drive back.
  for (int frame = 0; frame < 120; ++frame) {
    Frames();
    ASSERT_EQ(HeadingAt(0), 0) << "at frame " << frame;
  }
  EXPECT_NEAR(EngineOf(0).Position().x, -1, 0.03);
  EXPECT_EQ(PlayingSounds(), 0);
}

TEST_F(TrainTest, APassengerBoardsOnlyIfTheyAreStillPickedUp) {
  const CarriageSim& second = *CarriageVFXPosition::GetTarget(RibbonColor::Ribbon1, 1)->FindInChildren<CarriageSim>();
  Signal::Get<SimPickedUpSignal>().Dispatch(RibbonColor::Ribbon1, 1);
  // Boarding is delayed: the passenger is not there after 0.5 seconds but is after 0.8.
  Seconds(0.5);
  EXPECT_FALSE(second.Active());
  Seconds(0.3);
  EXPECT_TRUE(second.Active());
  // The release has two things to undo: the passenger who already sits there and the boarding that
  // this new pick-up has just begun.
  Signal::Get<SimPickedUpSignal>().Dispatch(RibbonColor::Ribbon1, 1);
  Signal::Get<SimReleasedSignal>().Dispatch(RibbonColor::Ribbon1, 1);
  Seconds(1);
  EXPECT_FALSE(second.Active());
  EXPECT_EQ(CarriageVFXPosition::GetTarget(RibbonColor::Ribbon1, 2), nullptr);
}

TEST_F(TrainTest, ASecondSetUpFindsNothingOfTheFirst) {
  // Taken while the first trains still exist. A listener that outlived its train would raise the
  // number at the end.
  const int listeners = Signal::Get<TrainTrackCompleted>().ListenerCount();
  // The level has two trains. Once the first is gone the other moves up to index 0, so the same
  // call twice empties the registry and the next access throws.
  TrainAt(0).DespawnObject();
  TrainAt(0).DespawnObject();
  EXPECT_THROW(TrainAt(0), std::out_of_range);
  EXPECT_EQ(CarriageVFXPosition::GetTarget(RibbonColor::Ribbon1, 0), nullptr);

  TrainSetup().Setup(CurrentLevel());
  EXPECT_EQ(TrainAt(0).GetRibbon(), &RibbonAt(0));
  EXPECT_EQ(TrainAt(0).Carriages().size(), 2u);
  EXPECT_EQ(TrainAt(0).GetObject().ChildCount(), 5);
  EXPECT_EQ(Signal::Get<TrainTrackCompleted>().ListenerCount(), listeners);
}

}  // namespace
}  // namespace tavrin
