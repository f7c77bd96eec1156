#pragma once

#include "app/host/command_line.h"

namespace tavrin {

/// Runs the game in a window, in real time, until the player quits. Throws if there is no display.
void PlayInWindow(const LaunchOptions& options);

}  // namespace tavrin
