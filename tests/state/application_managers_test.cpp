/*
 * Tests the managers that react to focus, sound, frame rate, quitting a level and menu changes.
 * They are driven by signals and preferences, and the outcome is read from counted signals, the
 * mixer or the current state. Timed effects are checked partway through and after their end.
 */
#include "core/audio/sounds.h"
#include "core/signals/ad_signals.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/run/application.h"
#include "state/application/application_lifetime_manager.h"
#include "state/application/game_state_manager.h"
#include "state/application/performance_manager.h"
#include "state/application/preferences.h"
#include "state/application/quit_level.h"
#include "state/application/sound_manager.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

class ApplicationManagersTest : public RunTest {
 protected:
  // The scene must exist before the tests create objects for their managers.
  ApplicationManagersTest() { Scenes::Create(ScenesNames::Common); }

  template <class Manager>
  static void Start() {
    Object::Create("Manager").Add<Manager>().Init();
  }
  /// How often `S` is dispatched from now on.
  template <class S>
  static const int& Count() {
    // The listener shares ownership of the counter, so the returned reference stays valid after
    // this function ends, as long as the listener is registered.
    auto count = std::make_shared<int>();
    Signal::Get<S>().AddListener([count] { ++*count; });
    return *count;
  }
};

TEST_F(ApplicationManagersTest, LosingFocusToAnAdIsNoClosing) {
  Start<ApplicationLifetimeManager>();
  const int& focusChanges = Count<ApplicationFocusSignal>();
  const int& closings = Count<ApplicationClosedSignal>();
  // Announced before the focus is lost, which is how the loss is told apart from leaving the game.
  Signal::Get<AdStartedSignal>().Dispatch(AdPlacement::StoreCoin);
  run->SetFocus(false);
  Signal::Get<AdClosedSignal>().Dispatch({});
  run->SetFocus(true);
  EXPECT_EQ(focusChanges, 2);
  EXPECT_EQ(closings, 0);
  run->SetFocus(false);
  run->Quit();
  // One closing comes from the loss of focus without an ad, the other from quitting.
  EXPECT_EQ(closings, 2);
}

TEST_F(ApplicationManagersTest, VolumesAndFrameRateFollowTheSwitches) {
  Preferences().musicEnabled.SetValue(false);
  Start<SoundManager>();
  Start<PerformanceManager>();
  Frames();
  EXPECT_EQ(AudioMixer::GetFloat(mixer::kMusicVolume), -80);

  Signal::Get<ToggleAllSoundSignal>().Dispatch(false);
  // Volumes fade: after 0.25 seconds the master is between its ends. The music's own fade, started
  // meanwhile, does not stop it, and both are done 0.55 seconds later.
  Seconds(0.25);
  EXPECT_THAT(AudioMixer::GetFloat(mixer::kMasterVolume), testing::AllOf(testing::Gt(-80), testing::Lt(0)));
  Signal::Get<ToggleMusicSignal>().Dispatch(true);
  Seconds(0.55);
  EXPECT_EQ(AudioMixer::GetFloat(mixer::kMasterVolume), -80);
  EXPECT_EQ(AudioMixer::GetFloat(mixer::kMusicVolume), 0);
  EXPECT_TRUE(Preferences().sfxEnabled.GetValue());

  Preferences().powerSaveMode.SetValue(true);
  EXPECT_EQ(Application::TargetFrameRate(), 30);
}

TEST_F(ApplicationManagersTest, OnlyTheFirstQuitOfALevelWaits) {
  GameStateManager::Init();
  const int& resets = Count<ResetLevelSignal>();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  // The state changes at once, but the reset follows between 0.2 and 0.3 seconds later. The second
  // quit resets without a wait.
  QuitLevel::Quit();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::InMenu);
  Seconds(0.2);
  EXPECT_EQ(resets, 0);
  Seconds(0.1);
  EXPECT_EQ(resets, 1);
  QuitLevel::Quit();
  EXPECT_EQ(resets, 2);
}

TEST_F(ApplicationManagersTest, OnlyAnotherMenuScreenIsAnnounced) {
  MenuScreenManager::Init();
  const int& moves = Count<MenuScreenSignal>();
  // GameWorld is already the current screen after Init and the second Store changes nothing, so
  // one move is announced.
  for (const MenuScreen to : {MenuScreen::GameWorld, MenuScreen::Store, MenuScreen::Store})
    MenuScreenManager::Transition(to);
  EXPECT_EQ(moves, 1);
  EXPECT_EQ(MenuScreenManager::CurrentScreen(), MenuScreen::Store);
}

}  // namespace
}  // namespace tavrin
