#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/window/draw_costs.h"
#include "platform/window/gpu_texture.h"
#include "platform/window/window.h"
#include "support/cpu_time.h"

namespace tavrin {
namespace {

constexpr glm::ivec2 kSize{540, 960};

/// Appends an upright quad over `rect` that samples a texture of the window's size pixel for pixel.
void AddQuad(std::vector<PixelVertex>& vertices, std::vector<int>& indices, const PixelRect& rect) {
  const int first = static_cast<int>(vertices.size());
  for (const glm::ivec2& corner :
       {rect.min, glm::ivec2(rect.max.x, rect.min.y), rect.max, glm::ivec2(rect.min.x, rect.max.y)}) {
    vertices.push_back({glm::vec2(corner), {255, 255, 255, 255}, glm::vec2(corner) / glm::vec2(kSize)});
  }
  for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(first + corner);
}

/// What drawing costs the window on software GL, drawing on this thread, offscreen so that showing the picture does
/// not count: a pixel blended from a filtered picture, a pixel copied in unchanged, one more rectangle in a copy, and a
/// draw call that changes the texture or the clip, in the units of the window's costs (pixels blended), beside the
/// figures that the window gives the frame's stages. The driver is chosen when GL is first opened in the process, so
/// run this one on its own.
void DrawCostsOnSoftwareGl(benchmark::State& state) {
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  setenv("LP_NUM_THREADS", "0", 1);
  Window window({.size = kSize, .offscreen = true});
  const Viewport viewport{{}, kSize};
  const PixelRect all{{}, kSize};
  std::vector<Rgba> texels(static_cast<std::size_t>(kSize.x) * kSize.y);
  for (std::size_t i = 0; i < texels.size(); ++i) {
    texels[i] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / kSize.x), 160, 128};
  }
  GpuTexture picture(window, kSize);
  GpuTexture other(window, kSize);
  GpuTexture still(window, kSize, GpuTexture::Use::Copy);
  for (GpuTexture* texture : {&picture, &other, &still}) texture->Write(all, texels);

  std::vector<PixelVertex> whole;
  std::vector<int> wholeIndices;
  AddQuad(whole, wholeIndices, all);
  // Specks of 8x8 pixels, far enough apart to fall on tiles of their own, each a draw call or all in one.
  constexpr int kSpecks = 40;
  std::vector<PixelRect> specks;
  for (int i = 0; i < kSpecks; ++i)
    specks.push_back(PixelRect{{i % 8 * 64, i / 8 * 96}, {i % 8 * 64 + 8, i / 8 * 96 + 8}});
  std::vector<PixelVertex> speckVertices;
  std::vector<int> speckIndices;
  for (const PixelRect& speck : specks) AddQuad(speckVertices, speckIndices, speck);
  // The whole picture copied in strips, as many rectangles as specks.
  std::vector<PixelRect> strips;
  for (int i = 0; i < kSpecks; ++i)
    strips.push_back({{0, kSize.y * i / kSpecks}, {kSize.x, kSize.y * (i + 1) / kSpecks}});

  // The least of a few runs, as other work on the machine only ever adds.
  constexpr int kFrames = 20;
  constexpr int kRuns = 4;
  const auto msPerFrame = [&](const auto& draw) {
    const auto frame = [&] {
      window.BeginScreen(viewport, {255, 247, 230, 255});
      draw();
      window.Finish();
    };
    frame();
    double least = 1e9;
    for (int run = 0; run < kRuns; ++run) {
      const double from = ThreadCpuMs();
      for (int i = 0; i < kFrames; ++i) frame();
      least = std::min(least, (ThreadCpuMs() - from) / kFrames);
    }
    return least;
  };
  const auto nothing = [] {};
  const auto blend = [&] { window.DrawTriangles(&picture, whole, wholeIndices); };
  const auto copy = [&] { window.BeginScreen(viewport, still, std::span(&all, 1)); };
  const auto copyStrips = [&] { window.BeginScreen(viewport, still, strips); };
  const auto oneCall = [&] { window.DrawTriangles(&picture, speckVertices, speckIndices); };
  const auto callEach = [&] {
    for (int i = 0; i < kSpecks; ++i) {
      window.DrawTriangles(i % 2 == 0 ? &picture : &other, speckVertices, std::span(speckIndices).subspan(6 * i, 6));
    }
  };

  double blendMs = 0;
  double copyMs = 0;
  double pieceMs = 0;
  double callMs = 0;
  for (auto _ : state) {
    const double base = msPerFrame(nothing);
    blendMs = msPerFrame(blend) - base;
    copyMs = msPerFrame(copy) - base;
    pieceMs = (msPerFrame(copyStrips) - base - copyMs) / (kSpecks - 1);
    callMs = (msPerFrame(callEach) - msPerFrame(oneCall)) / (kSpecks - 1);
  }
  const double pixels = static_cast<double>(kSize.x) * kSize.y;
  const DrawCosts model;
  state.counters["blend_ns_per_pixel"] = blendMs * 1e6 / pixels;
  state.counters["copy_tenths"] = copyMs / blendMs * 10;
  state.counters["piece_pixels"] = pieceMs / blendMs * pixels;
  state.counters["draw_call_pixels"] = callMs / blendMs * pixels;
  state.counters["model_copy_tenths"] = static_cast<double>(model.copyTenths);
  state.counters["model_piece_pixels"] = static_cast<double>(model.piece);
}
BENCHMARK(DrawCostsOnSoftwareGl)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace tavrin
