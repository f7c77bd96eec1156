/*
 * Keeps one texture per id in a map and stamps it with the real time at each fetch, which is what
 * the sweep in Update goes by.
 */
#include "engine/render/render_targets.h"

#include "engine/time/time.h"

namespace tavrin {

void RenderTargets::Update() {
  const double now = Time::RealNow();
  std::erase_if(targets, [&](const auto& pair) { return now - pair.second.lastUse > kSecondsToKeepUnused; });
}

GpuTexture& RenderTargets::Get(TextureId id, Vector2Int size) {
  auto found = targets.find(id);
  // The size counts only for a new id; a known one returns its texture as first made.
  if (found == targets.end())
    found = targets.emplace(id, Target{GpuTexture(window, size, GpuTexture::Use::Target)}).first;
  found->second.lastUse = Time::RealNow();
  return found->second.texture;
}

const GpuTexture* RenderTargets::Find(TextureId id) {
  const auto found = targets.find(id);
  if (found == targets.end()) return nullptr;
  found->second.lastUse = Time::RealNow();
  return &found->second.texture;
}

}  // namespace tavrin
