#pragma once

#include "engine/render/atlas_pages.h"
#include "engine/render/draw_list.h"
#include "engine/render/render_targets.h"
#include "engine/render/texture.h"
#include "engine/text/glyph_textures.h"
#include "platform/window/window.h"

namespace tavrin {

/// Keeps on the graphics card the textures that frames need, of every kind, each kind by a part of its own: the atlas
/// pages, the cameras' targets and the glyph cache's pages. All that it lets go of is a texture destroyed.
class TextureStore final {
 public:
  explicit TextureStore(Window& window) : atlas(window), targets(window), glyphs(window) {}

  /// Call it when the frame is built and before it is drawn.
  void Update();
  /// Between a frame drawn and its time to be shown, with `seconds` left: does there the work that no frame waits for.
  void UseSpareTime(double seconds);
  /// Call it for each batch of the frame before any is drawn: of an atlas page that is not preloaded, only the rows
  /// that the frame samples are written.
  void Want(const Batch& batch);
  /// Null for plain colour, and for a texture that could not be made or was never drawn into. `reach` is how far down
  /// an atlas page, as a share of its height from the top, what is drawn with it samples.
  const GpuTexture* Find(TextureId id, float reach = 1);
  GpuTexture& Target(TextureId id, Vector2Int size) { return targets.Get(id, size); }
  /// Whether it is on the graphics card now.
  bool Holds(TextureId id) const;

 private:
  AtlasPages atlas;
  RenderTargets targets;
  GlyphTextures glyphs;
};

}  // namespace tavrin
