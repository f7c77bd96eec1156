/*
 * Finds a screen's zero-based place in the sliding order, so GameWorld gives 2; callers must rule
 * out -1 before using it as an index.
 */
#include "core/game/game_state.h"

#include <algorithm>

#include "engine/run/console.h"

namespace tavrin {

int MenuScreenExtensions::GetOrder(MenuScreen screen) {
  const auto found = std::ranges::find(GameScreenOrder, screen);
  if (found != GameScreenOrder.end()) return static_cast<int>(found - GameScreenOrder.begin());
  Console::Error(fmt::format(
      "[MenuScreen] : {} is not present OrderList, cannot return its order. Returning -1 instead.", screen));
  return -1;
}

}  // namespace tavrin
