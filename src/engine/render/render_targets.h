#pragma once

#include <map>

#include "engine/render/texture.h"
#include "platform/window/window.h"

namespace tavrin {

/// The textures that cameras draw into, made when first drawn into and let go when long unused.
class RenderTargets final {
 public:
  static constexpr double kSecondsToKeepUnused = 20;

  explicit RenderTargets(Window& window) : window(window) {}

  /// Lets go of those long unused.
  void Update();
  /// Throws if it cannot be made.
  GpuTexture& Get(TextureId id, Vector2Int size);
  /// Null for one that was never drawn into.
  const GpuTexture* Find(TextureId id);
  bool Holds(TextureId id) const { return targets.contains(id); }

 private:
  struct Target {
    GpuTexture texture;
    double lastUse = 0;
  };

  Window& window;
  std::map<TextureId, Target> targets;
};

}  // namespace tavrin
