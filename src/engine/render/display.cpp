#include "engine/render/display.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/render/atlas_index.h"
#include "engine/render/opaque_quad.h"
#include "engine/render/screen.h"
#include "engine/run/run.h"
#include "engine/text/glyph_cache.h"

namespace tavrin {
namespace {

/// How far down its atlas page, as a share from the top, the batch samples.
float Reach(const Batch& batch) {
  if (batch.texture.kind != TextureId::Kind::AtlasPage) return 1;
  float reach = 0;
  for (const PixelVertex& vertex : batch.vertices) reach = std::max(reach, vertex.uv.y);
  return reach;
}

/// The colour of the screen's first shape, where it is plain, opaque and an upright rectangle over all of the screen:
/// clearing the screen to that colour gives the same pixels as drawing it.
std::optional<Rgba> CoveringColor(std::span<const Batch> batches, Vector2Int screen) {
  if (batches.empty() || batches.front().texture != TextureId() || batches.front().shapes.empty()) return std::nullopt;
  const std::optional<OpaqueQuad> quad = OpaqueQuad::Of(batches.front(), 0);
  if (!quad) return std::nullopt;
  const Rgba color = quad->corners[0]->color;
  const bool oneColor =
      std::ranges::all_of(quad->corners, [&](const PixelVertex* corner) { return corner->color == color; });
  const bool covers = quad->low.x <= 0 && quad->low.y <= 0 && quad->high.x >= static_cast<float>(screen.x) &&
                      quad->high.y >= static_cast<float>(screen.y);
  if (!oneColor || !covers) return std::nullopt;
  return color;
}

}  // namespace

Display::Display(WindowOptions windowOptions) : options(std::move(windowOptions)) {
  if (!options.offscreen) Open();
  FitScreen();
}

Vector2Int Display::WindowSize() const {
  return window ? window->PixelSize() : options.size.value_or(Window::kDefaultSize);
}

void Display::FitScreen() { Screen::SetSize(GetViewport().size); }

void Display::DrawUnshown() {
  Paint();
  window->Finish();
}

void Display::UseSpareTime(double seconds) {
  if (textures) textures->UseSpareTime(seconds);
}

void Display::Show() { window->Present(); }

Bitmap Display::Capture() {
  Paint();
  return window->ReadPixels();
}

Bitmap Display::CaptureAllAgain() {
  if (passes.empty()) return Capture();
  forget = true;
  const int drawCallsBefore = window->DrawCalls();
  PaintScreen(passes.back(), true);
  drawCalls = window->DrawCalls() - drawCallsBefore;
  return window->ReadPixels();
}

Display::DrawnPixels Display::LastDrawnPixels() const {
  DrawnPixels pixels = stillPixels;
  for (const PixelRect& copy : damage.Copies()) pixels.copied += copy.Area();
  pixels.window = damage.DrawnArea();
  return pixels;
}

double Display::CopiedShare() const {
  long long area = 0;
  for (const PixelRect& copy : damage.Copies()) area += copy.Area();
  const Vector2Int size = GetViewport().size;
  return static_cast<double>(area) / (static_cast<double>(size.x) * size.y);
}

void Display::Open() {
  textures.emplace(window.emplace(options));
  // The window opens once.
  options.opening = nullptr;
}

void Display::Paint() {
  if (!window) Open();
  PerRun<GlyphCache>().Trim();
  passes = builder.Build();
  textures->Update();
  for (const FrameBuilder::Pass& pass : passes) {
    for (const Batch& batch : pass.list.Batches()) textures->Want(batch);
  }
  const int drawCallsBefore = window->DrawCalls();

  for (const FrameBuilder::Pass& pass : passes) {
    if (pass.target == TextureId()) {
      PaintScreen(pass);
      continue;
    }
    window->BeginTarget(textures->Target(pass.target, pass.list.TargetSize()), ToRgba(pass.background));
    for (const Batch& batch : pass.list.Batches()) {
      const GpuTexture* texture = textures->Find(batch.texture, Reach(batch));
      // A camera that sees the quad showing its own target leaves that quad out.
      if (batch.texture == TextureId() || (texture && batch.texture != pass.target))
        window->DrawTriangles(texture, batch.vertices, batch.indices);
    }
  }
  drawCalls = window->DrawCalls() - drawCallsBefore;
}

void Display::PaintScreen(const FrameBuilder::Pass& pass, bool fresh) {
  const std::span<const Batch> batches = pass.list.Batches();
  shownTextures.clear();
  versions.clear();
  drawn.clear();
  covers.clear();
  for (const Batch& batch : batches) {
    const GpuTexture* texture = textures->Find(batch.texture, Reach(batch));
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
  stillKept = stillKept && window->PixelSize() == lastWindowSize && viewport.offset == lastViewport.offset &&
              viewport.size == lastViewport.size && background == lastBackground;
  lastWindowSize = window->PixelSize();
  lastViewport = viewport;
  lastBackground = background;
  // Each batch is drawn again in each rectangle where it shows, which costs a draw call, after one that clears them or
  // copies the still shapes in, and one more that clears what lies beside those. The still shapes take their own draw
  // calls first.
  const DrawCosts& costs = window->Costs();
  const int callsBefore = window->DrawCalls();
  // A window of another size takes another still picture, once one has paid for a while again.
  if (still && still->Size() != window->PixelSize()) still.reset();
  // The still shapes' end goes with the shape at it, as shapes come and go before it. An end at the first shape holds
  // none, and those that come before it, as a level's board under the cover that swept over the last, are new: it
  // stays there, and moves on only as they repay it, rather than taking them all into the picture at once, to draw
  // them there and then go back for want of their repaying it.
  damage.Take(batches, versions, viewport.size, kept);
  const auto follow = [this](std::size_t place) { return place == 0 ? 0 : damage.Follow(place); };
  stillEnd = follow(stillEnd);
  stillDrawnEnd = follow(stillDrawnEnd);
  target = follow(target);
  std::size_t copied = fresh ? 0 : StillShapes();
  stillPixels = {};
  if (copied > 0 && !PaintStill(batches, viewport, background)) copied = 0;
  damage.Compare(batches, versions, covers, viewport.size, kept,
                 costs.screenDrawCalls - (copied > 0 ? window->DrawCalls() - callsBefore : 0), {.drawnFrom = copied},
                 costs);
  if (!fresh && window->KeepsPicture() && !stillFailed) MoveStillEnd();

  if (fresh) {
    window->BeginScreen(viewport, background);
    DrawShapes(batches);
    return;
  }
  if (damage.Rects().empty()) return;
  // A first shape over all of the screen is drawn by the clear of a whole picture: the same pixels, for a draw call
  // less.
  const std::optional<Rgba> cover =
      damage.IsWhole() && copied == 0 ? CoveringColor(batches, viewport.size) : std::nullopt;
  if (damage.IsWhole()) {
    window->BeginScreen(viewport, cover.value_or(background));
    if (!damage.Copies().empty()) window->BeginScreen(viewport, *still, damage.Copies());
  } else {
    // Even with nothing to clear, as where solid shapes hide all of the rectangles, this turns the drawing to the
    // screen.
    window->BeginScreen(viewport, background, damage.Clears());
    if (!damage.Copies().empty()) window->BeginScreen(viewport, *still, damage.Copies());
  }
  DrawRects(damage, batches, cover.has_value());
}

bool Display::PaintStill(std::span<const Batch> batches, const Viewport& viewport, Rgba background) {
  // Fewer than the screen's, which come after these.
  const DrawCosts& costs = window->Costs();
  const int mostDrawCalls = costs.stillDrawCalls;
  const bool kept = std::exchange(stillKept, true);
  // A few shapes added after those the picture holds are drawn over it as they are, once it is up to date, rather
  // than with all that lies under them again. Many are drawn again with the rest, leaving out what they hide of each
  // other.
  const bool adding = kept && stillEnd > stillDrawnEnd &&
                      damage.AreaBetween(stillDrawnEnd, stillEnd) <=
                          static_cast<long long>(costs.mostMovedShare * viewport.size.x * viewport.size.y);
  const int callsBefore = window->DrawCalls();
  // The screen's comparison has taken this frame's shapes already.
  stillDamage.Compare(batches, versions, covers, viewport.size, kept, mostDrawCalls,
                      {.end = adding ? stillDrawnEnd : stillEnd, .priced = false, .shapesOf = &damage}, costs);
  if (kept && Replaced(viewport.size)) {
    // Not drawn: the end goes back to the first shape, and grows again from there as the new shapes repay it.
    stillEnd = 0;
    stillDrawnEnd = 0;
    stillKept = false;
    return false;
  }
  const auto count = [this] {
    stillPixels.still += stillDamage.DrawnArea();
    stillPixels.stillUnderChanges += stillDamage.AreaUnderChanges();
  };
  if (!stillDamage.Rects().empty()) {
    count();
    if (stillDamage.IsWhole()) {
      window->BeginScreen(viewport, background, &*still);
    } else {
      window->BeginScreen(viewport, background, stillDamage.Clears(), &*still);
    }
    DrawRects(stillDamage, batches);
  }
  if (adding) {
    window->BeginScreen(viewport, background, {}, &*still);
    if (AddToStill(batches, mostDrawCalls - (window->DrawCalls() - callsBefore))) {
      stillPixels.still += damage.AreaBetween(stillDrawnEnd, stillEnd);
      stillDamage.Adopt(batches, versions, stillEnd, &damage);
    } else {
      // Too scattered over the batches: the picture is drawn again with them.
      stillDamage.Compare(batches, versions, covers, viewport.size, false, mostDrawCalls,
                          {.end = stillEnd, .priced = false, .shapesOf = &damage}, costs);
      count();
      window->BeginScreen(viewport, background, &*still);
      DrawRects(stillDamage, batches);
    }
  }
  stillDrawnEnd = stillEnd;
  return true;
}

bool Display::Replaced(Vector2Int size) const {
  // Of the pixels under the end that the picture was last drawn to, the share that unchanged shapes cover below which
  // they are taken for a new screen. Where an animation plays on a still screen, as in the town, far more are
  // unchanged: nine tenths and over. The shapes that the end moved on over since are new to the picture, not to the
  // screen, as a dimmer that has stood still for a while.
  constexpr double kLeastUnchanged = 0.25;
  // The cheaper tests first, as they are made in every frame that copies the picture in.
  if (stillDamage.Rects().empty() || stillDamage.UnchangedShare(stillDrawnEnd) >= kLeastUnchanged) return false;
  const auto most = static_cast<long long>(window->Costs().mostMovedShare * size.x * size.y);
  return stillDamage.DrawnArea() > most;
}

bool Display::AddToStill(std::span<const Batch> batches, int drawCalls) {
  // The added shapes are those from `stillDrawnEnd` up to `stillEnd` in the order of drawing, which runs through the
  // batches in turn; each batch that has some takes one draw call.
  struct Run {
    std::size_t batch;
    int firstIndex;
    int endIndex;
  };
  std::array<Run, 8> runs{};
  std::size_t runCount = 0;
  std::size_t first = 0;
  for (std::size_t b = 0; b < batches.size() && first < stillEnd; ++b) {
    const Batch& batch = batches[b];
    const std::size_t end = first + batch.shapes.size();
    const std::size_t from = std::max(first, stillDrawnEnd);
    const std::size_t to = std::min(end, stillEnd);
    if (from < to && drawn[b]) {
      if (runCount == runs.size() || std::cmp_greater_equal(runCount, drawCalls)) return false;
      runs[runCount++] = {b, batch.StartOf(from - first).index, batch.StartOf(to - first).index};
    }
    first = end;
  }
  for (std::size_t r = 0; r < runCount; ++r) {
    const Run& run = runs[r];
    const Batch& batch = batches[run.batch];
    window->DrawTriangles(shownTextures[run.batch], batch.vertices,
                          std::span(batch.indices).subspan(run.firstIndex, run.endIndex - run.firstIndex));
  }
  return true;
}

void Display::DrawRects(const Damage& rects, std::span<const Batch> batches, bool clearedFirst) {
  for (std::size_t r = 0; r < rects.Rects().size(); ++r) {
    window->ClipTo(rects.Rects()[r]);
    for (std::size_t b = 0; b < batches.size(); ++b) {
      std::span<const int> indices = rects.InRect(r, b);
      // The first shape's triangles come first where it shows, and only they use its corners.
      if (clearedFirst && b == 0 && !indices.empty()) {
        const ShapeStart end = batches[0].EndOf(0);
        const bool alone = batches[0].shapes.size() == 1;
        const std::size_t count = alone ? indices.size() : static_cast<std::size_t>(end.index);
        if (indices.front() < end.vertex) indices = indices.subspan(std::min(indices.size(), count));
      }
      if (drawn[b] && !indices.empty()) window->DrawTriangles(shownTextures[b], batches[b].vertices, indices);
    }
  }
}

void Display::DrawShapes(std::span<const Batch> batches) {
  for (std::size_t b = 0; b < batches.size(); ++b) {
    if (drawn[b]) window->DrawTriangles(shownTextures[b], batches[b].vertices, batches[b].indices);
  }
}

void Display::MoveStillEnd() {
  // An end that turns back soon after it moved, as the savings reckoned for each place change, may be swinging to and
  // fro, paying for a large move every few frames: such a move must repay in half as many frames, and so must the
  // moves after it, until the end has stood for a while.
  constexpr double kFewestFramesToRepay = 4;
  constexpr double kRepayRegainedPerFrame = 1.0 / 16;
  ++framesSinceMove;
  framesToRepay = std::min(kFramesToRepay, framesToRepay + kRepayRegainedPerFrame);
  const Damage::Split& split = damage.BestSplit();
  const std::size_t current = StillShapes();
  if (split.best == current) return;
  const bool forward = split.best > current;
  // Steps on toward the place that the end is already making for are no turn.
  const bool turning = split.best != target && forward != lastMoveForward && framesSinceMove < kFramesToRepay;
  const double repay = turning ? std::max(kFewestFramesToRepay, framesToRepay / 2) : framesToRepay;
  if ((split.bestSaving - split.currentSaving) * repay <= split.moveCost) return;
  if (split.best != target) {
    framesToRepay = repay;
    lastMoveForward = forward;
    target = split.best;
  }
  framesSinceMove = 0;
  const Vector2Int size = GetViewport().size;
  const auto most = static_cast<long long>(window->Costs().mostMovedShare * size.x * size.y);
  // Shapes that join the picture can be drawn over it a few at a time, but where shapes leave it, all under them is
  // drawn again at once.
  stillEnd = split.moveCost <= most ? split.best : damage.Toward(current, split.best, most);
  if (!still && stillEnd > 0) {
    stillKept = false;
    stillDrawnEnd = 0;
    try {
      still.emplace(*window, window->PixelSize(), GpuTexture::Use::Copy);
    } catch (const std::exception&) {
      // Without it, all is drawn on the window as before.
      stillFailed = true;
    }
  }
}

}  // namespace tavrin
