/*
 * Settles the layout of the run's canvases and answers what can be touched, clicked or read on the
 * screen. `Raycast` and the three listings first run `Update`, so they measure settled rectangles,
 * and then go through `Shown()`, which sorts the canvases back to front. The constructor hooks the
 * same `Update` to the layout phase and makes the router the input surface. The lists of shown
 * canvases and hits are members that are refilled, so a span over either goes stale with the next
 * call.
 */
#include "engine/canvas/canvas_system.h"

#include <tuple>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/text_label.h"
#include "engine/render/screen.h"
#include "engine/run/run.h"

namespace tavrin {
namespace {

constexpr float kFaintestAlpha = 0.01f;

bool IsHit(const UIRect& rect, const CanvasState& state, Vector2 world) {
  // The clip is tested against the bare point, so a touch margin never reaches past a clip.
  if (!rect.CatchesTouches() || !state.blocksRaycasts || (state.clip && !state.clip->Contains(world))) return false;
  // Flattened, it would take every point for its pivot.
  if (rect.WorldRect().IsEmpty()) return false;
  // A negative padding grows the rectangle: a margin of 10 makes 40 x 40 into 60 x 60. The test is
  // made in local space, so the margin counts in the rectangle's own units and a turned rectangle
  // is hit by its true shape.
  const Rect area = Padding::All(-rect.TouchMargin()).Inside(rect.LocalRect());
  return area.Contains(rect.GetObject().InverseTransformPoint(world));
}

/// The part of the screen that it takes; empty if it takes less than a pixel's breadth.
Rect ScreenArea(const Canvas& canvas, const UIRect& rect, const CanvasState& state) {
  const Rect world = state.clip ? state.clip->Intersection(rect.WorldRect()) : rect.WorldRect();
  if (world.IsEmpty()) return {};
  const Rect area = BoundsOf(world, canvas.WorldToScreen()).Intersection({{}, Vector2(Screen::Size())});
  return area.Width() >= 1 && area.Height() >= 1 ? area : Rect();
}

std::optional<Vector2> FindClickPoint(const Button& button, const Rect& area) {
  // The middle first; further out in case something covers that.
  static constexpr std::array kShares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f};
  for (const float y : kShares) {
    for (const float x : kShares) {
      // Snaps to the middle of a pixel: a share of 0.5 between 100 and 150 gives 125, then 125.5.
      const Vector2 point = glm::floor(area.min + area.Size() * Vector2(x, y)) + 0.5f;
      if (PointerRouter::ClickTargetAt(point) == &button.GetObject()) return point;
    }
  }
  return std::nullopt;
}

/// A stacked camera draws right after its base.
std::pair<int, std::ptrdiff_t> TurnOf(Camera& camera) {
  for (const Camera* base : PerRun<Roster<Camera>>().Members()) {
    const auto& stack = base->Stack();
    const auto place = std::ranges::find(stack, Handle<Camera>(camera));
    // With a base of depth 5 and two stacked cameras the turns are (5, 0), (5, 1) and (5, 2). A
    // stacked camera's own depth counts only if no active base holds it.
    if (base->IsActiveAndEnabled() && place != stack.end()) return {base->Depth(), place - stack.begin() + 1};
  }
  return {camera.Depth(), 0};
}

}  // namespace

CanvasSystem::CanvasSystem() {
  Run::On(Phase::Layout).AddListener(this, &CanvasSystem::Update);
  Input::SetSurface(&router);
}

void CanvasSystem::ForceUpdate() { PerRun<CanvasSystem>().Update(); }

std::span<Object* const> CanvasSystem::Raycast(Vector2 screenPoint) {
  CanvasSystem& system = PerRun<CanvasSystem>();
  system.Update();
  system.hits.clear();
  for (const Canvas* canvas : system.Shown()) {
    const Vector2 world = canvas->WorldToScreen().Inverse().Point(screenPoint);
    canvas->ForEachRect([&](const UIRect& rect, const CanvasState& state) {
      if (IsHit(rect, state, world)) system.hits.push_back(&rect.GetObject());
    });
  }
  // The walk goes back to front, while callers expect the topmost first.
  std::ranges::reverse(system.hits);
  return system.hits;
}

