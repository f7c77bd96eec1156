#include "engine/render/frame_builder.h"
#include "engine/render/sprite_renderer.h"
#include "engine/run/run.h"
#include "engine/text/glyph_cache.h"
#include "engine/text/text_block.h"
#include "engine/time/tween.h"
#include "support/allocations.h"

namespace tavrin {
namespace {

/// Update, sorting and batching; all on screen, from two atlases, a quarter of them in sorting groups.
void FrameOf2000TweenedSprites(benchmark::State& state) {
  Run run({});
  Object& root = Object::Create("Root");
  root.Add<Camera>({.background = Color::Black()});
  for (int i = 0; i < 2000; ++i) {
    // NOLINTNEXTLINE(bugprone-integer-division): rows of 40 sprites, so the row's number is whole on purpose.
    const Vector2 position(static_cast<float>(i % 40) / 8 - 2.5f, static_cast<float>(i / 40) / 6 - 4);
    const bool isCoin = i % 10 == 0;
    Object& object = AddSprite(root, isCoin ? "ui/icon/coin" : "board/cell/tile",
                               {.position = position, .order = i * 37 % 101, .sortingLayer = isCoin})
                         .GetObject();
    if (i % 4 == 1) object.Add<SortingGroup>(i % 7);
    Tween::Move(object, -position, {1e6f, Ease::InOutSine});
  }

  FrameBuilder builder;
  Run::On(Phase::Draw).AddListener([&] { benchmark::DoNotOptimize(builder.Build()); });
  for (int i = 0; i < 10; ++i) run.Frame(1.0 / 60);
  state.counters["draw calls"] = builder.DrawCallCount();
  const AllocationCounter allocations(state);
  for (auto _ : state) run.Frame(1.0 / 60);
}
BENCHMARK(FrameOf2000TweenedSprites)->Unit(benchmark::kMicrosecond);

/// The texts of a popup on a 1080x1920 screen, laid out and drawn with none of their glyphs cached.
void FirstFrameOfPopupTexts(benchmark::State& state) {
  Run run({});
  DrawList list;
  const TextStyle heading{.font = Font::ExtraBold, .size = 84, .outlineWidth = 7, .shadowOffset = {0, -6}};
  for (auto _ : state) {
    PerRun<GlyphCache>() = {};
    list.Begin({1080, 1920});
    TextBlock("Out of time!", heading).Draw(list, {{100, 1400}, {980, 1550}});
    TextBlock("The passengers are still waiting on the platform. Add 60 seconds, and bring everybody home?", {})
        .Draw(list, {{100, 900}, {980, 1300}});
    TextBlock("Keep playing 900", heading).Draw(list, {{200, 600}, {880, 750}});
  }
}
BENCHMARK(FirstFrameOfPopupTexts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
