#pragma once

#include "core/grid/orientation.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace tavrin {

/// The sorting layers of the board, back to front.
namespace SortingLayers {

/// Decals, the outline, the ground and the cells.
inline constexpr int kGround = -4;
/// Marks on the cells, which the track covers.
inline constexpr int kFloor = -3;
/// By `TrackOrder`.
inline constexpr int kTrack = -2;
/// By `PieceOrder`.
inline constexpr int kPieces = -1;
/// What stands up, by `GameplayLayering`.
inline constexpr int kRows = 0;
inline constexpr int kEffects = 1;

}  // namespace SortingLayers

/// Each layer of all track pieces is drawn before the next, which hides their seams.
namespace TrackOrder {

inline constexpr int kSide = 0;
inline constexpr int kBed = 10;
inline constexpr int kPattern = 20;
inline constexpr int kRails = 30;
inline constexpr int kWallShadow = 40;

}  // namespace TrackOrder

/// Each kind has ten orders for its own sprites.
namespace PieceOrder {

inline constexpr int kExit = 0;
inline constexpr int kStartArrow = 10;
inline constexpr int kDot = 20;
inline constexpr int kRaisedBlock = 30;
inline constexpr int kHead = 40;
inline constexpr int kConnector = 50;

}  // namespace PieceOrder

/// Sorting orders within `SortingLayers::kRows`: a lower row is in front, and each kind has its offset in the row.
namespace GameplayLayering {

inline constexpr int kOrdersPerRow = 1000;

inline int RowOrder(const Object& object, float rowsUp = 0) {
  return -kOrdersPerRow * RoundToInt(object.Position().y + rowsUp);
}

inline int GetTrainOrder(const Object& object) { return RowOrder(object); }
inline int GetWallOrder(const Object& object) { return RowOrder(object) - 10; }
inline int GetWall_Up_Order(const Object& object) { return RowOrder(object, 1) - 10; }
inline int GetColoredDot_Order(const Object& object) { return RowOrder(object) - 20; }
inline int GetDoubleDotOrder(const Object& object) { return RowOrder(object) + 20; }
inline int GetDoubleDotTopOrder(const Object& object) { return RowOrder(object, -1) + 20; }

inline int GetSwivelWallOrder(Orientation orientation, Vector2Int blockPos) {
  return orientation == Orientation::Vertical ? -10 - kOrdersPerRow * blockPos.y
                                              : 10 - kOrdersPerRow * (blockPos.y + 1);
}

}  // namespace GameplayLayering

/// Gives a renderer that is no sprite its place among the sprites, whenever it comes to life.
class SetMeshLayer final : public Component {
 public:
  struct Config {
    Renderer* meshRenderer = nullptr;
    int sortingLayer = 0;
    int sortingOrder = 0;
  };

  explicit SetMeshLayer(Config config) : config(config) {}

 private:
  void OnEnabled() override {
    config.meshRenderer->SetSortingLayer(config.sortingLayer);
    config.meshRenderer->SetSortingOrder(config.sortingOrder);
  }

  Config config;
};

}  // namespace tavrin
