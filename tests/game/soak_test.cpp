#include <fmt/format.h>
#include <fmt/ranges.h>

#include <chrono>
#include <deque>
#include <fstream>
#include <random>

#include "core/pooling/spawn_service.h"
#include "engine/run/listener_census.h"
#include "engine/scene/lifecycle.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_database_manager.h"
#include "state/progress/level_pack_manager.h"
#include "support/town_game_test.h"

namespace tavrin {
namespace {

using enum PopupScreen;

/// The long runs are asked for by TAVRIN_SOAK; without it each test is a short version of itself. See scripts/soak.
long SoakSetting(const char* name, long otherwise) {
  const char* value = std::getenv(name);
  return value && *value ? std::stol(value) : otherwise;
}
bool IsLong() { return SoakSetting("TAVRIN_SOAK", 0) > 0; }

long ResidentKilobytes() {
  std::ifstream status("/proc/self/statm");
  long pages = 0, resident = 0;
  status >> pages >> resident;
  return resident * 4;
}

/// What grows when something leaks. The pools fill up to what the largest boards need, and the town's traffic comes
/// and goes through them, so the objects that the pools hold and the listeners of those are also counted apart.
struct Census {
  long kilobytes = 0;
  int objects = 0;
  int unpooledObjects = 0;
  std::int64_t listeners = 0;
  std::int64_t unpooledListeners = 0;
  int buildings = 0;
  int pack = 0;

  static Census Now() {
    int pooledObjects = 0;
    std::vector<Lifeline> pooled;
    PerRun<PooledSpawnService>().ForEachPooledObject([&](const Object& object) {
      ++pooledObjects;
      pooled.push_back(LifelineOf(object));
      object.ForEach<Component>([&](const Component& component) { pooled.push_back(LifelineOf(component)); });
    });
    const int objects = PerRun<Lifecycle>().ObjectCount();
    return {.kilobytes = ResidentKilobytes(),
            .objects = objects,
            .unpooledObjects = objects - pooledObjects,
            .listeners = HeldListenerCount(),
            .unpooledListeners = LiveListenerCount(
                [&](const Lifeline& owner) { return std::ranges::find(pooled, owner) != pooled.end(); }),
            .buildings = GetGoalsCompletedCount(CurrentArea()),
            .pack = static_cast<int>(SettingRegistry::Get("packIndex"))};
  }
};

/// Plays as a player would, by touches alone: it reads the screen, and presses what a player who wants to get on
/// presses.
class Soak : public TownGameTest {
 protected:
  /// Whether the game is waiting for the board to be played.
  bool BoardIsWaiting() const {
    return GameStateManager::CurrentState() == GameState::Playing && AcceptsInput() && !IsCleared() &&
           !IsShowing(TutorialPopup) && !IsShowing(FTUE_4_1_Popup);
  }

  /// The goal that the stars would buy now, if the town shows its list.
  static const Goal* AffordableGoal() {
    const AreaGoals::Group* group = GetIncompleteGoalGroup(CurrentArea());
    if (!group) return nullptr;
    for (const Goal& goal : group->Goals()) {
      if (!IsGoalCompleted(goal, CurrentArea()) && HasEnoughCurrency(goal)) return &goal;
    }
    return nullptr;
  }

