#include "engine/render/texture_store.h"

#include <chrono>

#include "engine/run/run.h"

namespace tavrin {

using Kind = TextureId::Kind;

void TextureStore::Update() {
  glyphs.Update(PerRun<GlyphCache>());
  targets.Update();
  atlas.Update();
}

void TextureStore::UseSpareTime(double seconds) {
  // The run's clock stands still within a frame: the time taken is the system's.
  const auto from = std::chrono::steady_clock::now();
  const auto left = [&] {
    return seconds - std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  };
  GlyphCache& cache = PerRun<GlyphCache>();
  // Glyphs moved together are copied anew here too, rather than in the next frame's drawing.
  if (cache.UseSpareTime(seconds)) glyphs.Update(cache);
  glyphs.UseSpareTime(cache, left());
  atlas.UseSpareTime(left());
}

void TextureStore::Want(const Batch& batch) {
  if (batch.texture.kind == Kind::AtlasPage) atlas.Want(batch);
}

const GpuTexture* TextureStore::Find(TextureId id, float reach) {
  switch (id.kind) {
    case Kind::AtlasPage:
      return atlas.Find(id.index, reach);
    case Kind::GlyphPage:
      return glyphs.Find(id.index);
    case Kind::Target:
      return targets.Find(id);
    case Kind::None:
      break;
  }
  return nullptr;
}

bool TextureStore::Holds(TextureId id) const {
  switch (id.kind) {
    case Kind::AtlasPage:
      return atlas.Holds(id.index);
    case Kind::GlyphPage:
      return glyphs.Find(id.index) != nullptr;
    case Kind::Target:
      return targets.Holds(id);
    case Kind::None:
      break;
  }
  return false;
}

}  // namespace tavrin
