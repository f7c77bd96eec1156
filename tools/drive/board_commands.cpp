/*
 * Starts free-play levels for the driver and describes the running board as JSON. A level given as
 * text is parsed first, then handed to the common start, which clears the popups and moves to the
 * game world before it asks the in-game manager to play. The description reads the level's saved
 * state and turns grid cells into window pixels, the units in which the driver takes its points.
 */
#include "drive/board_commands.h"

#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "engine/render/camera.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "state/application/game_state_manager.h"
#include "state/levels/level_json.h"
#include "state/progress/progress_settings.h"

namespace tavrin {
namespace {

using Json = nlohmann::ordered_json;
using References = InGameReferenceManager;

// The pixel comes from the main camera as it stands now, so it is out of date once the camera
// moves.
Json DescribeCell(const Driver& driver, Vector2Int cell) {
  const Vector2 world = References::BlockGrid().Convert(cell);
  const Vector2Int pixel = driver.PixelOf(References::MainCamera().WorldToScreenPoint(world));
  return {{"cell", {cell.x, cell.y}}, {"x", pixel.x}, {"y", pixel.y}};
}

Json DescribeRibbon(const Ribbon& ribbon) {
  Json points = Json::array();
  for (const Vector2Int& point : ribbon.Points()) points.push_back({point.x, point.y});
  const bool accepted = !ribbon.MechanicHolder().GetMechanic<RibbonInputHandler>()->Active();
  return {{"color", static_cast<int>(ribbon.Color())}, {"points", points}, {"accepted", accepted}};
}

}  // namespace

void StartFreePlayLevel(Level level, int difficulty) {
  // The loop runs over a copy, so it holds even if hiding a popup changes the active list.
  for (const PopupScreen popup : std::vector(ActivePopups())) QuickHide(popup);
  MenuScreenManager::Transition(MenuScreen::GameWorld);
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  References::InGameManager().StartFreePlay(std::make_shared<Level>(std::move(level)), difficulty,
                                            Progress().packIndex.GetValue());
}

void StartLevelFromJson(Driver& driver, std::string_view json) {
  // This check and the parsing come before the first change, so a throw leaves the game as it was.
  if (!driver.HasSplashClosed()) throw std::invalid_argument("the splash screen has not closed yet");
  RatedLevel rated = JsonField::Parse(json, "level").As<RatedLevel>();
  StartFreePlayLevel(std::move(rated.level), rated.difficulty);
  // The level starts in the next frame, so one is run before returning.
  driver.Frame();
}

Json DescribeBoard(const Driver& driver) {
  if (!References::Instance() || !References::InGameManager().IsLevelRunning()) return nullptr;
  ILevelSave& level = *Progress().levelSave.GetValue();

  Json cells = Json::array();
  for (IBlockSave& block : level.Blocks()) cells.push_back(DescribeCell(driver, block.GridPosition()));
  Json ribbons = Json::array();
  for (IRibbonSave& record : level.Tavrin()) {
    // The exit cells follow the block cells in the same array.
    cells.push_back(DescribeCell(driver, record.ExitCell()));
    ribbons.push_back(DescribeRibbon(RibbonOf(record)));
  }
  return {{"level", RatedLevel{level, References::InGameManager().LevelDifficulty()}.ToJson()},
          {"acceptsInput", References::MainInputHandler().AcceptInput()},
          {"cleared", References::LevelClearedTest().IsCleared()},
          {"cells", cells},
          {"ribbons", ribbons}};
}

}  // namespace tavrin