  /// Does one thing that moves the game on, and says what; nothing if there was nothing to do.
  std::string Move() {
    const auto click = [this](const std::string& button) {
      Do("click " + button);
      return button;
    };
    for (const char* button :
         {"StoryComicStrip/Next", "FTUE_1_1_Popup/Next", "TutorialPopup/Close", "FTUE_ScoreScreen/Continue",
          "PuzzleComplete/Continue", "HouseAd/Continue", "ScoreScreen/StarChest", "ScoreScreen/Continue",
          "AreaGoalGiftPopup/Claim", "AreaGiftPopup/Claim", "FTUE_GameWorld/Bubble", "FTUE_StarInformation/Continue",
          "RateUs/Later", "AwardLevelup/Continue"}) {
      // A press that changed nothing is not repeated at once: some of Pelko's lessons go on only once their advice is
      // followed, and the star chest opens only when it is full.
      if (CanClick(button) && lastMove != button) return click(button);
    }
    if (IsShowing(FTUE_4_1_Popup) && CanClick("HUD/Hint")) return click("HUD/Hint");
    if (BoardIsWaiting()) {
      Solve();
      return "solve";
    }
    if (IsShowing(AreaGoalsPopup)) {
      const Goal* goal = AffordableGoal();
      for (const std::string& button : {goal ? fmt::format("AreaGoalsPopup/{}", goal->ID()) : std::string(),
                                        std::string("AreaGoalsPopup/Info"), std::string("AreaGoalsPopup/Close")}) {
        if (!button.empty() && CanClick(button)) return click(button);
      }
      return {};
    }
    if (CanClick("StartLevelPack/Play")) return click("StartLevelPack/Play");
    const bool build = AffordableGoal() || !CanClick("GameWorld/Play");
    for (const char* button : {build ? "GameWorld/Build" : "GameWorld/Play", "GameWorld/Play"}) {
      if (CanClick(button)) return click(button);
    }
    // Offers, errors and pauses, and whatever else can be put aside; then back to the town from the other screens.
    const auto buttons = driver->Buttons();
    for (const char* ending : {"/KeepPlaying", "/Resume", "/Cancel", "/Close", "/Continue", "/Skip", "/Claim"}) {
      for (const auto& [name, point] : buttons) {
        if (name.ends_with(ending) && lastMove != name) return click(name);
      }
    }
    if (CanClick("BottomMenu/Town") && !CanClick("GameWorld/Play")) return click("BottomMenu/Town");
    // Hearts come back with time.
    if (Get("hearts") == 0 && GameStateManager::CurrentState() == GameState::InMenu) {
      driver->Skip(1800);
      return "wait for a heart";
    }
    if (IsShowing(FTUE_GameWorld) && GameStateManager::CurrentState() == GameState::InMenu) {
      Swipe(3);
      return "swipe";
    }
    return {};
  }

  /// Plays on until `done` holds. It fails if two minutes of the game's time pass without a cleared level, a
  /// building or any change of the wallet.
  void PlayUntil(const std::string& what, const std::function<bool()>& done) {
    const auto progress = [] {
      return std::tuple(PackIndex(), LevelPackManager::CurrentLevelIndex(), BuiltCount(), int(Get("stars")),
                        int(Get("coins")), int(Get("hints")));
    };
    auto last = progress();
    std::deque<std::string> moves;
    for (double idle = 0; !done(); idle = last == progress() ? idle : 0, last = progress()) {
      std::string move = lastMove = Move();
      Wait(move.empty() ? 0.25 : 0.1);
      idle += move.empty() ? 0.25 : 0.1;
      if (!move.empty()) moves.push_back(move);
      if (moves.size() > 12) moves.pop_front();
      if (idle > 120) {
        throw std::runtime_error(
            fmt::format("Stalled on the way to {} after {}: {}", what, fmt::join(moves, ", "), Do("state").dump()));
      }
    }
  }

  static int PackIndex() { return Get("packIndex"); }
  std::string lastMove;

  // The monkey: seeded random input.
  using Chance = std::mt19937_64;

  Vector2 AnyPixel() {
    return {std::uniform_real_distribution<float>(0, 540)(chance),
            std::uniform_real_distribution<float>(0, 960)(chance)};
  }
  int Roll(int below) { return std::uniform_int_distribution<int>(0, below - 1)(chance); }

  void TapAt(Vector2 pixel) {
    driver->Press(pixel);
    driver->Release();
  }

