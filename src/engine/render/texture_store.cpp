#include "engine/render/texture_store.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/render/atlas_index.h"
#include "engine/render/screen.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/text/glyph_cache.h"

namespace tavrin {
namespace {

using Kind = TextureId::Kind;

/// The screen on which an art pixel is one pixel.
constexpr Vector2 kReferenceScreen{1080, 1920};
constexpr std::int64_t kFramesToKeepUnused = 20 * 60;
/// Of a preloaded page, in each frame: a few milliseconds of work.
constexpr int kPreloadPixelsPerFrame = 1 << 19;

struct PreloadedAtlases {
  std::set<std::string, std::less<>> names;
  /// Of single pages, by index.
  std::set<int> pages;
};

/// The fewest top rows of a page `rows` tall that hold what is drawn down to `reach`: the page, or a half or a quarter
/// of it and so on, so that each texture coordinate lands on the very texel that it would have.
int RowsToHold(int rows, float reach) {
  // Smooth sampling reads the row under the lowest coordinate too.
  const int needed = static_cast<int>(std::ceil(reach * static_cast<float>(rows))) + 1;
  int held = rows;
  while (held % 2 == 0 && held / 2 >= needed) held /= 2;
  return held;
}

}  // namespace

void PreloadAtlas(std::string atlas) { PerRun<PreloadedAtlases>().names.insert(std::move(atlas)); }

bool IsPreloading(std::string_view atlas) { return PerRun<PreloadedAtlases>().names.contains(atlas); }

void PreloadPageOf(std::string_view sprite) {
  if (const SpriteInfo* info = AtlasIndex::Get().Find(sprite))
    PerRun<PreloadedAtlases>().pages.insert(info->texture.index);
}

int ArtPercentFor(Vector2Int screenSize) {
  // Stretching by this much does not show.
  constexpr float kTolerance = 1.1f;
  const Vector2 scale = Vector2(screenSize) / kReferenceScreen;
  const float wanted = 100 * std::min(scale.x, scale.y) / kTolerance;
  return wanted <= 50 ? 50 : wanted <= 100 ? 100 : 150;
}

void TextureStore::Update() {
  ++frame;
  const int oldPercent = std::exchange(percent, ArtPercentFor(Screen::Size()));
  if (percent != oldPercent) incoming.reset();
  const std::size_t dropped = std::erase_if(entries, [&](const auto& pair) {
    const auto& [id, entry] = pair;
    return frame - entry.lastUse > kFramesToKeepUnused || (id.kind == Kind::AtlasPage && percent != oldPercent);
  });
  if (dropped > 0) ReturnFreedTextureMemory();
  for (Bands& bands : wanted) bands.reset();
  CopyNewGlyphs();
  KeepPreloaded();
  ClearUnusedBands();
}

void TextureStore::Want(const Batch& batch) {
  if (batch.texture.kind != Kind::AtlasPage) return;
  if (wanted.empty()) wanted.resize(AtlasIndex::Get().Pages().size());
  Bands& bands = wanted.at(batch.texture.index);
  const int rows = RowsOf(batch.texture);
  const float scale = static_cast<float>(rows);
  for (std::size_t s = 0; s < batch.shapes.size(); ++s) {
    const int from = batch.shapes[s].vertex;
    const int end = s + 1 < batch.shapes.size() ? batch.shapes[s + 1].vertex : static_cast<int>(batch.vertices.size());
    if (from >= end) continue;
    float low = batch.vertices[from].uv.y;
    float high = low;
    for (int v = from + 1; v < end; ++v) {
      low = std::min(low, batch.vertices[v].uv.y);
      high = std::max(high, batch.vertices[v].uv.y);
    }
    // Smooth sampling reads the rows on either side of the coordinates too.
    const int first = std::clamp(static_cast<int>(std::floor(low * scale)) - 1, 0, rows - 1);
    const int last = std::clamp(static_cast<int>(std::ceil(high * scale)) + 1, 0, rows - 1);
    for (int band = first / kBandRows; band <= last / kBandRows; ++band) bands.set(band);
  }
}

const GpuTexture* TextureStore::Find(TextureId id, float reach) {
  if (id.kind != Kind::AtlasPage && !entries.contains(id)) return nullptr;
  const auto found = entries.find(id);
  Entry& entry = found != entries.end() && !MustGrow(id, found->second, reach) ? found->second : LoadPage(id, reach);
  entry.lastUse = frame;
  if (id.kind == Kind::AtlasPage && entry.texture && !entry.failed) {
    const Bands bands = WantedOf(id, reach);
    if ((bands & ~entry.written).any()) WriteBands(id, entry, bands & ~entry.written);
    for (int band = 0; band < kMostBands; ++band) {
      if (bands.test(band)) entry.bandUse[band] = frame;
    }
  }
  return entry.texture ? &*entry.texture : nullptr;
}

int TextureStore::RowsOf(TextureId id) const { return AtlasIndex::Get().Pages().at(id.index).size.y * percent / 100; }

TextureStore::Bands TextureStore::WantedOf(TextureId id, float reach) const {
  if (id.index < std::ssize(wanted) && wanted[id.index].any()) return wanted[id.index];
  Bands bands;
  const int rows = RowsOf(id);
  const int last = std::clamp(static_cast<int>(std::ceil(reach * static_cast<float>(rows))) + 1, 0, rows - 1);
  for (int band = 0; band <= last / kBandRows; ++band) bands.set(band);
  return bands;
}

void TextureStore::WriteBands(TextureId id, Entry& entry, const Bands& bands) {
  entry.failed = !Guarded([&] {
    GpuTexture& texture = *entry.texture;
    TextureLoad load(AtlasIndex::Get().Pages().at(id.index).files.at(percent));
    int last = kMostBands - 1;
    while (last > 0 && !bands.test(last)) --last;
    // The file is unpacked from its start; the bands between are passed over.
    for (int band = 0; band <= last && load.Row() < texture.Size().y; ++band) {
      if (bands.test(band)) {
        load.Continue(texture, kBandRows);
      } else {
        load.Skip(texture, kBandRows);
      }
    }
    entry.written |= bands;
  });
  for (int band = 0; band < kMostBands; ++band) {
    if (bands.test(band)) entry.bandUse[band] = frame;
  }
}

void TextureStore::ClearUnusedBands() {
  for (auto& [id, entry] : entries) {
    if (id.kind != Kind::AtlasPage || !entry.texture || entry.failed || !entry.texture->CanGiveBackMemory()) continue;
    GpuTexture& texture = *entry.texture;
    const glm::ivec2 size = texture.Size();
    bool cleared = false;
    for (int band = 0; band * kBandRows < size.y; ++band) {
      if (!entry.written.test(band) || frame - entry.bandUse[band] <= kFramesToKeepUnused) continue;
      // Nothing draws it until it is written again.
      const int top = band * kBandRows;
      const int bottom = std::min(size.y, top + kBandRows);
      clearTexels.assign(static_cast<std::size_t>(bottom - top) * size.x, Rgba{0, 0, 0, 0});
      texture.Write({{0, top}, {size.x, bottom}}, clearTexels);
      entry.written.reset(band);
      cleared = true;
    }
    if (cleared) {
      texture.GiveBackEmptyMemory();
      // One page in a frame.
      return;
    }
  }
}

GpuTexture& TextureStore::Target(TextureId id, Vector2Int size) {
  Entry& entry = entries[id];
  entry.lastUse = frame;
  return entry.texture ? *entry.texture : entry.texture.emplace(window, size, GpuTexture::Use::Target);
}

void TextureStore::CopyNewGlyphs() {
  constexpr int kSide = GlyphCache::kPageSize;
  constexpr int kStripRows = 32;
  int index = 0;
  bool shrunk = false;
  for (GlyphCache::Page& page : PerRun<GlyphCache>().Pages()) {
    Entry& entry = entries[{Kind::GlyphPage, index++}];
    entry.lastUse = frame;
    if (!entry.texture || entry.texture->Size().y != page.height) {
      shrunk = shrunk || (entry.texture && entry.texture->Size().y > page.height);
      // The old one goes first, so that a page that grows is never in memory twice. Of the new one, only what can be
      // drawn is copied: the shelves, and the row under them that the edges of their lowest glyphs blend with.
      entry.texture.reset();
      entry.texture.emplace(window, Vector2Int(kSide, page.height)).TakeCoordinatesOf(kSide);
      page.dirty.assign(1, {{0, 0}, {kSide, std::min(page.RowsInUse() + 1, page.height)}});
    }
    for (const PixelRect& area : page.dirty) {
      const int width = area.max.x - area.min.x;
      for (int row = area.min.y; row < area.max.y; row += kStripRows) {
        const int rows = std::min(kStripRows, area.max.y - row);
        glyphTexels.resize(static_cast<std::size_t>(rows) * width, {255, 255, 255, 0});
        for (int y = 0; y < rows; ++y) {
          const std::uint8_t* coverage = &page.coverage[static_cast<std::size_t>(row + y) * kSide + area.min.x];
          for (int x = 0; x < width; ++x) glyphTexels[y * width + x][3] = coverage[x];
        }
        entry.texture->Write({{area.min.x, row}, {area.max.x, row + rows}}, glyphTexels);
      }
    }
    page.dirty.clear();
  }
  // And those of pages that the cache has let go.
  const auto gone = [&](const auto& pair) { return pair.first.kind == Kind::GlyphPage && pair.first.index >= index; };
  if (std::erase_if(entries, gone) > 0 || shrunk) ReturnFreedTextureMemory();
}

void TextureStore::KeepPreloaded() {
  if (incoming) {
    const TextureId id = incoming->id;
    const int rows = std::max(1, kPreloadPixelsPerFrame / incoming->texture.Size().x);
    bool done = true;
    // A page that fails keeps an empty entry, and so is not tried and reported again in every frame.
    if (Guarded([&] { done = incoming->load.Continue(incoming->texture, rows); }) && done) {
      Entry& entry = entries[id];
      entry.texture = std::move(incoming->texture);
      entry.written.set();
      entry.bandUse.fill(frame);
    }
    if (done) {
      entries[id].lastUse = frame;
      incoming.reset();
    }
    return;
  }

  auto& [names, pages] = PerRun<PreloadedAtlases>();
  // The first frame shows as soon as it can.
  if ((names.empty() && pages.empty()) || frame <= 1) return;
  std::set<std::string, std::less<>> waiting;
  std::set<int> waitingPages;
  TextureId id{Kind::AtlasPage, 0};
  for (const AtlasPage& page : AtlasIndex::Get().Pages()) {
    const bool single = pages.contains(id.index);
    if ((single || names.contains(page.atlas)) && !entries.contains(id)) {
      if (!incoming && !Guarded([&] {
            incoming.emplace(id, GpuTexture(window, page.size * percent / 100, GpuTexture::Use::Part),
                             TextureLoad(page.files.at(percent)));
          })) {
        entries[id];
      }
      if (single) waitingPages.insert(id.index);
      if (names.contains(page.atlas)) waiting.insert(page.atlas);
    }
    ++id.index;
  }
  // A page that has come in goes like any other once it has long been unused, so that what one screen preloaded is
  // not held through the others. Whoever needs it again preloads it again.
  names = std::move(waiting);
  pages = std::move(waitingPages);
}

bool TextureStore::MustGrow(TextureId id, const Entry& entry, float reach) const {
  if (id.kind != Kind::AtlasPage || !entry.texture || entry.failed) return false;
  return entry.texture->Size().y < RowsToHold(AtlasIndex::Get().Pages().at(id.index).size.y * percent / 100, reach);
}

TextureStore::Entry& TextureStore::LoadPage(TextureId id, float reach) {
  // Wanted before it has come in, it comes at once.
  if (incoming && incoming->id == id) incoming.reset();
  // A page that fails keeps its entry, and so is not tried and reported again in every frame. One that fails to grow
  // keeps what it had, for what was drawn with it before in this frame.
  Entry& entry = entries[id];
  entry.failed = !Guarded([&] {
    const AtlasPage& page = AtlasIndex::Get().Pages().at(id.index);
    const Vector2Int size = page.size * percent / 100;
    // One that was to be preloaded comes whole, as it would have, for what shows before long. Of another, only what
    // is drawn is written, when it is drawn.
    const auto& [names, pages] = PerRun<PreloadedAtlases>();
    const bool preloaded = names.contains(page.atlas) || pages.contains(id.index);
    GpuTexture texture(window, {size.x, preloaded ? size.y : RowsToHold(size.y, reach)}, GpuTexture::Use::Part);
    texture.TakeCoordinatesOf(size.y);
    if (preloaded) texture.Load(page.files.at(percent));
    entry.texture = std::move(texture);
    entry.written.reset();
    if (preloaded) entry.written.set();
    entry.bandUse.fill(frame);
  });
  return entry;
}

}  // namespace tavrin
