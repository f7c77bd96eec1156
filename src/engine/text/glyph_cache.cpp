#include "engine/text/glyph_cache.h"

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>

#include "engine/run/run.h"
#include "engine/text/fonts.h"
#include "engine/text/text_libraries.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// Twice the texels across, so that a letter is as sharp between two pixels as on one and spacing stays even.
/// A grown glyph is too blunt to need that.
constexpr Vector2 kTexelsPerPixel{2, 1};
/// Clear texels around the ink, for the filter to fade into.
constexpr Vector2Int kMargin{2, 1};
constexpr int kShelfStep = 8;

/// The height of the shelf that a glyph of `size`, margins included, is first put on.
int ShelfHeightOf(Vector2Int size) { return (size.y + kShelfStep - 1) / kShelfStep * kShelfStep; }

using Outline = std::unique_ptr<FT_GlyphRec, void (*)(FT_Glyph)>;

FT_Outline& PointsOf(const Outline& outline) { return reinterpret_cast<FT_OutlineGlyph>(outline.get())->outline; }

/// At the faces' own size. Null if there is none.
Outline LoadOutline(FT_Face face, unsigned index) {
  const FreeTypeLibrary& freeType = FreeTypeLibrary::Get();
  FT_Glyph glyph = nullptr;
  if (freeType.FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0 &&
      face->glyph->outline.n_points > 0) {
    freeType.FT_Get_Glyph(face->glyph, &glyph);
  }
  return {glyph, freeType.FT_Done_Glyph};
}

/// How many texels a shape that is grown by `radius` can gain on a side.
int ReachOf(float radius) { return static_cast<int>(std::ceil(radius)); }

/// Grows the shape in a part of a page by stamping a soft disc on each texel of its edge. Stroking its outline instead
/// would turn a small counter, as in an "e", inside out and leave a hole.
void Grow(std::uint8_t* texels, Vector2Int size, float radius) {
  constexpr int kPitch = GlyphCache::kPageSize;
  const int reach = ReachOf(radius);
  std::vector<int> disc;
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) disc.push_back(RoundToInt((radius - glm::length(Vector2(x, y))) * 255));
  }

  std::vector<std::pair<std::uint8_t*, int>> edge;
  for (int y = reach; y < size.y - reach; ++y) {
    for (int x = reach; x < size.x - reach; ++x) {
      std::uint8_t* at = texels + y * kPitch + x;
      if (*at > 0 && (*at & at[-1] & at[1] & at[-kPitch] & at[kPitch]) != 255) edge.emplace_back(at, *at);
    }
  }

  for (const auto& [centre, coverage] : edge) {
    const int* depth = disc.data();
    for (int y = -reach; y <= reach; ++y) {
      std::uint8_t* row = centre + y * kPitch;
      for (int x = -reach; x <= reach; ++x, ++depth) {
        if (*depth + coverage > row[x]) row[x] = static_cast<std::uint8_t>(std::min(*depth + coverage, 255));
      }
    }
  }
}

/// Of a glyph's texels from `corner` down, its lower left and upper right corners.
Rect UvOf(Vector2Int corner, Vector2Int size) {
  constexpr float kSide = GlyphCache::kPageSize;
  return {Vector2(corner.x, corner.y + size.y) / kSide, Vector2(corner.x + size.x, corner.y) / kSide};
}

}  // namespace

std::uint64_t GlyphCache::Page::NextLayout() {
  static std::uint64_t last = 0;
  return ++last;
}

const GlyphImage& GlyphCache::Get(const GlyphKey& key) {
  auto found = images.find(key);
  if (found == images.end()) {
    Entry entry;
    entry.image = Rasterize(key, entry.size);
    found = images.emplace(key, entry).first;
  }
  found->second.lastUse = Time::RealNow();
  return found->second.image;
}

