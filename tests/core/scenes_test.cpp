/*
 * Loads scenes through SetupGameScenes and checks how singletons, reference managers and an object
 * toggle treat duplicates and exclusions. Start points and managers write to a Journal obtained
 * from PerRun, so the order of their callbacks can be compared as a list of strings. Destruction
 * is checked after a frame has been stepped.
 */
#include "core/scenes/scene_start_point.h"
#include "core/scenes/setup_game_scenes.h"
#include "core/scenes/singleton.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using GameScenes = RunTest;
using Journal = std::vector<std::string>;

struct StartPoint final : SceneStartPoint {
  void Init() override { PerRun<Journal>().push_back(GetObject().Name() + " in " + Scenes::Active().Name()); }
};

struct Manager final : Common::Singleton<Manager> {
  void InitManager() override { PerRun<Journal>().push_back("init " + GetObject().Name()); }
  void ResetObject() override { PerRun<Journal>().push_back("reset " + GetObject().Name()); }
};

struct Hub final : ReferenceManager<Hub> {
  using ReferenceManager::ReferenceManager;
};

TEST_F(GameScenes, StartPointsRunInOrderOnceAllScenesAreLoaded) {
  // Registration runs in the reverse of the order expected in the journal, so the start order
  // cannot come from it.
  for (const char* name : {"Gameplay", "GameWorld", "MainMenu", "Common"}) {
    Scenes::Register(name, [](Scene& scene) { scene.AddObject(scene.Name()).Add<StartPoint>(); });
  }
  // The callback holds this vector by reference, so it must outlive the routine, which has ended
  // before the last checks.
  std::vector<float> progress;
  const RoutineHandle setup = Object::Create("Splash").Add<Component>().StartRoutine(
      SetupGameScenes::Setup([&](float value) { progress.push_back(value); }));
  Seconds(0.5);
  EXPECT_TRUE(GameScenesManager::AllScenesPresent());
  EXPECT_THAT(PerRun<Journal>(), ElementsAre("Common in PoolScene", "MainMenu in PoolScene", "GameWorld in PoolScene",
                                             "Gameplay in PoolScene"));
  // The start points have run by 0.5 s, yet the routine is still going and ends by 1.2 s.
  EXPECT_TRUE(setup.IsRunning());
  Seconds(0.7);
  EXPECT_FALSE(setup.IsRunning());
  EXPECT_TRUE(std::ranges::is_sorted(progress));
  // Each of the four scenes accounts for 0.2, which puts the fourth report at 0.8 and leaves the
  // rest up to 1 for the end of the routine.
  EXPECT_THAT((std::array{progress[0], progress[3], progress.back()}), ElementsAre(0.2f, 0.8f, 1));
}

TEST_F(GameScenes, TheFirstManagerStaysUntilItIsDestroyed) {
  auto& first = Object::Create("first").Add<Manager>();
  // The scene must exist before Init, which moves the manager's object into it.
  Scene& common = Scenes::Create("Common");
  first.Init();
  // The repeated call logs an error and leaves the journal with a single "init first".
  first.Init();
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("Trying to Init Singleton (Manager) twice."));
  EXPECT_EQ(&first.GetObject().GetScene(), &common);

  const Handle second = Object::Create("second").Add<Manager>();
  // A rival's Init destroys its own object without reaching InitManager or ResetObject, so
  // "second" never shows in the journal.
  second->Init();
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Manager::Instance().Get(), &first);

  first.GetObject().Destroy();
  Frames();
  EXPECT_FALSE(Manager::Instance());
  EXPECT_THAT(PerRun<Journal>(), ElementsAre("init first", "reset first"));
}

TEST_F(GameScenes, ASecondHubIsResolvedAsItAsks) {
  using enum Hub::DuplicateResolveMethod;
  const auto add = [](Hub::DuplicateResolveMethod method) { return Handle(Object::Create("Hub").Add<Hub>(method)); };
  const auto first = add(DoNothing), ignored = add(DoNothing), refused = add(DestroyNew);
  EXPECT_EQ(Hub::Instance(), first);
  const auto replacement = add(DestroyOld);
  Frames();
  EXPECT_EQ(Hub::Instance(), replacement);
  // DoNothing leaves the extra hub alive without making it the instance, DestroyNew removes the
  // newcomer, and DestroyOld removes first in favour of the replacement.
  EXPECT_TRUE(ignored && !first && !refused);
}

TEST_F(GameScenes, AnExcludedObjectIsSwitchedOffButNeverOn) {
  Object& plain = Object::Create("Plain");
  Object& excluded = Object::Create("Excluded");
  // The excluded object is in both lists: the first switches it off, the second stops ToggleOn
  // from bringing it back.
  GameSceneObjectsToggle toggle({.deactivateList = {plain, excluded}, .activateExclusions = {excluded}});
  toggle.ToggleOff();
  toggle.ToggleOn();
  EXPECT_TRUE(plain.IsActiveSelf() && !excluded.IsActiveSelf());
}

}  // namespace

}  // namespace tavrin
