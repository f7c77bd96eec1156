#pragma once

#include <string>
#include <vector>

#include "levels/files/catalog.h"
#include "levels/proof/structure.h"

namespace tavrin::levels {

/// What is asked of a level beyond what all must meet.
struct Demands {
  /// A lesson may show a piece that decides nothing.
  bool isLesson = false;
  bool oneSolution = false;
};

/// The proofs of one level that need no game: its structure, its difficulty number, its solutions and its pieces.
Flaw FindPuzzleFlaw(const RatedPuzzle& level, Demands demands);

/// A line for each level that repeats an earlier one, and for each mechanic that does not enter where its lesson is,
/// alone, on a small board, and well after the one before.
std::vector<std::string> FindCampaignFlaws(const Catalog& catalog, const FirstAppearances& firstAppearances);

/// All proofs of all levels. A line for each that fails.
std::vector<std::string> CheckCatalog(const Catalog& catalog, const FirstAppearances& firstAppearances, int workers);

}  // namespace tavrin::levels
