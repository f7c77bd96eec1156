#pragma once

namespace tavrin {

class Object;

/// Gives `root` what a phone's ad network and store would draw over the game: the house ad and the confirm sheet, on a
/// camera of their own. Each is built when its stand-in asks for it, and takes every touch until it is answered.
void AddStandInScreens(Object& root);

}  // namespace tavrin
