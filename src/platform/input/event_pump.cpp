/*
 * Drains SDL's event queue until one event means something to the game, and gives that one in the
 * game's own terms. `PollHostEvent` hands each event to `Translate`, which picks a helper by kind;
 * what yields nothing is dropped and the next one is tried. Pointer positions, from mouse or
 * touch, are first brought to window pixels and then through the viewport to the screen. A
 * window's change of size is dealt with on the way and not reported.
 */
#include "platform/input/event_pump.h"

#include <SDL.h>

#include "platform/window/viewport.h"

namespace tavrin {
namespace {

using Action = PointerEvent::Action;

/// The mouse comes in the window's points, of which a dense display has fewer than pixels.
HostEvent MouseEvent(Action action, Uint32 windowId, glm::ivec2 points, glm::ivec2 windowPixels) {
  // If the window is already gone, points count as pixels and the density comes out as 1.
  glm::ivec2 windowPoints = windowPixels;
  if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &windowPoints.x, &windowPoints.y);
  // At least 1, so that a window without width or height does not divide by zero.
  const glm::vec2 density = glm::vec2(windowPixels) / glm::vec2(glm::max(windowPoints, 1));
  // The half aims at the middle of the point: with 1600 pixels over 800 points, point 100 becomes
  // pixel (100 + 0.5) * 2 = 201.
  return InputEvent(
      PointerEvent{action, Viewport::Fit(windowPixels).WindowToScreen((glm::vec2(points) + 0.5f) * density)});
}

std::optional<HostEvent> TouchEvent(Action action, const SDL_TouchFingerEvent& touch, glm::ivec2 windowPixels) {
  // A touch pad moves the mouse; its own coordinates are no place on the screen.
  if (SDL_GetTouchDeviceType(touch.touchId) != SDL_TOUCH_DEVICE_DIRECT) return std::nullopt;
  // SDL gives a direct touch as a share of the window, 0 to 1: 0.25 of 1600 pixels is pixel 400.
  const glm::vec2 pixels = glm::vec2(touch.x, touch.y) * glm::vec2(windowPixels);
  return InputEvent(PointerEvent{action, Viewport::Fit(windowPixels).WindowToScreen(pixels), touch.fingerId});
}

// Letters and digits yield nothing here, since they arrive as `SDL_TEXTINPUT`. SDL repeats the
// event while a key is held, so holding Backspace goes on deleting.
std::optional<HostEvent> KeyEvent(SDL_Keycode key) {
  switch (key) {
    case SDLK_BACKSPACE:
      return InputEvent(Key::Backspace);
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return InputEvent(Key::Enter);
    case SDLK_ESCAPE:
      return InputEvent(Key::Escape);
    case SDLK_F2:
      return InputEvent(Key::F2);
    default:
      return std::nullopt;
  }
}

std::optional<HostEvent> WindowChange(Uint8 change) {
  switch (change) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return WindowEvent::FocusGained;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return WindowEvent::FocusLost;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
      return WindowEvent::Minimized;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
      return WindowEvent::Restored;
    default:
      return std::nullopt;
  }
}

// SDL repeats every touch as a mouse event of the device `SDL_TOUCH_MOUSEID`; those are left out.
std::optional<HostEvent> Translate(const SDL_Event& event, glm::ivec2 windowPixels) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return MouseEvent(event.type == SDL_MOUSEBUTTONDOWN ? Action::Press : Action::Release, event.button.windowID,
                        {event.button.x, event.button.y}, windowPixels);
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      return MouseEvent(Action::Move, event.motion.windowID, {event.motion.x, event.motion.y}, windowPixels);
    case SDL_MOUSEWHEEL:
      return InputEvent(WheelEvent{{event.wheel.preciseX, event.wheel.preciseY}});
    case SDL_FINGERDOWN:
      return TouchEvent(Action::Press, event.tfinger, windowPixels);
    case SDL_FINGERMOTION:
      return TouchEvent(Action::Move, event.tfinger, windowPixels);
    case SDL_FINGERUP:
      return TouchEvent(Action::Release, event.tfinger, windowPixels);
    case SDL_TEXTINPUT:
      // The text is copied into a string, as the SDL event ends with the poll.
      return InputEvent(TextEvent{event.text.text});
    case SDL_KEYDOWN:
      return KeyEvent(event.key.keysym.sym);
    case SDL_WINDOWEVENT:
      return WindowChange(event.window.event);
    case SDL_QUIT:
      return WindowEvent::Quit;
    default:
      return std::nullopt;
  }
}

/// Gives a window that was made larger than any drawing may be the largest size, before anything is drawn at its size.
void KeepWithinBounds(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  if (!window) return;
  glm::ivec2 pixels;
  glm::ivec2 points;
  SDL_GetWindowSizeInPixels(window, &pixels.x, &pixels.y);
  SDL_GetWindowSize(window, &points.x, &points.y);
  // This also ends the matter after a correction: the new size raises another size event, which
  // finds the window within bounds.
  if (Viewport::Bound(pixels) == pixels) return;
  // A dense display has more pixels than the window has points.
  const glm::vec2 density = glm::vec2(pixels) / glm::vec2(glm::max(points, 1));
  // SDL takes the size in points, so the bound in pixels is divided by the density: at density 2,
  // a bound of 8000 pixels would be 4000 points.
  const glm::ivec2 bounded = glm::max(glm::ivec2(glm::vec2(Viewport::Bound(pixels)) / density), 1);
  SDL_SetWindowSize(window, bounded.x, bounded.y);
}

}  // namespace

std::optional<HostEvent> PollHostEvent(glm::ivec2 windowPixels) {
  SDL_Event event;
  // Later events stay queued for the next call, so a caller that wants them all calls until it
  // gets nothing.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
      KeepWithinBounds(event.window.windowID);
    }
    if (auto translated = Translate(event, windowPixels)) return translated;
  }
  return std::nullopt;
}

void SetTextEntry(bool wanted) {
  // Asking for the state that already holds does nothing, so this may be called every frame.
  if (wanted == (SDL_IsTextInputActive() == SDL_TRUE)) return;
  if (wanted) {
    SDL_StartTextInput();
  } else {
    SDL_StopTextInput();
  }
}

}  // namespace tavrin