void GlyphCache::Trim() {
  // Looking at every glyph now and then is enough: what is let go has been unused for long.
  constexpr std::int64_t kFramesBetweenLooks = 60;
  ++frame;
  const bool spareTimeGiven = std::exchange(hadSpareTime, false);
  // If a single frame needed them all, forgetting would only draw every glyph anew in every frame.
  if (std::exchange(justTrimmed, false)) pagesToKeep = std::max(pagesToKeep, pages.size() + 1);
  if (pages.size() > pagesToKeep) {
    images.clear();
    pages.clear();
    justTrimmed = true;
    lookDue = false;
    return;
  }
  if (frame % kFramesBetweenLooks == 0) lookDue = true;
  // A window that gives no spare time, as one offscreen, has the look made here.
  if (lookDue && !spareTimeGiven) Look();
}

bool GlyphCache::UseSpareTime(double seconds) {
  // A look is begun only if one as long as the last still ends in time, with this to spare; and after this many
  // frames too short for it, in any case.
  constexpr double kMargin = 1.5;
  constexpr int kMostFramesWaited = 6;
  hadSpareTime = true;
  if (!lookDue) return false;
  if (lastLook * kMargin > seconds && ++framesWaited <= kMostFramesWaited) return false;
  framesWaited = 0;
  // The run's clock stands still within a frame: the look is timed by the system's.
  const auto from = std::chrono::steady_clock::now();
  const bool moved = Look();
  lastLook = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  return moved;
}

bool GlyphCache::Look() {
  lookDue = false;
  if (!MostlyUnused()) return false;
  Compact();
  return true;
}

void GlyphCache::Compact() {
  const std::vector<Page> old = std::exchange(pages, {});
  std::erase_if(images, [](const auto& item) { return Time::RealNow() - item.second.lastUse > kSecondsToKeepUnused; });
  for (const GlyphKey& key : LayoutOrder()) {
    Entry& entry = images.at(key);
    const Page& from = old.at(entry.image.texture.index);
    const Vector2Int was(Vector2(entry.image.uv.min.x, entry.image.uv.max.y) * static_cast<float>(kPageSize));
    const auto [pageIndex, corner] = Reserve(entry.size, ShelfFit::TallEnough);
    Page& to = pages[pageIndex];
    for (int y = 0; y < entry.size.y; ++y) {
      std::copy_n(from.coverage.begin() + (was.y + y) * kPageSize + was.x, entry.size.x,
                  to.coverage.begin() + (corner.y + y) * kPageSize + corner.x);
    }
    entry.image.texture.index = pageIndex;
    entry.image.uv = UvOf(corner, entry.size);
  }
}

std::vector<GlyphKey> GlyphCache::LayoutOrder() const {
  std::vector<std::pair<int, GlyphKey>> kept;
  for (const auto& [key, entry] : images) {
    if (Time::RealNow() - entry.lastUse <= kSecondsToKeepUnused && entry.image.texture != TextureId()) {
      kept.emplace_back(ShelfHeightOf(entry.size), key);
    }
  }
  // The tallest first, so that each shelf is as tall as its first glyph and the shorter ones after it fill what is left
  // of it: a size of its own, of which few glyphs are shown, no longer takes a shelf of its own.
  std::ranges::sort(
      kept, [](const auto& a, const auto& b) { return a.first != b.first ? a.first > b.first : a.second < b.second; });
  std::vector<GlyphKey> keys;
  keys.reserve(kept.size());
  for (const auto& [height, key] : kept) keys.push_back(key);
  return keys;
}

bool GlyphCache::MostlyUnused() const {
  int held = 0;
  for (const Page& page : pages) held += page.height;
  if (held <= kSmallestHeight) return false;
  if (std::ranges::none_of(
          images, [](const auto& item) { return Time::RealNow() - item.second.lastUse > kSecondsToKeepUnused; })) {
    return false;
  }
  // The rows of the pages that the others would take, laid out as `Compact` would lay them.
  std::vector<std::vector<Page::Shelf>> laidOut;
  for (const GlyphKey& key : LayoutOrder()) {
    for (std::size_t page = 0;; ++page) {
      if (page == laidOut.size()) laidOut.emplace_back();
      if (PlaceOnPage(laidOut[page], images.at(key).size, ShelfFit::TallEnough)) break;
    }
  }
  int needed = 0;
  for (const std::vector<Page::Shelf>& shelves : laidOut) {
    const int rows = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
    int height = kSmallestHeight;
    while (height < rows) height *= 2;
    needed += height;
  }
  return needed * 4 <= held * 3;
}

