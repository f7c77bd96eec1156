/*
 * Turns a recipe into a level by trial and error: draw an outline, lay tracks, furnish them,
 * measure the effort, and start again unless everything fits. One Dice made from the seed feeds
 * these steps, so an added or moved draw changes the levels that existing seeds give. When the
 * sizes run out, Cook calls itself with one mechanic less, while the window, the ribbons and the
 * solution limit stay as they are.
 */
#include "levels/generator/recipe.h"

#include <algorithm>
#include <stdexcept>

#include "core/grid/grid_size.h"
#include "levels/generator/furnish.h"
#include "levels/generator/layout.h"
#include "levels/generator/outline.h"
#include "levels/model/difficulty.h"

namespace tavrin::levels {
namespace {

// Must not exceed the number of board sizes, or the resize in SizesNearest would add entries that
// are no real boards.
constexpr int kSizesTried = 4;
constexpr int kAttemptsPerSize = 4000;
/// How often one outline is tried before the next. Without this, the outlines that are easiest to fill would win.
constexpr int kAttemptsPerOutline = 20;

std::vector<BoardSize> SizesNearest(BoardSize wanted) {
  std::vector<BoardSize> sizes = AllBoardSizes();
  std::ranges::sort(sizes, {}, [&](BoardSize size) {
    // False sorts before true, so the wanted size leads. The others go by their distance from two
    // cells more than it: for 20 cells, 22 comes before 24, and 24 before 18. The size itself
    // settles ties.
    return std::tuple(size != wanted, std::abs(size.Area() - wanted.Area() - 2), size);
  });
  sizes.resize(kSizesTried);
  return sizes;
}

std::optional<Puzzle> Attempt(const Recipe& recipe, Mask blocks, Dice& dice) {
  const auto some = [&](Mechanic mechanic, int blocksForEach) {
    return recipe.mechanics.Has(mechanic) ? dice.Between(1, std::max(1, CountOf(blocks) / blocksForEach)) : 0;
  };
  // Braces fix the order of the draws: crossings, then dots. For 25 blocks that means one or two
  // crossings and one pair of dots.
  const LayoutOptions options{recipe.ribbons, some(Mechanic::Crossings, 10), some(Mechanic::ConnectedDots, 14)};
  std::optional<Puzzle> puzzle = LayTracks(blocks, options, dice);
  if (puzzle && Furnish(*puzzle, recipe.mechanics, recipe.maxSolutions, dice)) return puzzle;
  return std::nullopt;
}

}  // namespace

std::vector<BoardSize> AllBoardSizes() {
  std::vector<BoardSize> sizes;
  for (const auto& entry : kEnumNames<GridSize>) {
    const Vector2Int size = ToVector2Int(entry.value);
    sizes.push_back({size.x, size.y});
  }
  return sizes;
}

RatedPuzzle Cook(const Recipe& recipe, const std::function<bool(const Puzzle&)>& isNew) {
  Dice dice(recipe.seed);
  for (BoardSize size : SizesNearest(recipe.size)) {
    Mask blocks = 0;
    for (int attempt = 0; attempt < kAttemptsPerSize; ++attempt) {
      if (attempt % kAttemptsPerOutline == 0) blocks = DrawOutline(size, recipe.mechanics.Has(Mechanic::Holes), dice);
      const std::optional<Puzzle> puzzle = Attempt(recipe, blocks, dice);
      if (!puzzle) continue;
      const int difficulty = MeasureEffort(*puzzle).Difficulty();
      // The window is tested first, so `isNew` sees only levels that meet the recipe, and the
      // first one it accepts is returned.
      if (recipe.window.Holds(difficulty) && isNew(*puzzle)) return {*puzzle, difficulty};
    }
  }
  std::vector<Mechanic> spare = recipe.mechanics.List();
  std::erase(spare, Mechanic::Passengers);
  if (spare.empty()) throw std::runtime_error("no level meets the recipe of " + recipe.seed);
  Recipe simpler = recipe;
  // The seed stays, so the next call starts its dice afresh. Losing a mechanic each time is what
  // ends the recursion.
  simpler.mechanics.Remove(dice.Pick(spare));
  return Cook(simpler, isNew);
}

}  // namespace tavrin::levels
