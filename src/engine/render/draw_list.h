#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/affine.h"
#include "engine/render/held_motions.h"
#include "engine/render/polygon.h"
#include "engine/render/texture.h"
#include "platform/window/triangles.h"

namespace tavrin {

/// The upright rectangle around what `map` makes of `rect`.
inline Rect BoundsOf(const Rect& rect, const Affine& map) {
  return Rect::Around(map.Point(rect.Center()),
                      glm::abs(map.xAxis * rect.Width()) + glm::abs(map.yAxis * rect.Height()));
}

Rgba ToRgba(Color color);

/// Where one shape's vertices and indices begin in its batch; each runs on to the next shape's.
struct ShapeStart {
  int vertex = 0;
  int index = 0;
};

/// The triangles of one draw call.
struct Batch {
  TextureId texture;
  std::vector<PixelVertex> vertices;
  std::vector<int> indices;
  /// In the order they are drawn in.
  std::vector<ShapeStart> shapes;

  /// Where shape `s` begins; for `s` one past the last, the ends of the vertices and indices.
  ShapeStart StartOf(std::size_t s) const {
    return s < shapes.size() ? shapes[s]
                             : ShapeStart{static_cast<int>(vertices.size()), static_cast<int>(indices.size())};
  }
  /// Where shape `s` ends: where the next one begins.
  ShapeStart EndOf(std::size_t s) const { return StartOf(s + 1); }
};

/// Collects what is drawn on one target, back to front, into as few batches as give the same picture: a shape joins an
/// earlier batch of its texture when nothing drawn since lies where it does. Clipping cuts the shapes themselves, so it
/// costs no draw call. The list keeps its memory from frame to frame.
///
/// What is drawn under a transform that has moved too slightly since the frame before to see is drawn where it was
/// then, for a few frames, as `HeldMotions` decides.
class DrawList final {
 public:
  static constexpr float kSlightMove = HeldMotions::kSlightMove;
  static constexpr int kMostHeldFrames = HeldMotions::kMostHeldFrames;
  /// Batches are numbered in 16 bits on the grid that finds the batch a shape joins.
  static constexpr std::size_t kMostBatches = UINT16_MAX;

  /// Empties it, for a target of that many pixels. Until a view is set, the world is those pixels. Only a list that
  /// `follows` the one drawn in the frame before, on the same target, draws a transform where it was then. `again`
  /// draws the same frame once more, after `Settle` found that it must be.
  void Begin(Vector2Int targetSize, bool follows = false, bool again = false);
  /// From the world to pixels from the target's bottom left. Drops the transform and any clip.
  void SetView(const Affine& worldToScreen);
  /// What draws all that follows, and its transform root: a renderer, on its object's topmost parent.
  void BeginOwner(const void* owner, const void* root);
  /// A part of the owner's drawing that comes and goes on its own, as a canvas element does, under the same root.
  void SetOwner(const void* owner);
  /// The space of all that follows. A renderer starts in its own object's.
  void SetTransform(const Affine& localToWorld) { Follow(view * localToWorld); }
  /// Whether what it drew may stand as it is; if not, the frame must be drawn again (see `HeldMotions`).
  bool Settle() { return held.Settle(); }
  /// Multiplies the alpha of all that follows, until the view is set.
  void SetOpacity(float value) { opacity = value; }
  /// From that space to pixels from the target's top left.
  const Affine& ToPixels() const { return toPixels; }

  /// Until the matching pop, draws only inside `rect` (its upright bounds, if it is turned) and the clips before it.
  void PushClip(const Rect& rect);
  void PopClip();
  /// Whether anything of `rect` can show.
  bool IsVisible(const Rect& rect) const { return PixelBounds(rect).Overlaps(clip); }

  /// `uv.min` goes on `rect.min`, and `uv.max` on `rect.max`.
  void AddQuad(TextureId texture, const Rect& rect, const Rect& uv, Color color);
  void AddRect(const Rect& rect, Color color) { AddQuad({}, rect, {}, color); }
  /// A picture that is all of one colour, without its texture: of the colour that the graphics card would give it under
  /// `color`. The pixels come out the same, at a fraction of the cost of filtering them.
  void AddPlainQuad(const Rect& rect, Color color, Rgba pictureColor);
  /// A triangle, or any convex polygon, with its corners in order either way round.
  void AddPolygon(TextureId texture, std::span<const Vertex> corners);
  /// Three indices to a triangle.
  void AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices);

  Vector2Int TargetSize() const { return size; }
  std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }

 private:
  static constexpr int kColumns = 24;
  static constexpr int kRows = 48;

  /// Draws what follows by that map to pixels, or where the frame before drew it.
  void Follow(const Affine& wanted);
  void Grow(const Rect& bounds);
  Rect PixelBounds(const Rect& rect) const { return BoundsOf(rect, toPixels); }
  Batch& BatchFor(TextureId texture, const Rect& bounds);

  Vector2Int size{1, 1};
  Vector2 cellsPerPixel;
  Affine view;
  Affine toPixels;
  float opacity = 1;
  static constexpr Rgba kWhite{255, 255, 255, 255};
  /// Of the picture whose quad is being added as plain.
  Rgba picture = kWhite;
  Rect clip;
  std::vector<Rect> outerClips;
  std::vector<Batch> batches;
  std::size_t batchCount = 0;
  HeldMotions held;
  HeldMotions::Key key;
  /// For each cell of a coarse grid over the target, the last batch that draws in it.
  std::array<std::array<std::uint16_t, kColumns>, kRows> topBatches{};
};

}  // namespace tavrin
