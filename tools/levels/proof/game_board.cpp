/*
 * Plays levels in the running game and compares the outcome with the model's rules. The
 * constructor brings the game past its splash screen and listens for accepted exits; each play
 * then begins with Start, which forgets the exits of the last one, and goes on with a Draw for
 * each ribbon. FindPlayFlaw sends every order of the ribbons through PlayOrder, which expects
 * success or a refusal according to Rules::Orders.
 */
#include "levels/proof/game_board.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <numeric>

#include "engine/run/console.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "levels/files/records.h"
#include "levels/model/rules.h"

namespace tavrin::levels {
namespace {

constexpr double kLongestStartSeconds = 60;

Flaw PlayOrder(const Level& level, const Solution& paths, const std::vector<int>& order, bool allowed,
               GameBoard& board) {
  board.Start(level);
  for (int ribbon : order) {
    if (board.IsCleared()) return "the game clears it before the last ribbon";
    const std::string name = fmt::format("the stored path of ribbon {}", ribbon);
    // In a forbidden order a refused step is the wanted outcome and ends the play.
    if (!board.Draw(ribbon, paths[ribbon])) return allowed ? Flaw("the game refuses a step of " + name) : std::nullopt;
    if (allowed && !board.IsAccepted(ribbon)) return "the exit check refuses " + name;
  }
  // With all paths drawn, an allowed order must have cleared the level and a forbidden one must
  // not have.
  if (board.IsCleared() == allowed) return std::nullopt;
  return allowed ? "the game does not clear it" : "the game clears it, though the tool's rules forbid that";
}

}  // namespace

// The driver is launched with the path of data, so data must stay declared before driver in the
// class.
GameBoard::GameBoard() : driver({.launch = {.dataFolder = data.Path()}}) {
  for (double waited = 0; !driver.HasSplashClosed(); waited += 0.25) {
    if (waited > kLongestStartSeconds) throw std::runtime_error("the game does not start");
    if (const auto buttons = driver.Buttons(); !buttons.empty()) {
      driver.Press(Vector2(buttons.back().point));
      driver.Release();
    }
    driver.Wait(0.25);
  }
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(
      this, [this](IRibbon& ribbon) { accepted.insert(ribbon.Color()); });
}

void GameBoard::Start(const Level& record) {
  level = std::make_shared<Level>(record);
  accepted.clear();
  InGameReferenceManager::InGameManager().StartFreePlay(level);
  // The last level's leavings are destroyed at the end of a frame.
  driver.Frame();
}

bool GameBoard::Draw(int ribbon, const Path& path) {
  Ribbon& object = RibbonOf(level->ribbons[ribbon]);
  // The ribbon already stands on path[0]. After the move to path[2] it must have exactly 3 points
  // with that cell on top, so a move that falls short or goes too far is noticed.
  for (int index = 1; index < std::ssize(path); ++index) {
    const Vector2Int cell = ToPosition(path[index]);
    object.Move(InGameReferenceManager::BlockGrid().Convert(cell));
    if (object.Points().Count() != index + 1 || object.Points().Peek() != cell) return false;
  }
  return true;
}

bool GameBoard::IsCleared() const { return InGameReferenceManager::LevelClearedTest().IsCleared(); }

Flaw FindPlayFlaw(const Level& level, GameBoard& board) {
  const Puzzle puzzle = ToPuzzle(level);
  const Solution paths = puzzle.StoredSolution();
  const std::vector<std::vector<int>> allowed = Rules(puzzle).Orders(paths);
  std::vector<int> order(paths.size());
  // The loop ends when next_permutation wraps round to sorted order, so it must begin sorted: 3
  // ribbons give 6 orders, from 0, 1, 2 to 2, 1, 0.
  std::iota(order.begin(), order.end(), 0);
  do {
    Flaw flaw = PlayOrder(level, paths, order, std::ranges::count(allowed, order) > 0, board);
    // A logged error replaces whatever flaw the play itself found.
    if (const std::vector<std::string> errors = Console::TakeErrors(); !errors.empty())
      flaw = "the game logs: " + errors[0];
    if (flaw) return fmt::format("with the ribbons in the order {}, {}", fmt::join(order, ", "), *flaw);
  } while (std::ranges::next_permutation(order).found);
  return std::nullopt;
}

}  // namespace tavrin::levels
