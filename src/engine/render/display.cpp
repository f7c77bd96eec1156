#include "engine/render/display.h"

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

void Display::Open() { textures.emplace(window.emplace(options)); }

void Display::Paint() {
  if (!window) Open();
  PerRun<GlyphCache>().Trim();
  const auto passes = builder.Build();
  textures->Update();

  for (const FrameBuilder::Pass& pass : passes) {
    if (pass.target == TextureId()) {
      window->BeginScreen(GetViewport(), ToRgba(pass.background));
    } else {
      window->BeginTarget(textures->Target(pass.target, pass.list.TargetSize()), ToRgba(pass.background));
    }
    for (const Batch& batch : pass.list.Batches()) {
      const GpuTexture* texture = textures->Find(batch.texture);
      const bool isPlain = batch.texture == TextureId();
      // A camera that sees the quad showing its own target leaves that quad out.
      if (isPlain || (texture && batch.texture != pass.target))
        window->DrawTriangles(texture, batch.vertices, batch.indices);
    }
  }
}

}  // namespace tavrin
