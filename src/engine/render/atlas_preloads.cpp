/*
 * Keeps, for each run, the atlases and single pages asked for in advance, and brings their pages
 * in one at a time. `Step` either loads a piece of the page in `incoming` or begins the next one
 * that the caller does not hold, and `Finish` completes a page that is needed now. Both hand the
 * texture over in an `Arrival`, which is empty if loading failed.
 */
#include "engine/render/atlas_preloads.h"

#include <set>

#include "engine/render/atlas_index.h"
#include "engine/run/console.h"
#include "engine/run/run.h"

namespace tavrin {
namespace {

struct PreloadedAtlases {
  std::set<std::string, std::less<>> names;
  /// Of single pages, by index.
  std::set<int> pages;
};

}  // namespace

// The name is not checked here. One that no page has is dropped when `Step` next rebuilds the
// sets.
void PreloadAtlas(std::string atlas) { PerRun<PreloadedAtlases>().names.insert(std::move(atlas)); }

bool IsPreloading(std::string_view atlas) { return PerRun<PreloadedAtlases>().names.contains(atlas); }

void PreloadPageOf(std::string_view sprite) {
  if (const SpriteInfo* info = AtlasIndex::Get().Find(sprite))
    PerRun<PreloadedAtlases>().pages.insert(info->texture.index);
}

bool IsPreloadingPage(int index) {
  const auto& [names, pages] = PerRun<PreloadedAtlases>();
  return pages.contains(index) || names.contains(AtlasIndex::Get().Pages().at(index).atlas);
}

bool AtlasPreloader::Waiting(const std::function<bool(int page)>& held) const {
  if (incoming) return true;
  const auto& [names, pages] = PerRun<PreloadedAtlases>();
  if (names.empty() && pages.empty()) return false;
  for (int index = 0; index < std::ssize(AtlasIndex::Get().Pages()); ++index) {
    if ((pages.contains(index) || names.contains(AtlasIndex::Get().Pages()[index].atlas)) && !held(index)) return true;
  }
  return false;
}

std::optional<AtlasPreloader::Arrival> AtlasPreloader::Finish(int page) {
  if (!incoming || incoming->page != page) return std::nullopt;
  Arrival arrival{page, std::nullopt};
  const bool loaded = Guarded([&] {
    // `Continue` returns true once the page is complete, so the loop needs no body.
    while (!incoming->load.Continue(incoming->texture, incoming->texture.Size().y)) {
    }
  });
  if (loaded) arrival.texture = std::move(incoming->texture);
  incoming.reset();
  return arrival;
}

// `percent` counts only when a page is begun, so `AtlasPages` cancels the incoming page when the
// scale changes.
std::optional<AtlasPreloader::Arrival> AtlasPreloader::Step(int percent, const std::function<bool(int page)>& held,
                                                            int piecePixels) {
  ++steps;
  if (incoming) {
    // A piece of 65536 pixels is 32 rows of a page 2048 wide. At least one row is loaded, or a
    // page wider than the piece would never get on.
    const int rows = std::max(1, piecePixels / incoming->texture.Size().x);
    // Stays true if `Continue` throws, so a failed page also leaves `incoming`.
    bool done = true;
    // A page that fails arrives empty, and so is not tried and reported again in every frame.
    const bool loaded = Guarded([&] { done = incoming->load.Continue(incoming->texture, rows); });
    if (!done) return std::nullopt;
    Arrival arrival{incoming->page, std::nullopt};
    if (loaded) arrival.texture = std::move(incoming->texture);
    incoming.reset();
    return arrival;
  }

  auto& [names, pages] = PerRun<PreloadedAtlases>();
  if ((names.empty() && pages.empty()) || steps <= 1) return std::nullopt;
  std::set<std::string, std::less<>> waiting;
  std::set<int> waitingPages;
  std::optional<Arrival> failed;
  for (int index = 0; index < std::ssize(AtlasIndex::Get().Pages()); ++index) {
    const AtlasPage& page = AtlasIndex::Get().Pages()[index];
    const bool single = pages.contains(index);
    if (!(single || names.contains(page.atlas)) || held(index)) continue;
    // At most one page is begun, and none after a failure, but the loop runs on to rebuild both
    // sets in full.
    if (!incoming && !failed && !Guarded([&] {
          incoming.emplace(index, GpuTexture(window, page.size * percent / 100), TextureLoad(page.files.at(percent)));
        })) {
      failed = Arrival{index, std::nullopt};
    }
    if (single) waitingPages.insert(index);
    // An atlas stays wanted while at least one of its pages is not held.
    if (names.contains(page.atlas)) waiting.insert(page.atlas);
  }
  // A page that has come in goes like any other once it has long been unused, so that what one screen preloaded is
  // not held through the others. Whoever needs it again preloads it again.
  names = std::move(waiting);
  pages = std::move(waitingPages);
  return failed;
}

}  // namespace tavrin
