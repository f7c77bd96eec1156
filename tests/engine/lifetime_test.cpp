/*
 * Pins down who is still called, and in what order, while listeners, components and scene objects
 * come and go. Ear and Recorder write to a shared log when called, so the lists it is compared
 * with read as transcripts. The Event and Roster tests need only plain objects; the Lifetime tests
 * run frames, and use Take to empty the log so that a check sees only what happened since the last
 * one.
 */
#include "engine/render/roster.h"
#include "engine/run/listener_census.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Log = std::vector<std::string>;

struct Ear : Tracked {
  Ear(std::string name, Log& log) : name(std::move(name)), log(log) {}
  void Hear() {
    log.push_back(name);
    // Emptied before the call, so that a dispatch started from inside it finds nothing to run
    // again and only logs the name.
    if (then) std::exchange(then, nullptr)();
  }
  std::string name;
  Log& log;
  std::function<void()> then;
};

TEST(Event, WalksTheListAsItWasWhenTheDispatchBegan) {
  Log log;
  Event<int> event;
  Ear a("a", log), b("b", log), late("late", log);
  auto gone = std::make_unique<Ear>("gone", log);
  for (Ear* ear : {&a, &b, gone.get(), &a}) event.AddListener(ear, &Ear::Hear);
  // Runs inside the first call of the outer dispatch. The inner dispatch sees the new list, one
  // `a` and `late`; the outer one goes on through the old list: it still calls the removed `b`,
  // skips the destroyed `gone`, calls the second `a` and never reaches `late`.
  a.then = [&] {
    event.RemoveListener(&b, &Ear::Hear);
    event.RemoveListener(&a, &Ear::Hear);
    event.AddListener(&late, &Ear::Hear);
    gone.reset();
    log.push_back("(");
    event.Dispatch(2);
    log.push_back(")");
  };
  event.Dispatch(1);
  EXPECT_THAT(log, ElementsAre("a", "(", "a", "late", ")", "b", "a"));
  EXPECT_EQ(event.ListenerCount(), 2);
}

TEST(Event, RemovalsOneAfterAnotherKeepTheRestInOrderAndLetGoAtOnce) {
  Log log;
  Event<int> event;
  std::deque<Ear> ears;
  for (int i = 0; i < 40; ++i) ears.emplace_back(std::to_string(i), log);
  const std::int64_t heldBefore = HeldListenerCount();
  for (Ear& ear : ears) event.AddListener(&ear, &Ear::Hear);
  auto token = std::make_shared<int>();
  const std::weak_ptr<int> watched = token;
  const Ear owner("owner", log);
  // The listener becomes the only owner of the token, so `watched` expires when the listener
  // itself is destroyed, not when it is merely unlisted.
  event.AddListener(&owner, [token = std::move(token)] {});

  // From the front, the way a pool gives back what it handed out first.
  for (int i = 0; i < 40; i += 2) event.RemoveListener(&ears[i], &Ear::Hear);
  event.RemoveListeners(&owner);
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(event.ListenerCount(), 20);
  EXPECT_EQ(HeldListenerCount() - heldBefore, 20);
  event.Dispatch(0);
  Log odd;
  for (int i = 1; i < 40; i += 2) odd.push_back(std::to_string(i));
  EXPECT_EQ(log, odd);

  for (int i = 1; i < 40; i += 2) event.RemoveListener(&ears[i], &Ear::Hear);
  EXPECT_EQ(event.ListenerCount(), 0);
  EXPECT_EQ(HeldListenerCount(), heldBefore);
}

TEST(Event, SurvivesAListenerThatThrowsOrDestroysIt) {
  auto event = std::make_unique<Event<int&>>();
  event->AddListener([](int& calls) {
    if (++calls == 1) throw std::runtime_error("first");
  });
  event->AddListener([&] { event.reset(); });
  event->AddListener([](int& calls) { calls = -1; });
  int calls = 0;
  EXPECT_THROW(event->Dispatch(calls), std::runtime_error);
  // The throw ended the first dispatch before the listener that resets the event, so the event
  // still exists here. This time `calls` goes to 2, the event is destroyed in mid-dispatch, and
  // the third listener never writes its -1.
  event->Dispatch(calls);
  EXPECT_EQ(calls, 2);
}

TEST(Roster, ForgetsWhatHasGoneWheneverItGoesAndKeepsTheOrderOfTheRest) {
  Roster<Ear> roster;
  Log log;
  std::vector<std::unique_ptr<Ear>> ears;
  for (const char* name : {"a", "b", "c"}) roster.Add(*ears.emplace_back(std::make_unique<Ear>(name, log)));
  const auto names = [&roster] {
    Log members;
    for (const Ear* ear : roster.Members()) members.push_back(ear->name);
    return members;
  };
  EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
  EXPECT_THAT(names(), ElementsAre("a", "b", "c"));
  ears[1].reset();
  EXPECT_THAT(names(), ElementsAre("a", "c"));
  // Gone after one came, and its slot taken by another that is no member.
  roster.Add(*ears.emplace_back(std::make_unique<Ear>("d", log)));
  ears[0].reset();
  const Ear stranger("e", log);
  stranger.GetLifeline();
  EXPECT_THAT(names(), ElementsAre("c", "d"));
}

