#pragma once

namespace tavrin::QuitLevel {

/// Goes back to the menu and clears the board: a quarter of a second later the first time in a run, at once after that.
void Quit();

}  // namespace tavrin::QuitLevel
