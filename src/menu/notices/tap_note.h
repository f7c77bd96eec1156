#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector.h"
#include "engine/time/task.h"

namespace tavrin {

class Camera;
class Object;

/// Adds the small note that answers a tap with a few words, where the tap was, over everything else in the menu and
/// on the board. It takes no touches and fades by itself.
void AddTapNote(Object& parent, Camera& camera);

/// Shows the text of `key` at the screen point of the last finger, or at the middle of the screen without one.
void SayAtTap(std::string_view key);
/// The same at a screen point.
void SayAt(std::string_view key, Vector2 screenPoint);

/// The screen point of the note's middle while it shows.
std::optional<Vector2> ShownTapNote();

/// Opens an address as every link of the menus does, and says where the tap was when nothing opened it.
Task<bool> OpenLink(std::string url);

}  // namespace tavrin