class Recorder final : public Component {
 public:
  Recorder(std::string name, Log& log) : name(std::move(name)), log(log) {}
  std::function<void()> onUpdate;

 private:
  void Note(const char* hook) { log.push_back(name + "." + hook); }
  void OnCreated() override { Note("created"); }
  void OnEnabled() override { Note("enabled"); }
  void OnStart() override { Note("start"); }
  void OnFixedStep() override { Note("step"); }
  void OnUpdate() override {
    Note("update");
    if (onUpdate) onUpdate();
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDisabled() override { Note("disabled"); }
  void OnDestroyed() override { Note("destroyed"); }
  void OnPause(bool paused) override { Note(paused ? "paused" : "resumed"); }
  void OnQuit() override { Note("quit"); }

  std::string name;
  Log& log;
};

struct LogHolder {
  Log log;
  Log Take() { return std::exchange(log, {}); }
};
// LogHolder stands first so that the log is built before RunTest and destroyed after it; any
// Recorder that goes with RunTest's teardown can still write to it.
class Lifetime : protected LogHolder, public RunTest {};

TEST_F(Lifetime, HooksComeInOrderFromTheLoadToTheEndOfTheRun) {
  Scenes::Register("Yard", [this](Scene& scene) {
    Object& root = scene.AddObject("Root");
    root.Add<Recorder>("a", log);
    Object& child = root.AddChild("Child");
    child.Add<Recorder>("b", log);
    // Switched off before the enabling pass, so `b` is created and destroyed but gets none of the
    // hooks between.
    child.SetActive(false);
  });
  const Task<> load = Scenes::LoadAdditive("Yard");
  Frames();
  EXPECT_TRUE(load.IsDone());
  EXPECT_THAT(Take(), ElementsAre("a.created", "b.created", "a.enabled"));
  Frames();
  EXPECT_THAT(Take(), ElementsAre("a.start", "a.step", "a.update", "a.late"));
  run->SetFocus(false);
  Restart();
  EXPECT_THAT(Take(), ElementsAre("a.paused", "a.quit", "a.disabled", "a.destroyed", "b.destroyed"));
  EXPECT_FALSE(Scenes::IsLoaded("Yard"));
}

TEST_F(Lifetime, AnObjectDestroyedInACallbackLastsToTheEndOfTheFrame) {
  const int objectsBefore = PerRun<Lifecycle>().ObjectCount();
  Object& parent = Object::Create("Parent");
  const Handle<Recorder> child = parent.AddChild("Child").Add<Recorder>("c", log);
  child->onUpdate = [&] {
    // Destruction waits: `c` still gets its late update, and is disabled and destroyed just once
    // although its parent is destroyed too. The throw ends up among the console's errors and the
    // frame goes on.
    child->GetObject().Destroy();
    parent.Destroy();
    throw std::runtime_error("and then it throws");
  };
  Take();
  Frames();
  EXPECT_THAT(Take(), ElementsAre("c.start", "c.step", "c.update", "c.late", "c.disabled", "c.destroyed"));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("and then it throws"));
  Object::Create("ReusesTheSlot").GetLifeline();
  EXPECT_FALSE(child);
  EXPECT_EQ(PerRun<Lifecycle>().ObjectCount(), objectsBefore + 1);
}

TEST_F(Lifetime, ReparentingKeepsThePlacementAndInheritsActivity) {
  Object& shelf = Object::Create("Shelf");
  shelf.SetLocalPosition({10, 0});
  shelf.SetLocalRotation(90);
  shelf.SetLocalScale(2);
  shelf.SetActive(false);
  Object& box = Object::Create("Box");
  Object& lid = box.AddChild("Lid", {0, 1});
  lid.Add<Recorder>("lid", log);
  box.SetPosition({10, 4});
  Take();

  box.SetParent(&shelf, Keep::World);
  EXPECT_THAT(Take(), ElementsAre("lid.disabled"));
  // Seen from the shelf the box is at (0, 4); turned back by 90 degrees that is (4, 0), and halved
  // for the scale, (2, 0).
  EXPECT_NEAR(glm::distance(box.LocalPosition(), {2, 0}), 0, 1e-4);
  EXPECT_NEAR(glm::distance(lid.Position(), {10, 5}), 0, 1e-4);
  shelf.SetLocalScale(0);
  box.SetPosition({3, 3});
  // At scale 0 all that hangs below the shelf falls onto the shelf's own position, and no local
  // position can bring the box to (3, 3).
  EXPECT_EQ(lid.Position(), Vector2(10, 0));
  EXPECT_THROW(shelf.SetParent(&lid), std::logic_error);
}

TEST_F(Lifetime, AFailedTemplateLeavesNothingBehind) {
  const Template<Recorder> broken("Broken", [this](Object& root) -> Recorder& {
    root.Add<Recorder>("r", log);
    throw std::runtime_error("no such part");
  });
  EXPECT_THROW(broken.Instantiate(), std::runtime_error);
  // A frame goes by so that hooks put off until later would show in the log.
  Frames();
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(Scenes::Active().Root().ChildCount(), 0);
}

}  // namespace
}  // namespace tavrin