void CanvasSystem::Select(Object* object) { PerRun<CanvasSystem>().router.Select(object); }

std::vector<CanvasSystem::Clickable> CanvasSystem::ClickableButtons() {
  ForceUpdate();
  // Collected before any probing, so that no click test runs inside the walk over `Shown()`, whose
  // span ends with the next call.
  std::vector<std::pair<Button*, Rect>> candidates;
  for (const Canvas* canvas : PerRun<CanvasSystem>().Shown()) {
    canvas->ForEachRect([&](const UIRect& rect, const CanvasState& state) {
      Button* button = rect.GetObject().Find<Button>();
      if (!button || !button->IsEnabled() || !button->IsInteractable() || !state.interactable) return;
      if (const Rect area = ScreenArea(*canvas, rect, state); !area.IsEmpty()) candidates.emplace_back(button, area);
    });
  }

  std::vector<Clickable> clickable;
  for (const auto& [button, area] : candidates) {
    if (const auto point = FindClickPoint(*button, area)) clickable.push_back({button, *point});
  }
  return clickable;
}

std::vector<std::string> CanvasSystem::VisibleTexts() {
  ForceUpdate();
  std::vector<std::string> texts;
  for (const Canvas* canvas : PerRun<CanvasSystem>().Shown()) {
    canvas->ForEachRect([&](const UIRect& rect, const CanvasState& state) {
      const auto* label = dynamic_cast<const TextLabel*>(rect.GetGraphic());
      if (!label || !label->IsEnabled() || label->Text().empty()) return;
      // The group's alpha and the label's own multiply: 0.1 times 0.05 is 0.005, too faint to
      // count as visible.
      if (state.alpha * label->GetColor().a < kFaintestAlpha || ScreenArea(*canvas, rect, state).IsEmpty()) return;
      texts.push_back(label->Text());
    });
  }
  return texts;
}

std::vector<const Canvas*> CanvasSystem::ShownCanvases() {
  ForceUpdate();
  const std::span<Canvas* const> shown = PerRun<CanvasSystem>().Shown();
  // Copied out, since the span's storage is refilled by the next `Shown()`.
  return {shown.begin(), shown.end()};
}

void CanvasSystem::Add(Canvas& canvas) { canvases.Add(canvas); }

void CanvasSystem::QueueLayout(UIRect& rect) { unsettled.emplace_back(rect); }

void CanvasSystem::Update() {
  for (Canvas* canvas : canvases.Members()) canvas->FitToCamera();
  // Newest first: a change queues the layouts above it after its own, and each of those settles the ones below.
  while (!unsettled.empty()) {
    const Handle<UIRect> rect = unsettled.back();
    // Popped before the layout runs, because that may queue more and so move the vector's storage.
    unsettled.pop_back();
    // `QueueLayout` does not look for duplicates, and a rectangle may be gone by now; the handle
    // and the flag sort out both.
    if (rect && rect->needsLayout) rect->LayOut();
  }
}

std::span<Canvas* const> CanvasSystem::Shown() {
  const auto rank = [](const Canvas* canvas) {
    // Dereferences the camera, so only canvases that passed the check for one in the loop below
    // may be ranked.
    return std::tuple(TurnOf(*canvas->GetCamera()), canvas->SortingLayer(), canvas->SortingOrder());
  };
  shown.clear();
  for (Canvas* canvas : canvases.Members()) {
    const Camera* camera = canvas->IsActiveAndEnabled() ? canvas->GetCamera() : nullptr;
    if (!camera || !camera->IsActiveAndEnabled() || camera->TargetTexture()) continue;
    // Inserting at the upper bound keeps the list sorted as it grows and leaves canvases of equal
    // rank in roster order.
    shown.insert(std::ranges::upper_bound(shown, rank(canvas), {}, rank), canvas);
  }
  return shown;
}

}  // namespace tavrin
