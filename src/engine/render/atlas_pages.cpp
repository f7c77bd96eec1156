#include "engine/render/atlas_pages.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <stdexcept>

#include "engine/render/atlas_index.h"
#include "engine/render/screen.h"
#include "engine/run/console.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// The screen on which an art pixel is one pixel.
constexpr Vector2 kReferenceScreen{1080, 1920};

}  // namespace

int ArtPercentFor(Vector2Int screenSize) {
  // Stretching by this much does not show.
  constexpr float kTolerance = 1.1f;
  const Vector2 scale = Vector2(screenSize) / kReferenceScreen;
  const float wanted = 100 * std::min(scale.x, scale.y) / kTolerance;
  return wanted <= 50 ? 50 : wanted <= 100 ? 100 : 150;
}

int RowsToHold(int rows, int needed) {
  int held = rows;
  while (held % 2 == 0 && held / 2 >= needed) held /= 2;
  return held;
}

void AtlasPages::Update() {
  const double now = Time::RealNow();
  const int oldPercent = std::exchange(percent, ArtPercentFor(Screen::Size()));
  if (percent != oldPercent) {
    preloader.Cancel();
    pages.clear();
  }
  std::erase_if(pages, [&](const auto& pair) { return now - pair.second.lastUse > kSecondsToKeepUnused; });
  for (PageBands::Set& bands : wanted) bands.reset();
  if (!std::exchange(hadSpareTime, false)) StepAside(now);
}

void AtlasPages::UseSpareTime(double seconds) {
  // A window that is always busy still gets its pages, at a piece every few frames.
  constexpr int kMostFramesWithout = 6;
  // A piece is begun only if one as long as the last of its kind still ends in time, with this to spare.
  constexpr double kMargin = 1.5;
  hadSpareTime = true;
  // The run's clock stands still within a frame: the pieces are timed by the system's.
  const auto elapsed = [from = std::chrono::steady_clock::now()] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
  };
  const double now = Time::RealNow();
  // The frames are counted from when a piece waits, not from the last that was done.
  if (!Waiting(now)) {
    framesWithout = 0;
    return;
  }
  // Beginning a page, or making one anew smaller, takes far longer than going on with the page that is coming in.
  const auto last = [&]() -> double& { return preloader.Busy() ? lastPiece : lastStart; };
  bool forced = ++framesWithout > kMostFramesWithout;
  for (double begun = 0; forced || begun + last() * kMargin < seconds; begun = elapsed()) {
    double& kind = last();
    if (!StepAside(now, AtlasPreloader::kSparePiecePixels)) break;
    kind = elapsed() - begun;
    framesWithout = 0;
    forced = false;
  }
}

bool AtlasPages::StepAside(double now, int piecePixels) {
  if (std::optional<AtlasPreloader::Arrival> arrival =
          preloader.Step(percent, [&](int page) { return pages.contains(page); }, piecePixels)) {
    Page& page = pages[arrival->page];
    page.lastUse = now;
    page.failed = !arrival->texture;
    page.texture = std::move(arrival->texture);
    page.bands.WrittenWhole(now);
    return true;
  }
  const bool shrank = ShrinkOne(now);
  return shrank || preloader.Busy();
}

void AtlasPages::Want(const Batch& batch) {
  if (wanted.empty()) wanted.resize(AtlasIndex::Get().Pages().size());
  wanted.at(batch.texture.index) |= PageBands::SampledBy(batch, RowsOf(batch.texture.index));
}

const GpuTexture* AtlasPages::Find(int index, float reach) {
  const double now = Time::RealNow();
  const int rows = RowsOf(index);
  // Smooth sampling reads the row under the lowest coordinate too.
  const int needed = std::min(rows, static_cast<int>(std::ceil(reach * static_cast<float>(rows))) + 1);
  const PageBands::Set bands =
      index < std::ssize(wanted) && wanted[index].any() ? wanted[index] : PageBands::DownTo(reach, rows);
  const auto found = pages.find(index);
  const bool fits = found != pages.end() &&
                    (found->second.failed || !found->second.texture || found->second.texture->Size().y >= needed);
  Page& page = fits ? found->second : Load(index, needed, bands);
  page.lastUse = now;
  if (page.texture && !page.failed) {
    page.failed = !Guarded([&] { page.bands.Write(*page.texture, FileOf(index), bands); });
    page.bands.Drawn(bands, now);
  }
  return page.texture ? &*page.texture : nullptr;
}

