#pragma once

#include <utility>
#include <vector>

#include "core/game/colors.h"
#include "core/grid/direction.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

struct PatternThemeConfig;

/// Unturned, a straight runs along x, a turn joins right and down, and a half leads from the centre to the right.
enum class TrackShape { Straight, Turn, Half };

/// One cell of track, or a row of straight ones, in the colours and the pattern of the theme. Turn its object freely:
/// its shaded side stays below it.
class TrackPiece final : public ThemeFollower {
 public:
  /// The colours of track that belongs to no ribbon.
  static constexpr Color kFreeBed = Color::Hex(0xD5CAB6);
  static constexpr Color kFreeSide = Color::Hex(0x9D917F);

  /// A new child of `parent`, `length` cells long and centred on `position`.
  static TrackPiece& AddTo(Object& parent, TrackShape shape, int length = 1, Vector2 position = {});
  /// The row of straights from the cell behind `parent`, along its negative x axis, to well beyond the screen.
  static TrackPiece& AddLaneTo(Object& parent);

  class Layer;
  TrackPiece(TrackShape shape, Layer& side, Layer& bed, Layer& pattern);

  /// `RibbonColor::None` for free track.
  void SetRibbonColor(RibbonColor value);
  void SetDragged(bool dragged);

 private:
  void ApplyTheme() override;

  TrackShape shape;
  Layer& side;
  Layer& bed;
  Layer& pattern;
  Sprite idleSprite;
  Sprite draggingSprite;
  RibbonColor color = RibbonColor::None;
  const PatternThemeConfig* shownPattern = nullptr;
};

/// The parameters by which a piece at an end of a track is told a direction.
inline constexpr AnimatorParameter kFacingX{"X"};
inline constexpr AnimatorParameter kFacingY{"Y"};

void SetFacing(Animator& animator, Vector2Int direction);

/// A pose for each of the four unit steps, for `AnimatorController::Select`.
template <class F>
std::vector<std::pair<Vector2Int, Clip>> ClipForEachSide(F poseOf) {
  std::vector<std::pair<Vector2Int, Clip>> clips;
  for (const Direction side : kDirections) clips.emplace_back(ToVectorInt(side), poseOf(ToVector2(side)));
  return clips;
}

/// Keeps the pattern of a lane the same way up as the track on the board. It is told the direction out of the board.
AnimatorController LaneController(TrackPiece& lane);

}  // namespace tavrin
