#pragma once

namespace tavrin {

/// Registers the game's scenes in the current run, and opens the first.
void StartGame();

}  // namespace tavrin
