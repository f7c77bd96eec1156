/*
 * Proves a catalog of levels and returns a line for each flaw. CheckCatalog hands the levels out
 * to workers, where each goes through its proofs until one fails: the puzzle by itself, then play
 * on the game's board, then traps. What depends on several levels at once, such as repeats and the
 * places where mechanics first appear, is left to FindCampaignFlaws, whose lines come first in the
 * result.
 */
#include "levels/proof/check.h"

#include "levels/files/records.h"
#include "levels/model/canon.h"
#include "levels/model/difficulty.h"
#include "levels/model/search.h"
#include "levels/proof/game_board.h"
#include "levels/proof/game_exit_check.h"
#include "levels/proof/workers.h"

namespace tavrin::levels {
namespace {

constexpr int kLargestLessonBoard = 16;
constexpr int kPacksBetweenLessons = 3;
/// By here the player has met every mechanic; the packs after it mix them.
constexpr int kLastLessonPack = 45;

// A level without a place is never a lesson; in pack 0 every placed level is one.
bool IsLesson(const ShippedLevel& level, const FirstAppearances& firstAppearances) {
  const auto isHere = [&](const auto& entry) { return entry.second == level.place; };
  return level.place && (level.place->packIndex == 0 || std::ranges::any_of(firstAppearances, isHere));
}

Flaw FindEntranceFlaw(Mechanic mechanic, Place met, const Puzzle& puzzle, const FirstAppearances& firstAppearances) {
  const Place lesson = firstAppearances.at(mechanic);
  if (met != lesson) return fmt::format("their lesson is at pack {}, level {}", lesson.packIndex, lesson.levelIndex);
  if (met.packIndex > kLastLessonPack) return fmt::format("that is after pack {}", kLastLessonPack);
  if (puzzle.Mechanics() != MechanicSet{mechanic}) return "not alone";
  if (CountOf(puzzle.blocks) > kLargestLessonBoard) return "on too large a board";
  for (const auto& [other, place] : firstAppearances) {
    // Looks only at lessons up to this one, so the later of two reports that they are too close.
    // Packs 4 and 6 are 2 apart and fail; 4 and 7 pass.
    if (other != mechanic && place <= met && met.packIndex - place.packIndex < kPacksBetweenLessons) {
      return fmt::format("too soon after {}", NameOf(other));
    }
  }
  return std::nullopt;
}

/// Nothing for a level that is too large, which its own proof reports.
std::optional<Puzzle> TryPuzzle(const ShippedLevel& level) {
  try {
    return ToPuzzle(level.rated.level);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

Flaw FindPuzzleFlaw(const RatedPuzzle& level, Demands demands) {
  const Puzzle& puzzle = level.puzzle;
  if (Flaw flaw = FindStructuralFlaw(puzzle)) return flaw;
  const Rules rules(puzzle);
  if (rules.Orders(puzzle.StoredSolution()).empty()) return "its stored paths do not clear it in any order";
  // Counted without a limit, because FindIdlePiece compares this number with the count after a
  // piece is taken away.
  const std::int64_t solutions = CountSolutions(rules);
  if (demands.oneSolution && solutions != 1)
    return fmt::format("a hard pack plays it, and it has {} solutions", solutions);
  if (const auto idle = demands.isLesson ? std::nullopt : FindIdlePiece(puzzle, solutions)) {
    const Piece& piece = puzzle.pieces[*idle];
    return fmt::format("{}: the one at {} is idle", NameOf(piece.kind), Describe(piece.cell));
  }
  // The stored number must equal a new measurement, so a change to MeasureEffort that moves a
  // level's result shows up here.
  const int measured = MeasureEffort(puzzle).Difficulty();
  if (measured != level.difficulty)
    return fmt::format("its difficulty measures {}, not {}", measured, level.difficulty);
  return std::nullopt;
}

std::vector<std::string> FindCampaignFlaws(const Catalog& catalog, const FirstAppearances& firstAppearances) {
  std::vector<std::string> flaws;
  std::map<Canon, std::string_view> seen;
  std::map<Mechanic, const ShippedLevel*> firstMet;
  for (const ShippedLevel& level : catalog.levels) {
    const std::optional<Puzzle> puzzle = TryPuzzle(level);
    if (!puzzle) continue;
    // An existing entry stays as it is, so each repeat names the first level of its kind.
    if (const auto [earlier, isNew] = seen.emplace(CanonOf(*puzzle), level.where); !isNew) {
      flaws.push_back(fmt::format("{}: it is {} turned, mirrored or recoloured", level.where, earlier->second));
    }
    // A level without a place can be a repeat, but does not count as the first with a mechanic.
    if (!level.place) continue;
    for (Mechanic mechanic : puzzle->Mechanics().List()) {
      const ShippedLevel*& first = firstMet[mechanic];
      if (!first || level.place < first->place) first = &level;
    }
  }
  for (const auto& [mechanic, lesson] : firstAppearances) {
    // Null when no placed level has the mechanic. Otherwise the level was entered only after its
    // puzzle was made and its place was found, so both can be dereferenced below.
    const ShippedLevel* first = firstMet[mechanic];
    if (!first) {
      flaws.push_back(fmt::format("no pack has {}", NameOf(mechanic)));
    } else if (const Flaw flaw = FindEntranceFlaw(mechanic, *first->place, *TryPuzzle(*first), firstAppearances)) {
      flaws.push_back(fmt::format("{}: {} enter here, but {}", first->where, NameOf(mechanic), *flaw));
    }
  }
  return flaws;
}

std::vector<std::string> CheckCatalog(const Catalog& catalog, const FirstAppearances& firstAppearances, int workers) {
  const auto begin = [&] {
    // Each call of begin makes a GameBoard of its own, and copies of the returned function share
    // it.
    return [&, board = std::make_shared<GameBoard>()](int index) {
      const ShippedLevel& level = catalog.levels[index];
      const Puzzle puzzle = ToPuzzle(level.rated.level);
      // The last braces fill Demands in field order: isLesson, then oneSolution.
      Flaw flaw =
          FindPuzzleFlaw({puzzle, level.rated.difficulty}, {IsLesson(level, firstAppearances), level.inHardPack});
      if (!flaw) flaw = FindPlayFlaw(level.rated.level, *board);
      GameExitCheck exitCheck(level.rated.level);
      if (!flaw) flaw = FindTrap(puzzle, exitCheck);
      // An empty answer means that the level passed.
      return flaw.value_or("");
    };
  };
  const std::vector<std::string> answers = RunInWorkers(static_cast<int>(catalog.levels.size()), workers, begin);
  std::vector<std::string> flaws = FindCampaignFlaws(catalog, firstAppearances);
  for (std::size_t index = 0; index < answers.size(); ++index) {
    if (!answers[index].empty()) flaws.push_back(fmt::format("{}: {}", catalog.levels[index].where, answers[index]));
  }
  return flaws;
}

}  // namespace tavrin::levels