GlyphImage GlyphCache::Rasterize(const GlyphKey& key, Vector2Int& texels) {
  Fonts& fonts = PerRun<Fonts>();
  const FreeTypeLibrary& freeType = FreeTypeLibrary::Get();
  const Outline outline = LoadOutline(fonts.Face(key.face), key.index);
  if (!outline) return {};

  FT_Outline& points = PointsOf(outline);
  const float growth = static_cast<float>(key.growthSteps) * GlyphKey::kStep;
  const Vector2 texelsPerEm =
      (growth > 0 ? Vector2(1) : kTexelsPerPixel) * (static_cast<float>(key.sizeSteps) * GlyphKey::kStep);
  const Vector2Int fixedScale = RoundToInt(texelsPerEm * (65536.0f / Fonts::kEmPixels));
  const FT_Matrix scale{fixedScale.x, 0, 0, fixedScale.y};
  freeType.FT_Outline_Transform(&points, &scale);

  FT_BBox ink;
  freeType.FT_Glyph_Get_CBox(outline.get(), FT_GLYPH_BBOX_PIXELS, &ink);
  const Vector2Int margin = kMargin + ReachOf(growth);
  const Vector2Int lowerLeft = Vector2Int(ink.xMin, ink.yMin) - margin;
  const Vector2Int size = Vector2Int(ink.xMax, ink.yMax) + margin - lowerLeft;
  if (size.x > kPageSize || size.y > kPageSize) return {};
  texels = size;

  const auto [pageIndex, corner] = Reserve(size, ShelfFit::SameHeight);
  Page& page = pages[pageIndex];
  FT_Bitmap target{};
  target.width = size.x;
  target.rows = size.y;
  target.pitch = kPageSize;
  target.buffer = &page.coverage[corner.y * kPageSize + corner.x];
  target.num_grays = 256;
  target.pixel_mode = FT_PIXEL_MODE_GRAY;
  freeType.FT_Outline_Translate(&points, -lowerLeft.x * 64, -lowerLeft.y * 64);
  freeType.FT_Outline_Get_Bitmap(fonts.Library(), &points, &target);
  if (growth > 0) Grow(target.buffer, size, growth);
  const PixelRect drawn = PixelRect{corner - 1, corner + size + 1}.Intersection({{0, 0}, {kPageSize, page.height}});
  page.drawn.push_back(drawn);

  return {{TextureId::Kind::GlyphPage, pageIndex},
          {Vector2(lowerLeft) / texelsPerEm, Vector2(lowerLeft + size) / texelsPerEm},
          UvOf(corner, size)};
}

GlyphCache::Place GlyphCache::Reserve(Vector2Int size, ShelfFit fit) {
  for (int index = 0;; ++index) {
    if (index == std::ssize(pages)) pages.emplace_back();
    if (const std::optional<Vector2Int> corner = PlaceOnPage(pages[index].shelves, size, fit)) {
      Heighten(index, pages[index].RowsInUse());
      return {index, *corner};
    }
  }
}

std::optional<Vector2Int> GlyphCache::PlaceOnPage(std::vector<Page::Shelf>& shelves, Vector2Int size, ShelfFit fit) {
  const int height = ShelfHeightOf(size);
  for (Page::Shelf& shelf : shelves) {
    const bool fits = fit == ShelfFit::SameHeight ? shelf.height == height : shelf.height >= height;
    if (fits && shelf.used + size.x <= kPageSize)
      return Vector2Int(std::exchange(shelf.used, shelf.used + size.x), shelf.top);
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > kPageSize) return std::nullopt;
  shelves.push_back({top, height, size.x});
  return Vector2Int(0, top);
}

void GlyphCache::Heighten(int pageIndex, int rows) {
  Page& page = pages[pageIndex];
  while (page.height < rows) page.height *= 2;
  // The new rows are clear, below the old ones, and so are those further down, which are not held. A page of another
  // height is copied anew.
  const std::size_t held = static_cast<std::size_t>(kPageSize) * std::min(rows + 1, page.height);
  page.coverage.reserve(held);
  page.coverage.resize(held);
}
}  // namespace tavrin
