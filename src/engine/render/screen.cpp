/*
 * Keeps one viewport size per run and tells listeners when it changes.
 */
#include "engine/render/screen.h"

#include "engine/run/run.h"

namespace tavrin {

Vector2Int Screen::Size() { return PerRun<Screen>().size; }

void Screen::SetSize(Vector2Int value) {
  Screen& screen = PerRun<Screen>();
  // At least 1 each way, so Aspect never divides by zero.
  value = glm::max(value, 1);
  if (value == screen.size) return;
  screen.size = value;
  screen.resized.Dispatch();
}

Event<>& Screen::OnResized() { return PerRun<Screen>().resized; }

}  // namespace tavrin
