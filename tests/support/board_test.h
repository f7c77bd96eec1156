#pragma once

#include <numeric>
#include <string_view>
#include <vector>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "state/levels/level_json.h"
#include "state/progress/progress_settings.h"
#include "support/gameplay_scene.h"
#include "support/run_test.h"

namespace glm {
inline void PrintTo(const ivec2& cell, std::ostream* out) { *out << '(' << cell.x << ", " << cell.y << ')'; }
}  // namespace glm

namespace tavrin {

using Cells = std::vector<Vector2Int>;

/// Reads a level's JSON form. Without "blocks", they are the cells of the stored solutions.
inline RatedLevel ParseLevel(std::string_view text) {
  nlohmann::json json = nlohmann::json::parse(text);
  if (!json.contains("blocks")) {
    nlohmann::json blocks = nlohmann::json::array();
    for (const auto& ribbon : json.at("ribbons")) {
      for (const auto& point : ribbon.at("points")) {
        if (std::ranges::count(blocks, point) == 0) blocks.push_back(point);
      }
    }
    json["blocks"] = blocks;
  }
  return JsonField(json, "level").As<RatedLevel>();
}

/// Plays the board by touches. `Base` is a test that runs the gameplay scene; each touch takes one frame.
template <class Base>
class BoardPlayer : public Base {
 protected:
  using References = InGameReferenceManager;

  static ILevelSave& CurrentLevel() { return *Progress().levelSave.GetValue(); }
  /// By its place in the level's list.
  static Ribbon& RibbonAt(std::size_t index) { return RibbonOf(CurrentLevel().Tavrin().at(index)); }
  static Cells PathOf(std::size_t index) {
    const auto points = RibbonAt(index).Points().Span();
    return {points.begin(), points.end()};
  }
  static bool IsCleared() { return References::LevelClearedTest().IsCleared(); }
  static bool AcceptsInput() {
    return References::InGameManager().IsLevelRunning() && References::MainInputHandler().AcceptInput();
  }

  // Points are in the board's world, where a cell's centre is its own coordinates.
  void PressAt(Vector2 point) { Touch(PointerEvent::Action::Press, point); }
  void SlideTo(Vector2 point) { Touch(PointerEvent::Action::Move, point); }
  void Lift() { Touch(PointerEvent::Action::Release, finger); }

  void TapCell(Vector2Int cell) { Drag({cell}); }

  /// Presses on the first cell and slides through the others, without lifting.
  void Hold(const Cells& cells) {
    PressAt(Vector2(cells.front()));
    for (std::size_t i = 1; i < cells.size(); ++i) SlideTo(Vector2(cells[i]));
  }
  void Drag(const Cells& cells) {
    Hold(cells);
    Lift();
  }

  /// Drags one ribbon along its stored solution, into its exit.
  void DragSolution(std::size_t index) {
    IRibbonSave& record = CurrentLevel().Tavrin().at(index);
    Cells path = record.Points();
    path.push_back(record.ExitCell());
    Drag(path);
  }

  /// Waits for the board to take input, and drags every stored solution, each after those that unlock its exit.
  void Solve() {
    AwaitInput();
    const auto& records = CurrentLevel().Tavrin();
    std::vector<std::size_t> waiting(records.size());
    std::iota(waiting.begin(), waiting.end(), 0);
    const auto isFree = [&](std::size_t ribbon) {
      return std::ranges::none_of(
          waiting, [&](std::size_t other) { return other != ribbon && Unlocks(records[other], records[ribbon]); });
    };
    while (!waiting.empty()) {
      const auto next = std::ranges::find_if(waiting, isFree);
      if (next == waiting.end()) throw std::runtime_error("The ribbons wait for each other's plates");
      DragSolution(*next);
      waiting.erase(next);
    }
  }

  /// Runs frames until a level's start animation is over.
  void AwaitInput() {
    constexpr int kLongestWait = 20 * 60;
    for (int frames = 0; frames < 2 || !AcceptsInput(); ++frames) {
      if (frames > kLongestWait) throw std::runtime_error("The board takes no input");
      RunFrame();
    }
  }

 private:
  virtual void RunFrame() = 0;

  static bool Unlocks(IRibbonSave& presser, IRibbonSave& locked) {
    return std::ranges::any_of(CurrentLevel().PressurePlates(), [&](IPressurePlate& plate) {
      const Vector2Int target = plate.TargetExitPosition();
      return (target == locked.Points().back() || target == locked.ExitCell()) &&
             std::ranges::count(presser.Points(), plate.GridPosition()) > 0;
    });
  }

  void Touch(PointerEvent::Action action, Vector2 point) {
    finger = point;
    Input::Queue(PointerEvent{action, References::MainCamera().WorldToScreenPoint(point)});
    RunFrame();
  }

  Vector2 finger;
};

/// The gameplay scene alone, with only the managers that it needs.
class BoardTest : public BoardPlayer<RunTest> {
 protected:
  BoardTest() { OpenGameplayScene(); }

  /// Starts the level as free play. No frame passes.
  static void BeginLevel(Level level) {
    References::InGameManager().StartFreePlay(std::make_shared<Level>(std::move(level)));
  }

  /// The same, and on until it takes input. See `ParseLevel`.
  void Play(std::string_view json) { Play(ParseLevel(json).level); }
  void Play(Level level) {
    BeginLevel(std::move(level));
    AwaitInput();
  }

 private:
  void RunFrame() override { Frames(); }
};

}  // namespace tavrin