  /// One input of a kind that a player, the system or the network could give.
  void Input() {
    const int kind = Roll(100);
    if (kind < 30) {
      const auto buttons = driver->Buttons();
      if (!buttons.empty()) return TapAt(Vector2(buttons[Roll(static_cast<int>(buttons.size()))].point));
      return TapAt(AnyPixel());
    }
    if (kind < 52) return TapAt(AnyPixel());
    if (kind < 60) {
      const Vector2 pixel = AnyPixel();
      TapAt(pixel);
      for (int frame = Roll(8); frame > 0; --frame) driver->Frame();
      return TapAt(pixel);
    }
    if (kind < 75) {
      Vector2 pixel = AnyPixel();
      driver->Press(pixel);
      for (int step = Roll(12); step > 0; --step) {
        pixel += Vector2(Roll(121) - 60, Roll(121) - 60);
        driver->Move(pixel);
      }
      return driver->Release();
    }
    if (kind < 80) {
      if (!BoardIsWaiting()) return Wait(0.5);
      return DragSolution(static_cast<std::size_t>(Roll(static_cast<int>(CurrentLevel().Tavrin().size()))));
    }
    if (kind < 88) return Wait(Roll(120) / 60.0);
    if (kind < 92) {
      driver->SetFocus(false);
      Wait(Roll(60) / 10.0);
      return driver->SetFocus(true);
    }
    if (kind < 96) {
      // Back as far as a day, or ahead as far as three.
      return driver->Skip(std::uniform_real_distribution<double>(-86400, 3 * 86400)(chance));
    }
    static constexpr std::array kServices = {"ads",    "store",  "analytics",     "cloud", "attribution",
                                             "social", "config", "notifications", "all"};
    static constexpr std::array kConditions = {"slow", "fail", "offline", "normal", "normal"};
    Do(fmt::format("service {} {}", kServices[Roll(kServices.size())], kConditions[Roll(kConditions.size())]));
  }

  Chance chance{static_cast<std::uint64_t>(SoakSetting("TAVRIN_SEED", 1))};
};

/// Every normal pack and twenty endless ones; in the short version the first two packs, and one endless one after a
/// jump.
TEST_F(Soak, ABotPlaysEveryPackAndBuildsTheTown) {
  const bool isLong = IsLong();
  LaunchAsPlayer();
  const auto began = std::chrono::steady_clock::now();
  const auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count(); };
  std::vector<Census> census;
  // Counted in the town, once the screens of the pack's end have gone.
  const auto count = [&](const std::string& when) {
    if (!isLong) return;
    PlayUntil("the town",
              [] { return GameStateManager::CurrentState() == GameState::InMenu && ActivePopups().empty(); });
    Wait(2);
    census.push_back(Census::Now());
    const Census& now = census.back();
    fmt::print(
        "{:>16} after {:4.0f} s: {:6} kB resident, {:5} objects ({:5} outside the pools), {:5} listeners ({:5} "
        "outside), {:2} buildings\n",
        when, seconds(), now.kilobytes, now.objects, now.unpooledObjects, now.listeners, now.unpooledListeners,
        now.buildings);
    std::fflush(stdout);
  };

  PlayUntil("the town", [] { return PackIndex() >= 1 && GameStateManager::CurrentState() == GameState::InMenu; });
  count("the tutorial");
  const int lastNormalPack = isLong ? 0 : 3;
  for (int pack = 1; !LevelPackManager::OnInfiniteMode() && (isLong || pack < lastNormalPack); ++pack) {
    PlayUntil(fmt::format("the end of pack {}", pack), [&] { return PackIndex() > pack; });
    if (pack % (BuiltCount() >= 10 ? 2 : 10) == 0) count(fmt::format("pack {}", pack));
  }
  if (!isLong) {
    // The rest of the campaign is won, as far as the game can tell, and the stars go to the town.
    PlayUntil("the town",
              [] { return GameStateManager::CurrentState() == GameState::InMenu && ActivePopups().empty(); });
    Set("packIndex", LevelDatabaseManager::GetNormalModeDatabase().GetPackCount());
    Set("stars", int(Get("stars")) + 30);
    LaunchAsPlayer();
  }
  EXPECT_TRUE(LevelPackManager::OnInfiniteMode());
  const int firstEndless = PackIndex();
  const int endlessPacks = isLong ? 20 : 1;
  for (int pack = 1; pack <= endlessPacks; ++pack) {
    PlayUntil(fmt::format("the end of endless pack {}", pack), [&] { return PackIndex() >= firstEndless + pack; });
    if (pack % 2 == 0) count(fmt::format("endless pack {}", pack));
  }
  PlayUntil("the town", [] { return GameStateManager::CurrentState() == GameState::InMenu; });
  Wait(2);
  Shot("soak_bot_town");
  EXPECT_GE(BuiltCount(), isLong ? 10 : 3);
  EXPECT_GE(Get("coins"), 0);

