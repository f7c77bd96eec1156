#pragma once

#include "engine/scene/object.h"

namespace tavrin {

/// What cameras and physics queries choose objects by. A child starts on its parent's layer; canvases ignore layers.
enum class ObjectLayer {
  /// Where a new object is. The gameplay camera sees it, and all the layers down to `Train`.
  Board,
  /// Tap targets that the board's input always looks for.
  BoardTap,
  RibbonHead,
  Dot,
  Passenger,
  Tree,
  Train,
  /// Seen only by the camera that draws the board's shadows.
  Shadow,
  Town,
  Interface,
};

template <std::same_as<ObjectLayer>... More>
constexpr LayerMask MaskOf(ObjectLayer layer, More... more) {
  return (MaskOf(static_cast<int>(layer)) | ... | MaskOf(static_cast<int>(more)));
}

inline void SetLayer(Object& object, ObjectLayer layer) { object.SetLayer(static_cast<int>(layer)); }

inline constexpr LayerMask kBoardLayers = MaskOf(ObjectLayer::Shadow) - 1;

}  // namespace tavrin
