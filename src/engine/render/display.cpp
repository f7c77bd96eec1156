#include "engine/render/display.h"

#include "engine/render/atlas_index.h"
#include "engine/render/screen.h"
#include "engine/run/run.h"
#include "engine/text/glyph_cache.h"

namespace tavrin {

Display::Display(WindowOptions windowOptions) : options(std::move(windowOptions)) {
  if (!options.offscreen) Open();
  FitScreen();
}

Vector2Int Display::WindowSize() const {
  return window ? window->PixelSize() : options.size.value_or(Window::kDefaultSize);
}

void Display::FitScreen() { Screen::SetSize(GetViewport().size); }

void Display::Draw() {
  Paint();
  window->Present();
}

Bitmap Display::Capture() {
  Paint();
  return window->ReadPixels();
}

Bitmap Display::CaptureAllAgain() {
  if (passes.empty()) return Capture();
  forget = true;
  const int drawCallsBefore = window->DrawCalls();
  PaintScreen(passes.back());
  drawCalls = window->DrawCalls() - drawCallsBefore;
  return window->ReadPixels();
}

void Display::Open() { textures.emplace(window.emplace(options)); }

void Display::Paint() {
  if (!window) Open();
  PerRun<GlyphCache>().Trim();
  passes = builder.Build();
  textures->Update();
  const int drawCallsBefore = window->DrawCalls();

  for (const FrameBuilder::Pass& pass : passes) {
    if (pass.target == TextureId()) {
      PaintScreen(pass);
      continue;
    }
    window->BeginTarget(textures->Target(pass.target, pass.list.TargetSize()), ToRgba(pass.background));
    for (const Batch& batch : pass.list.Batches()) {
      const GpuTexture* texture = textures->Find(batch.texture);
      // A camera that sees the quad showing its own target leaves that quad out.
      if (batch.texture == TextureId() || (texture && batch.texture != pass.target))
        window->DrawTriangles(texture, batch.vertices, batch.indices);
    }
  }
  drawCalls = window->DrawCalls() - drawCallsBefore;
}

void Display::PaintScreen(const FrameBuilder::Pass& pass) {
  const std::span<const Batch> batches = pass.list.Batches();
  shownTextures.clear();
  versions.clear();
  drawn.clear();
  covers.clear();
  for (const Batch& batch : batches) {
    const GpuTexture* texture = textures->Find(batch.texture);
    shownTextures.push_back(texture);
    drawn.push_back(batch.texture == TextureId() || texture);
    versions.push_back(texture ? texture->Version() : 0);
    // Only what is drawn hides anything.
    Damage::Cover& cover = covers.emplace_back();
    if (batch.texture == TextureId()) {
      cover.plain = true;
    } else if (texture && batch.texture.kind == TextureId::Kind::AtlasPage) {
      cover.pictures = AtlasIndex::Get().Pages().at(batch.texture.index).solids;
    }
  }

  const Viewport viewport = GetViewport();
  const Rgba background = ToRgba(pass.background);
  // A window of another size has a new picture.
  const bool kept = window->KeepsPicture() && !std::exchange(forget, false) && window->PixelSize() == lastWindowSize &&
                    viewport.offset == lastViewport.offset && viewport.size == lastViewport.size &&
                    background == lastBackground;
  lastWindowSize = window->PixelSize();
  lastViewport = viewport;
  lastBackground = background;
  // Each batch is drawn again in each rectangle where it shows, which costs a draw call, after one that clears them.
  constexpr int kMostDrawCalls = 28;
  damage.Compare(batches, versions, covers, viewport.size, kept, kMostDrawCalls);
  if (damage.IsWhole()) {
    window->BeginScreen(viewport, background);
    for (std::size_t b = 0; b < batches.size(); ++b) {
      if (drawn[b]) window->DrawTriangles(shownTextures[b], batches[b].vertices, batches[b].indices);
    }
    return;
  }
  if (damage.Rects().empty()) return;
  window->BeginScreen(viewport, background, damage.Rects());
  for (std::size_t r = 0; r < damage.Rects().size(); ++r) {
    window->ClipTo(damage.Rects()[r]);
    for (std::size_t b = 0; b < batches.size(); ++b) {
      const std::span<const int> indices = damage.InRect(r, b);
      if (drawn[b] && !indices.empty()) window->DrawTriangles(shownTextures[b], batches[b].vertices, indices);
    }
  }
}

}  // namespace tavrin
