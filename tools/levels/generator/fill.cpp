/*
 * Gives each recipe of the shelves a level, in three passes. Hand-laid puzzles take their places
 * first, then worker threads cook the open slots independently, and last a single thread goes
 * through the results in order and cooks repeats again. Seen is used only outside the workers and
 * so needs no lock.
 */
#include "levels/generator/fill.h"

#include <fmt/format.h>

#include <atomic>
#include <future>
#include <mutex>
#include <set>

#include "levels/model/canon.h"
#include "levels/model/difficulty.h"

namespace tavrin::levels {
namespace {

/// The puzzles made so far, and their answers: one answer met twice feels like a repeat, whatever stands round it.
class Seen final {
 public:
  bool IsNew(const Puzzle& puzzle) const {
    return !puzzles.contains(CanonOf(puzzle)) && !answers.contains(CanonOfAnswer(puzzle));
  }
  void Add(const Puzzle& puzzle) {
    puzzles.insert(CanonOf(puzzle));
    answers.insert(CanonOfAnswer(puzzle));
  }

 private:
  std::set<Canon> puzzles;
  std::set<Canon> answers;
};

void PlaceHandLaid(std::vector<Shelf>& shelves, Place place, const Puzzle& puzzle) {
  const auto [pack, level] = place;
  // The pack number indexes the shelves directly, so the packs must stand first among them. A pack
  // of 10 levels accepts 0 to 10, where 10 appends; 11 is then possible only after 10.
  if (pack >= std::ssize(shelves) || shelves[pack].kind != Shelf::Kind::Pack ||
      level > std::ssize(shelves[pack].levels)) {
    throw std::runtime_error(fmt::format("pack {} has no place for a hand-laid level {}", pack, level));
  }
  std::vector<RatedPuzzle>& levels = shelves[pack].levels;
  if (level == std::ssize(levels)) levels.emplace_back();
  levels[level] = {puzzle, MeasureEffort(puzzle).Difficulty()};
}

}  // namespace

void FillShelves(std::vector<Shelf>& shelves, const std::map<Place, Puzzle>& handLaid, int threads,
                 const std::function<void(int, int)>& progress) {
  Seen seen;
  for (Shelf& shelf : shelves) shelf.levels.resize(shelf.recipes.size());
  for (const auto& [place, puzzle] : handLaid) {
    PlaceHandLaid(shelves, place, puzzle);
    seen.Add(puzzle);
  }
  // The jobs point into the shelves' vectors, so nothing may resize those from here on.
  std::vector<std::pair<const Recipe*, RatedPuzzle*>> jobs;
  for (Shelf& shelf : shelves) {
    // Counts recipes, not levels: an appended hand-laid level has no recipe. A slot without blocks
    // is one still to fill.
    for (std::size_t index = 0; index < shelf.recipes.size(); ++index) {
      if (!shelf.levels[index].puzzle.blocks) jobs.emplace_back(&shelf.recipes[index], &shelf.levels[index]);
    }
  }

  // The threads know nothing of each other's levels, so their timing cannot matter. Repeats are made again afterwards.
  std::atomic<std::size_t> next = 0;
  std::mutex reporting;
  int done = 0;
  const auto work = [&] {
    for (std::size_t job; (job = next++) < jobs.size();) {
      *jobs[job].second = Cook(*jobs[job].first, [](const Puzzle&) { return true; });
      // Taken only after cooking, so the threads wait for each other just to report.
      const std::scoped_lock lock(reporting);
      progress(++done, static_cast<int>(jobs.size()));
    }
  };
  std::vector<std::future<void>> workers;
  for (int thread = 0; thread < threads; ++thread) workers.push_back(std::async(std::launch::async, work));
  // get passes on an exception from a worker.
  for (std::future<void>& worker : workers) worker.get();

  const auto isNew = [&](const Puzzle& puzzle) { return seen.IsNew(puzzle); };
  // Job order settles who keeps a level: if jobs 4 and 9 match, 4 stays and 9 is cooked again.
  for (auto [recipe, level] : jobs) {
    if (!isNew(level->puzzle)) *level = Cook(*recipe, isNew);
    seen.Add(level->puzzle);
  }
}

}  // namespace tavrin::levels
