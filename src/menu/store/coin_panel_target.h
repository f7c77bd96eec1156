#pragma once

#include <vector>

#include "engine/canvas/ui_rect.h"

namespace tavrin {

/// Where flying coins land: on the coin icon of whatever came on view last.
class CoinPanelTarget final {
 public:
  /// One that is there already keeps its place.
  static void AddCurrentTarget(UIRect& target);
  static void RemoveCurrentTarget(UIRect& target);
  /// The one that counts while no other is registered.
  static void SetMainScreenTarget(UIRect& target);

  /// The last that was added and still exists, or else the main screen's. Null if that is gone too.
  static UIRect* Target();

 private:
  Handle<UIRect> mainScreenTarget;
  std::vector<Handle<UIRect>> currentTargets;
};

}  // namespace tavrin
