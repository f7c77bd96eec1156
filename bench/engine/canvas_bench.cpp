/*
 * Builds a scrolling list under a canvas, then steps it frame by frame: each step queues a pointer
 * move, runs one frame of a sixtieth of a second and builds the picture. The warm-up and the timed
 * loop share the same step, so one drag goes on unbroken through both.
 */
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text_label.h"
#include "engine/input/input.h"
#include "engine/render/frame_builder.h"
#include "engine/run/run.h"
#include "support/allocations.h"

namespace tavrin {
namespace {

/// A frame in which a finger drags a list of a hundred rows, each a button with two pictures and a text.
void DraggedList(benchmark::State& state) {
  tavrin::Run run({.virtualTime = true});
  Object& root = Object::Create("Interface");
  Object& screen = AddCanvas(root, "Canvas", {.camera = &root.Add<Camera>()}).GetObject();
  Object& list = AddScrollView(screen, "List", Placement::Stretch()).Content().GetObject();
  list.Add<ColumnLayout>();
  for (int i = 0; i < 100; ++i) {
    Object& row = AddImage(list, "ui/card", {.size = {900, 140}}).GetObject();
    row.Add<RowLayout>();
    row.Add<Button>();
    AddImage(row, "ui/icon/star");
    AddText(row, "Passenger " + std::to_string(i));
  }

  FrameBuilder builder;
  int frame = 0;
  const auto step = [&] {
    // The finger's y goes from 300 to 399 and then jumps back to 300. The same increment ends the
    // warm-up after 200 steps.
    Input::Queue(PointerEvent{PointerEvent::Action::Move, {270, 300 + frame++ % 100}});
    run.Frame(1.0 / 60);
    benchmark::DoNotOptimize(builder.Build());
  };
  // The press has to be queued before the first move, and no release follows, so the later moves
  // belong to one drag.
  Input::Queue(PointerEvent{PointerEvent::Action::Press, {270, 300}});
  while (frame < 200) step();

  const AllocationCounter allocations(state);
  for (auto _ : state) step();
}
BENCHMARK(DraggedList)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tavrin
