/*
 * Derives the time limits from the levels themselves and compares written limits with them.
 * SecondsFor estimates one level, SlowestOf takes the worst of a shelf, and TimeLimitsFor gathers
 * these by ten packs and difficulty before Limit adds slack and rounds. A shelf's position in the
 * span serves as its pack index, so the packs must come first and in order.
 */
#include "levels/generator/time_limits.h"

#include <algorithm>

namespace tavrin::levels {
namespace {

constexpr int kPacksPerRange = 10;
constexpr int kGenerousPacks = 20;
constexpr int kStepSeconds = 10;

// Rounds up to a whole step after the percentage has been cut to whole seconds: 93 s at 115% is
// 106, which becomes 110.
int Limit(int seconds, int percent) {
  return (seconds * percent / 100 + kStepSeconds - 1) / kStepSeconds * kStepSeconds;
}

int SlowestOf(const Shelf& shelf) {
  int seconds = 0;
  for (const RatedPuzzle& level : shelf.levels) seconds = std::max(seconds, SecondsFor(level));
  return seconds;
}

}  // namespace

// For 25 blocks and difficulty 18 this is 20 + (75 + 90) / 2 = 102, the half second being dropped.
int SecondsFor(const RatedPuzzle& level) { return 20 + (3 * CountOf(level.puzzle.blocks) + 5 * level.difficulty) / 2; }

LevelPackDifficultyTime TimeLimitsFor(std::span<const Shelf> shelves) {
  std::vector<std::array<int, 4>> ranges;
  int infinite = 0;
  for (std::size_t index = 0; index < shelves.size(); ++index) {
    const Shelf& shelf = shelves[index];
    if (shelf.kind == Shelf::Kind::InfinitePool) infinite = std::max(infinite, SlowestOf(shelf));
    if (!shelf.IsPack()) continue;
    // Grows by a zeroed row whenever a new ten begins, so the last row belongs to this pack: index
    // 23 makes three rows. A pack out of order would shrink the list and lose rows.
    ranges.resize(index / kPacksPerRange + 1);
    // The columns follow the numeric order of PackDifficulty, and so do the four limits built
    // below.
    int& slowest = ranges.back()[static_cast<int>(shelf.packDifficulty)];
    slowest = std::max(slowest, SlowestOf(shelf));
  }

  // Infinite packs of all difficulties draw on the same pools: there it is the clock that makes a pack hard.
  LevelPackDifficultyTime limits{
      {Limit(infinite, 150), Limit(infinite, 125), Limit(infinite, 110), Limit(infinite, 100)}};
  // Ranges count packs from 1, so indices 0 to 9 become 1 to 10.
  int first = 1;
  for (const std::array<int, 4>& slowest : ranges) {
    const auto limit = [&](int difficulty) {
      // Zero means that these ten packs have none of this difficulty. The slowest of the other
      // difficulties stands in, so that the limit does not come out as zero.
      const int seconds = slowest[difficulty] ? slowest[difficulty] : std::ranges::max(slowest);
      return Limit(seconds, first <= kGenerousPacks ? 200 : 115);
    };
    limits.rangedLevelTime.push_back(
        LevelRangeTimeConfig{first, first + kPacksPerRange - 1, {limit(0), limit(1), limit(2), limit(3)}});
    first += kPacksPerRange;
  }
  return limits;
}

std::vector<std::string> FindTimeLimitFlaws(const LevelPackDifficultyTime& written, std::span<const Shelf> shelves) {
  const LevelPackDifficultyTime wanted = TimeLimitsFor(shelves);
  std::vector<std::string> flaws;
  const auto compare = [&](std::string_view what, int has, int wants) {
    if (has != wants)
      flaws.push_back(fmt::format("{}: the time limit is {} s, but its levels call for {} s", what, has, wants));
  };
  for (std::size_t index = 0; index < shelves.size(); ++index) {
    const Shelf& shelf = shelves[index];
    if (!shelf.IsPack()) continue;
    const int packIndex = static_cast<int>(index);
    // Both sides are asked through GetTime, so ranges that are split differently but give the same
    // seconds are no flaw. A wrong range shows up once for each pack in it.
    compare(fmt::format("pack {} ({})", packIndex, ToString(shelf.packDifficulty)),
            written.GetTime(packIndex, shelf.packDifficulty), wanted.GetTime(packIndex, shelf.packDifficulty));
  }
  for (const PackDifficulty difficulty :
       {PackDifficulty::Bonus, PackDifficulty::Normal, PackDifficulty::Hard, PackDifficulty::VeryHard}) {
    compare(fmt::format("infinite packs ({})", ToString(difficulty)), written.defaultLevelTime.GetTime(difficulty),
            wanted.defaultLevelTime.GetTime(difficulty));
  }
  return flaws;
}

}  // namespace tavrin::levels
