/*
 * Asks the game's solution finder whether the last of a series of strokes is accepted. The finder
 * keeps state between calls, and accepted records the strokes it holds, so that Judge can tell
 * whether to go on or to replay.
 */
#include "levels/proof/game_exit_check.h"

#include <algorithm>

#include "levels/files/records.h"

namespace tavrin::levels {

GameExitCheck::GameExitCheck(const Level& level) : level(level), stored(ToPuzzle(level).StoredSolution()) {
  finder.Init(level);
}

std::optional<std::vector<Solution>> GameExitCheck::Judge(std::span<const Stroke> strokes) {
  // The finder cannot take a ribbon back, but a refusal leaves it as it was.
  const auto earlier = strokes.first(strokes.size() - 1);
  // With A and B accepted, judging A, B, C asks only about C; judging A, D starts again, replays A
  // and then asks about D.
  if (!std::ranges::equal(accepted, earlier)) {
    finder.Init(level);
    accepted.clear();
    for (const Stroke& stroke : earlier) {
      if (!Accepts(stroke)) throw std::runtime_error("the exit check now refuses " + Describe(stroke.path));
    }
  }
  if (!Accepts(strokes.back())) return std::nullopt;

  Solution hints = stored;
  // The stored paths stay the hints while the strokes follow them; after that the finder's paths
  // replace them all.
  if (!Follows(stored, strokes)) {
    for (std::size_t ribbon = 0; ribbon < hints.size(); ++ribbon) {
      hints[ribbon].clear();
      std::ranges::transform(finder.Path(level.ribbons[ribbon].color), std::back_inserter(hints[ribbon]), ToCell);
    }
  }
  return std::vector<Solution>{hints};
}

bool GameExitCheck::Accepts(const Stroke& stroke) {
  std::vector<Vector2Int> points;
  std::ranges::transform(stroke.path, std::back_inserter(points), ToPosition);
  std::vector<Orientation> swivels;
  for (ISwivelWall& swivel : level.swivelWalls) {
    const bool vertical = Has(stroke.verticalAfter, ToCell(swivel.gridPosition));
    swivels.push_back(vertical ? Orientation::Vertical : Orientation::Horizontal);
  }
  if (!finder.Search(level.ribbons[stroke.ribbon].color, points, swivels)) return false;
  // Recorded only after success, which keeps accepted in step with the finder.
  accepted.push_back(stroke);
  return true;
}

}  // namespace tavrin::levels
