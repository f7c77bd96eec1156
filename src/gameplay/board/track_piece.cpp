/*
 * Draws track as stacked sprite layers: side, bed, pattern and rails. `AddTo` creates the four and
 * hands all but the rails to the piece, which recolours side and bed by its ribbon and takes the
 * pattern from the theme. The functions at the end turn exit parts to suit their side of the
 * board.
 */
#include "gameplay/board/track_piece.h"

#include "engine/render/sprite_shapes.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_constant.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

constexpr Vector2 kSideOffset{0, -0.06f};

const char* NameOf(TrackShape shape) {
  return shape == TrackShape::Straight ? "straight" : shape == TrackShape::Turn ? "turn" : "half";
}

Sprite SpriteOf(TrackShape shape, std::string_view suffix = {}) {
  return fmt::format("board/track/{}{}", NameOf(shape), suffix);
}

}  // namespace

/// One sprite of a piece, once for each cell of its length.
class TrackPiece::Layer final : public Renderer {
 public:
  Layer(Sprite sprite, int order, int length, Vector2 worldOffset = {})
      : Renderer(order, SortingLayers::kTrack), sprite(sprite), length(length), worldOffset(worldOffset) {}

  void Draw(DrawList& list) override {
    // The offset is applied after the object's own transform, so it stays in world space: a piece
    // turned by 180 degrees still has its side 0.06 below it.
    list.SetTransform(Affine{.origin = worldOffset} * GetObject().ToWorld());
    const Rect bounds = sprite.Bounds();
    for (int i = 0; i < length; ++i) {
      // Centres the row on the object: length 3 gives shifts of -1, 0 and 1, length 2 gives -0.5
      // and 0.5.
      const Vector2 shift(static_cast<float>(2 * i - length + 1) / 2, 0);
      DrawSprite(list, sprite, {bounds.min + shift, bounds.max + shift}, color);
    }
  }

  Sprite sprite;
  Color color;

 private:
  int length;
  Vector2 worldOffset;
};

TrackPiece& TrackPiece::AddTo(Object& parent, TrackShape shape, int length, Vector2 position) {
  Object& object = parent.AddChild("Track", position);
  auto& side = object.Add<Layer>(SpriteOf(shape, "_side"), TrackOrder::kSide, length, kSideOffset);
  auto& bed = object.Add<Layer>(SpriteOf(shape), TrackOrder::kBed, length);
  auto& pattern = object.Add<Layer>(Sprite(), TrackOrder::kPattern, length);
  object.Add<Layer>(SpriteOf(shape, "_rails"), TrackOrder::kRails, length);
  return object.Add<TrackPiece>(shape, side, bed, pattern);
}

TrackPiece& TrackPiece::AddLaneTo(Object& parent) {
  constexpr int kLength = InGameConstant::RIBBON_OFFSCREEN_LENGTH;
  // A length of 4 would put the centre at -2.5 and cover x from -4.5 to -0.5, the near edge being
  // that of the parent's cell.
  return AddTo(parent, TrackShape::Straight, kLength, {-(kLength + 1) / 2.0f, 0});
}

TrackPiece::TrackPiece(TrackShape shape, Layer& side, Layer& bed, Layer& pattern)
    : shape(shape),
      side(side),
      bed(bed),
      pattern(pattern),
      idleSprite(bed.sprite),
      draggingSprite(SpriteOf(shape, "_drag")) {}

void TrackPiece::SetRibbonColor(RibbonColor value) {
  color = value;
  ApplyTheme();
}

void TrackPiece::SetDragged(bool dragged) { bed.sprite = dragged ? draggingSprite : idleSprite; }

void TrackPiece::ApplyTheme() {
  const bool isFree = color == RibbonColor::None;
  bed.color = isFree ? kFreeBed : GetLightColor(color);
  side.color = isFree ? kFreeSide : GetDarkColor(color);

  const PatternThemeConfig* chosen = GetCurrentTheme().patternTheme;
  // The sprite is looked up only when the theme's pattern differs from the one shown, not at each
  // change of ribbon colour.
  if (std::exchange(shownPattern, chosen) != chosen) pattern.sprite = chosen->GetTrackSprite(NameOf(shape));
}

void SetFacing(Animator& animator, Vector2Int direction) {
  animator.SetInteger(kFacingX, direction.x);
  animator.SetInteger(kFacingY, direction.y);
}

AnimatorController LaneController(TrackPiece& lane) {
  // Together with the root's turn, the lane ends at 0 or 90 degrees: right is 180 + 180, a full
  // turn, and up is -90 + 180, the same as down with 90 + 0.
  const auto pose = [&](Vector2 outward) { return Clip().Rotate(lane, outward.x + outward.y > 0 ? 180.0f : 0.0f); };
  return AnimatorController().Select(kFacingX, kFacingY, ClipForEachSide(pose));
}

}  // namespace tavrin