  // Once the town is whole, only the pools may grow, up to what the largest boards need: the later half of the
  // counts must stay near the highest of the earlier half.
  if (!isLong) return;
  const std::vector<Census> whole(std::ranges::find(census, 10, &Census::buildings), census.end());
  ASSERT_GE(whole.size(), 6u) << "too few packs after the town was finished";
  const auto highest = [&](auto member, std::size_t from, std::size_t to) {
    return std::ranges::max(std::span(whole).subspan(from, to - from), {}, member).*member;
  };
  const std::size_t half = whole.size() / 2;
  EXPECT_LT(highest(&Census::objects, half, whole.size()), highest(&Census::objects, 0, half) * 1.05 + 50);
  EXPECT_LT(highest(&Census::listeners, half, whole.size()), highest(&Census::listeners, 0, half) * 1.1 + 100);
  EXPECT_LT(highest(&Census::kilobytes, half, whole.size()), highest(&Census::kilobytes, 0, half) * 1.1);
  // Outside the pools the objects hold still but for a rare small step, and the listeners sway by about a dozen as the
  // town comes and goes. The later half may pass the earlier one by a third of the packs that it spans: one object or
  // one listener that each pack leaves behind goes past that.
  const double slack = (whole.back().pack - whole[half - 1].pack) / 3.0;
  EXPECT_LE(highest(&Census::unpooledObjects, half, whole.size()), highest(&Census::unpooledObjects, 0, half) + slack);
  EXPECT_LE(highest(&Census::unpooledListeners, half, whole.size()),
            highest(&Census::unpooledListeners, 0, half) + slack);
}

/// Seeded random input: TAVRIN_SOAK is how many inputs, and TAVRIN_SEED the seed.
TEST_F(Soak, AMonkeyBreaksNothing) {
  const long inputs = SoakSetting("TAVRIN_SOAK", 600);
  LaunchAsPlayer();
  for (long input = 0; input < inputs; ++input) {
    Input();
    for (const char* currency : {"coins", "hints", "hearts", "stars"}) {
      ASSERT_GE(Get(currency), 0) << currency << " after input " << input;
    }
    if (input % 50000 == 49999) {
      fmt::print("seed {}: {} inputs, {} kB resident, {} objects\n", SoakSetting("TAVRIN_SEED", 1), input + 1,
                 ResidentKilobytes(), PerRun<Lifecycle>().ObjectCount());
      std::fflush(stdout);
    }
  }

  Shot("soak_monkey_left");
  // The game plays on, in this run and after a restart.
  Do("service all normal");
  driver->SetFocus(true);
  int cleared = 0;
  Signal::Get<LevelCompletedSignal>().AddListener([&](const LevelInformation&) { ++cleared; });
  PlayUntil("a cleared level", [&] { return cleared > 0; });
  LaunchAsPlayer();
  cleared = 0;
  Signal::Get<LevelCompletedSignal>().AddListener([&](const LevelInformation&) { ++cleared; });
  PlayUntil("a cleared level after a restart", [&] { return cleared > 0; });
}

}  // namespace
}  // namespace tavrin
