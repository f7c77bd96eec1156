#pragma once

namespace tavrin {

class Camera;
class Object;

/// Adds the small notice that says, over the town, the board and the menu's other screens but under the popups, while
/// progress cannot be saved and why. Over the town and the board it takes no touches, so play goes on under it.
void AddSaveTroubleNotice(Object& parent, Camera& camera);

}  // namespace tavrin
