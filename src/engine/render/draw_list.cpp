/*
 * Turns quads, polygons and triangles into pixel triangles, cut to the current clip and gathered
 * into batches by texture. Begin resets the list and sets a first view; the owner, transform,
 * opacity and clip set after it are state that applies to the shapes that follow. Triangles, and
 * quads that cross a pushed clip, go through AddPolygon to be cut, while other visible quads go
 * straight in. Both ways take a batch from BatchFor, have AddFan write the shape's start and
 * indices, and only then append its vertices.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <stdexcept>

namespace tavrin {
namespace {

/// What is drawn into a target ends up multiplied by its alpha, so a tint of it must be too.
Rgba Packed(Color color, float opacity, TextureId texture) {
  color.a *= opacity;
  // The product is taken with the alpha left after opacity, and that alpha is then set again:
  // white at alpha 0.5 under opacity 0.5 packs as 64 in all four channels.
  return ToRgba(texture.kind == TextureId::Kind::Target ? (color * color.a).WithAlpha(color.a) : color);
}

/// What the graphics card gives for a texel of `picture` under a corner of `color`: each channel's product, rounded.
Rgba Times(Rgba color, Rgba picture) {
  if (picture == Rgba{255, 255, 255, 255}) return color;
  Rgba product;
  // Adding 127 rounds to the nearest: 3 times 128 is 384, and 511 / 255 gives 2, where 384 / 255
  // would give 1.
  for (std::size_t i = 0; i < product.size(); ++i)
    product[i] = static_cast<std::uint8_t>((color[i] * picture[i] + 127) / 255);
  return product;
}

/// Whether a corner of that alpha is packed fully transparent. A shape with only such corners is blended in as nothing,
/// and leaves every pixel as it was.
bool Unseen(float alpha, float opacity) { return ToRgba(Color::Clear().WithAlpha(alpha * opacity))[3] == 0; }

bool Encloses(const Rect& outer, const Rect& inner) {
  return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
         inner.max.y <= outer.max.y;
}

/// Joins the next `cornerCount` vertices of the batch into a fan, a shape of its own.
void AddFan(Batch& batch, int cornerCount) {
  // The vertices are not there yet, so the caller must append exactly `cornerCount` of them before
  // anything else joins the batch. Four corners from vertex 8 give the triangles 8, 9, 10 and 8,
  // 10, 11.
  const int first = static_cast<int>(batch.vertices.size());
  batch.shapes.push_back({first, static_cast<int>(batch.indices.size())});
  for (int i = first + 2; i < first + cornerCount; ++i) {
    for (const int index : {first, i - 1, i}) batch.indices.push_back(index);
  }
}

}  // namespace

Rgba ToRgba(Color color) {
  const auto byte = [](float channel) {
    // A NaN fails the test too and becomes 0.
    return static_cast<std::uint8_t>(channel > 0 ? std::min(channel, 1.0f) * 255 + 0.5f : 0);
  };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void DrawList::Begin(Vector2Int targetSize, bool follows, bool again) {
  // Compares with the size of the frame before, so it must come before `size` is overwritten.
  held.Begin(follows && targetSize == size, again);
  size = targetSize;
  cellsPerPixel = Vector2(kColumns, kRows) / Vector2(size);
  batchCount = 0;
  topBatches = {};
  key = {};
  SetView({});
}

void DrawList::SetView(const Affine& worldToScreen) {
  // Turns y over, as pixels here count from the top: in a target 600 high, y 100 becomes 500.
  view = Affine{{1, 0}, {0, -1}, Vector2(0, size.y)} * worldToScreen;
  // Clears the owner, root and place as well, so they must be set again after each view.
  key = {.view = key.view + 1};
  Follow(view);
  opacity = 1;
  clip = {{}, Vector2(size)};
  outerClips.clear();
}

void DrawList::BeginOwner(const void* owner, const void* root) {
  key.root = reinterpret_cast<std::uintptr_t>(root);
  SetOwner(owner);
}

void DrawList::SetOwner(const void* owner) {
  key.owner = reinterpret_cast<std::uintptr_t>(owner);
  // Places count the transforms set since the owner was, so an owner must set them in the same
  // order each frame for a key to mean the same one.
  key.place = 0;
}

void DrawList::Follow(const Affine& wanted) {
  toPixels = held.Follow(key, wanted);
  ++key.place;
}

void DrawList::Grow(const Rect& bounds) { held.Grow(bounds); }

void DrawList::PushClip(const Rect& rect) {
  outerClips.push_back(clip);
  clip = clip.Intersection(PixelBounds(rect));
}

void DrawList::PopClip() {
  if (outerClips.empty()) throw std::logic_error("A clip was popped that was never pushed");
  clip = outerClips.back();
  outerClips.pop_back();
}

void DrawList::AddQuad(TextureId texture, const Rect& rect, const Rect& uv, Color color) {
  const Rect bounds = PixelBounds(rect);
  if (Unseen(color.a, opacity) || !bounds.Overlaps(clip)) return;

  const std::array<Vertex, 4> corners{{{rect.min, uv.min, color},
                                       {{rect.max.x, rect.min.y}, {uv.max.x, uv.min.y}, color},
                                       {rect.max, uv.max, color},
                                       {{rect.min.x, rect.max.y}, {uv.min.x, uv.max.y}, color}}};
  // The graphics card cuts at the target's own edges.
  if (!outerClips.empty() && !Encloses(clip, bounds)) return AddPolygon(texture, corners);

  Grow(bounds);
  Batch& batch = BatchFor(texture, bounds);
  const Rgba packed = Times(Packed(color, opacity, texture), picture);
  AddFan(batch, 4);
  for (const Vertex& corner : corners) batch.vertices.push_back({toPixels.Point(corner.position), packed, corner.uv});
}

void DrawList::AddPlainQuad(const Rect& rect, Color color, Rgba pictureColor) {
  // A clear picture is blended in as nothing.
  if (pictureColor[3] == 0) return;
  // Kept as state, since a clipped quad reaches AddPolygon, which must tint by it too; left set,
  // it would tint later shapes.
  picture = pictureColor;
  AddRect(rect, color);
  picture = kWhite;
}

void DrawList::AddPolygon(TextureId texture, std::span<const Vertex> corners) {
  if (corners.size() < 3 ||
      std::ranges::all_of(corners, [this](const Vertex& corner) { return Unseen(corner.color.a, opacity); }))
    return;
  // Each triangle of the fan is cut, bounded and batched by itself.
  if (constexpr std::size_t kMost = ConvexPolygon::kMaxCorners; corners.size() > kMost) {
    for (std::size_t i = 2; i < corners.size(); ++i) {
      AddPolygon(texture, std::array{corners[0], corners[i - 1], corners[i]});
    }
    return;
  }

  ConvexPolygon polygon;
  for (const Vertex& corner : corners) polygon.Add({toPixels.Point(corner.position), corner.uv, corner.color});
  // The clip is in pixels, so the corners are mapped before the cut and not again after it.
  polygon.CutTo(clip);
  corners = polygon.Corners();
  if (corners.size() < 3) return;

  // Taken after the cut, so that the shape claims only the grid cells where it shows.
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Including(corner.position);
  if (bounds.IsEmpty()) return;

  Grow(bounds);
  Batch& batch = BatchFor(texture, bounds);
  AddFan(batch, static_cast<int>(corners.size()));
  for (const Vertex& corner : corners) {
    batch.vertices.push_back(
        {corner.position, Times(Packed(corner.color, opacity, texture), picture), glm::clamp(corner.uv, 0.0f, 1.0f)});
  }
}

void DrawList::AddTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices) {
  // One or two indices left over at the end are ignored.
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    AddPolygon(texture, std::array{vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]});
  }
}

Batch& DrawList::BatchFor(TextureId texture, const Rect& bounds) {
  const auto cellOf = [this](Vector2 pixel) {
    return Vector2Int(glm::clamp(pixel * cellsPerPixel, Vector2(), Vector2(kColumns - 1, kRows - 1)));
  };
  const Vector2Int from = cellOf(bounds.min);
  const Vector2Int to = cellOf(bounds.max);

  // The shape may go no lower than the highest batch in any cell it touches, or it would slip
  // under what it should cover. From there the first batch of its texture takes it: with A in
  // batch 0 and B over it in batch 1, another A on top of both opens batch 2, while one elsewhere
  // joins batch 0.
  std::uint16_t index = 0;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) index = std::max(index, topBatches[y][x]);
  }
  while (index < batchCount && batches[index].texture != texture) ++index;
  for (int y = from.y; y <= to.y; ++y) {
    for (int x = from.x; x <= to.x; ++x) topBatches[y][x] = index;
  }

  if (index == batchCount) {
    if (batchCount == kMostBatches)
      throw std::length_error("A target's drawing takes more batches than can be numbered");
    // Batches past `batchCount` remain from earlier frames and are reused, so they are emptied
    // below.
    if (batchCount++ == batches.size()) batches.emplace_back();
    batches[index].texture = texture;
    batches[index].vertices.clear();
    batches[index].indices.clear();
    batches[index].shapes.clear();
  }
  // The reference holds only until the next call, which may move the batches as it adds one.
  return batches[index];
}

}  // namespace tavrin
