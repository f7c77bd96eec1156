#pragma once

#include "engine/canvas/canvas.h"

namespace tavrin {

/// The sorting orders of the menu's canvases. Those of the town and of the board lie below.
enum class MenuLayer {
  TownScreen = 100,
  PanelScreens = 110,
  BottomMenu = 120,
  Notices = 125,
  Popups = 130,
  Effects = 140,
  TapNotes = 150
};

/// The room that a screen leaves for the bottom menu.
inline constexpr float kBottomMenuHeight = 180;

/// A new child with a canvas that fills the camera's view.
inline Canvas& AddMenuCanvas(Object& parent, std::string name, Camera& camera, MenuLayer layer) {
  return AddCanvas(parent, std::move(name), {.camera = &camera, .order = static_cast<int>(layer)});
}

}  // namespace tavrin
