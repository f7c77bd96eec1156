#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "app/host/command_line.h"
#include "core/game/game_state.h"
#include "engine/render/display.h"
#include "engine/run/run.h"
#include "platform/input/input_event.h"

namespace tavrin {

struct DriverOptions {
  LaunchOptions launch;
  std::uint64_t seed = 0;
  WallTime now;
  /// Draws in a real window on the display, with its graphics card, instead of in memory.
  bool window = false;
};

/// A button's name in `Driver::Buttons`: its popup or menu screen and its own object, as in "PuzzleComplete/Continue".
std::string ButtonName(const Object& button);

/// The whole game on a virtual clock, without a display or a sound card. Frames pass only inside its calls.
/// Points are window pixels from the top left.
class Driver final : public Tracked {
 public:
  struct ButtonPlace {
    /// Its popup or screen and its object, as in "PuzzleComplete/Continue".
    std::string name;
    Vector2Int point;
  };

  static constexpr double kFrameSeconds = 1.0 / 60;

  explicit Driver(const DriverOptions& options);
  ~Driver() override;

  void Frame();
  void Wait(double seconds);
  /// Moves only the wall clock.
  void Skip(double seconds) { clock.Advance(seconds); }
  WallTime Now() const { return clock.Now(); }

  /// One finger; each of these runs a frame. They throw if the finger is not in a state to do that.
  void Press(Vector2 point);
  void Move(Vector2 point);
  void Release();
  void SetFocus(bool focused);

  Bitmap Capture() { return display.Capture(); }
  /// Draws the frame as the window would, without reading it back.
  void Draw() { display.DrawUnshown(); }
  int DrawCallCount() const { return display.DrawCallCount(); }
  /// See `Display`.
  double RedrawnShare() const { return display.RedrawnShare(); }
  std::size_t StillShapes() const { return display.StillShapes(); }
  Display::DrawnPixels LastDrawnPixels() const { return display.LastDrawnPixels(); }
  Bitmap CaptureAllAgain() { return display.CaptureAllAgain(); }
  /// The pixel that holds a point of the game's screen.
  Vector2Int PixelOf(Vector2 screenPoint) const;
  /// Those that a press would click now, back to front.
  std::vector<ButtonPlace> Buttons() const;

  GameState CurrentGameState() const { return gameState; }
  bool HasSplashClosed() const { return splashClosed; }
  /// The addresses that the game asked to have opened. None is.
  const std::vector<std::string>& OpenedUrls() const { return openedUrls; }

 private:
  void Point(PointerEvent::Action action, Vector2 point);

  ManualWallClock clock;
  GameState gameState = GameState::InMenu;
  bool splashClosed = false;
  std::vector<std::string> openedUrls;
  std::optional<Vector2> finger;
  Run run;
  Display display;
};

}  // namespace tavrin
