/*
 * Steps the whole game in fixed frames on a manual clock and plays the part of its one finger.
 * Pointer calls check the finger's state, convert the window pixel to a screen point, queue the
 * event and run one frame. Listeners added at construction record the game state, the end of the
 * splash and the addresses to open.
 */
#include "drive/driver.h"

#include <cmath>

#include "app/game.h"
#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/run/application.h"

namespace tavrin {
namespace {

/// The nearest parent that is named after a popup or a menu screen, or else the outermost canvas.
const Object& ScreenOf(const Object& button) {
  // Each canvas met on the way up replaces the last, so the outermost is left; with none above it,
  // the button itself is returned.
  const Object* canvas = &button;
  for (const Object* parent = button.Parent(); parent; parent = parent->Parent()) {
    if (ParseEnum<PopupScreen>(parent->Name()) || ParseEnum<MenuScreen>(parent->Name())) return *parent;
    if (parent->Find<Canvas>()) canvas = parent;
  }
  return *canvas;
}

}  // namespace

std::string ButtonName(const Object& button) { return ScreenOf(button).Name() + "/" + button.Name(); }

// The run holds a pointer to the clock, so the clock must stay declared before it in the class, to
// be built first and destroyed last.
Driver::Driver(const DriverOptions& options)
    : clock(options.now),
      run({.dataFolder = options.launch.dataFolder,
           .contentUrl = options.launch.contentUrl,
           .seed = options.seed,
           .wallClock = &clock,
           .virtualTime = true}),
      // Its real window is as large as one in memory unless it is told otherwise.
      display({.size = options.launch.size.value_or(Window::kDefaultSize), .offscreen = !options.window}) {
  // The listeners are added before StartGame so that signals sent during the start are not missed.
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) { gameState = state; });
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, [this] { splashClosed = true; });
  Application::UrlOpened().AddListener(this, [this](const std::string& url) { openedUrls.push_back(url); });
  StartGame();
}

Driver::~Driver() { run.Quit(); }

void Driver::Frame() {
  clock.Advance(kFrameSeconds);
  run.Frame(kFrameSeconds);
}

void Driver::Wait(double seconds) {
  // Time is rounded to whole frames: 0.02 seconds is 1.2 frames and runs one. A request to quit
  // ends the wait early.
  for (auto left = std::llround(seconds / kFrameSeconds); left > 0 && !Application::IsQuitRequested(); --left) Frame();
}

void Driver::Press(Vector2 point) {
  if (finger) throw std::invalid_argument("the finger is down already");
  Point(PointerEvent::Action::Press, *(finger = point));
}

void Driver::Move(Vector2 point) {
  if (!finger) throw std::invalid_argument("the finger is not down");
  Point(PointerEvent::Action::Move, *(finger = point));
}

void Driver::Release() {
  if (!finger) throw std::invalid_argument("the finger is not down");
  // The finger is lifted where it last was, and is already cleared when the frame runs.
  Point(PointerEvent::Action::Release, *std::exchange(finger, std::nullopt));
}

void Driver::SetFocus(bool focused) {
  if (!focused) Input::CancelFingers();
  run.SetFocus(focused);
}

Vector2Int Driver::PixelOf(Vector2 screenPoint) const {
  // Rounding down keeps points left of the window outside it: -0.5 gives -1, where a plain cast
  // gives 0.
  return Vector2Int(glm::floor(display.GetViewport().ScreenToWindow(screenPoint)));
}

std::vector<Driver::ButtonPlace> Driver::Buttons() const {
  std::vector<ButtonPlace> places;
  for (const auto& [button, screenPoint] : CanvasSystem::ClickableButtons()) {
    places.push_back({ButtonName(button->GetObject()), PixelOf(screenPoint)});
  }
  return places;
}

void Driver::Point(PointerEvent::Action action, Vector2 point) {
  // Aims at the middle of the pixel, so that pixel 10 becomes 10.5, which PixelOf would round down
  // to 10 again.
  const Vector2 middleOfPixel = point + 0.5f;
  Input::Queue(PointerEvent{action, display.GetViewport().WindowToScreen(middleOfPixel)});
  Frame();
}

}  // namespace tavrin