int AtlasPages::RowsOf(int page) const { return AtlasIndex::Get().Pages().at(page).size.y * percent / 100; }

const std::filesystem::path& AtlasPages::FileOf(int page) const {
  return AtlasIndex::Get().Pages().at(page).files.at(percent);
}

AtlasPages::Page& AtlasPages::Load(int index, int needed, const PageBands::Set& bands) {
  // Wanted before it has come in, it comes at once, and what of it had come in is kept.
  Page& page = pages[index];
  if (std::optional<AtlasPreloader::Arrival> arrival = preloader.Finish(index); arrival && arrival->texture) {
    page.failed = false;
    page.texture = std::move(arrival->texture);
    page.bands.WrittenWhole(Time::RealNow());
    return page;
  }
  // A page that fails keeps its entry, and so is not tried and reported again in every frame. One that fails to grow
  // keeps what it had, for what was drawn with it before in this frame.
  page.failed = !Guarded([&] {
    const Vector2Int size = AtlasIndex::Get().Pages().at(index).size * percent / 100;
    if (!PageBands::Fits(size.y)) throw std::runtime_error(FileOf(index).string() + " is too tall to be held");
    // One that was to be preloaded comes whole, as it would have, for what shows before long. Of another, only what
    // is drawn is written, when it is drawn.
    const bool whole = IsPreloadingPage(index);
    GpuTexture texture(window, {size.x, whole ? size.y : RowsToHold(size.y, needed)});
    texture.TakeCoordinatesOf(size.y);
    PageBands written = page.bands;
    written.WrittenNone();
    if (whole) {
      texture.Load(FileOf(index));
      written.WrittenWhole(Time::RealNow());
    } else {
      written.Write(texture, FileOf(index), bands);
    }
    page.texture = std::move(texture);
    page.bands = written;
  });
  return page;
}

int AtlasPages::RowsToKeep(int index, const Page& page, double now) const {
  if (!page.texture || page.failed) return page.texture ? page.texture->Size().y : 0;
  const int rows = RowsOf(index);
  return std::min(page.texture->Size().y,
                  RowsToHold(rows, std::max(page.bands.RowsDrawnSince(now - kSecondsToKeepUnused, rows), 1)));
}

bool AtlasPages::Waiting(double now) const {
  return preloader.Waiting([&](int page) { return pages.contains(page); }) ||
         std::ranges::any_of(pages, [&](const auto& pair) {
           return pair.second.texture && RowsToKeep(pair.first, pair.second, now) < pair.second.texture->Size().y;
         });
}

bool AtlasPages::ShrinkOne(double now) {
  for (auto& [index, page] : pages) {
    if (!page.texture || page.failed) continue;
    const int rows = RowsOf(index);
    const int drawn = page.bands.RowsDrawnSince(now - kSecondsToKeepUnused, rows);
    const int held = RowsToKeep(index, page, now);
    if (held >= page.texture->Size().y) continue;
    // What is still drawn is written again; the rest comes again when it is drawn.
    PageBands::Set kept;
    for (int band = 0; band * PageBands::kRows < drawn; ++band) kept.set(band);
    kept &= page.bands.Written();
    page.failed = !Guarded([&] {
      GpuTexture texture(window, {page.texture->Size().x, held});
      texture.TakeCoordinatesOf(rows);
      page.bands.WrittenNone();
      page.bands.Write(texture, FileOf(index), kept);
      page.texture = std::move(texture);
    });
    // One page at a time.
    return true;
  }
  return false;
}

}  // namespace tavrin
