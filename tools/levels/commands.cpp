/*
 * Carries out the level tool's commands. Generating plans the shelves, fills them, writes them to
 * the project and reads them back for the chart. Checking, exporting and drawing sheets start from
 * the catalog read from the level folder, while counting takes a single level from a stream and
 * needs no project.
 */
#include "levels/commands.h"

#include <iterator>

#include "levels/files/catalog.h"
#include "levels/files/records.h"
#include "levels/generator/fill.h"
#include "levels/generator/time_limits.h"
#include "levels/model/search.h"
#include "levels/pictures/pictures.h"
#include "levels/proof/check.h"

namespace tavrin::levels {
namespace {

std::vector<PlayedPack> ReadPlayedPacks(const Project& project) {
  const Catalog catalog = ReadCatalog(project.LevelFolder());
  std::vector<PlayedPack> packs;
  for (const ShippedPack& pack : catalog.packs) {
    // The index is the number of packs added so far, which is the pack's position in the catalog.
    PlayedPack played{static_cast<int>(packs.size()), pack.difficulty};
    for (std::size_t index : pack.levels) {
      const RatedLevel& rated = catalog.levels[index].rated;
      played.levels.push_back({ToPuzzle(rated.level), rated.difficulty});
    }
    packs.push_back(std::move(played));
  }
  return packs;
}

}  // namespace

void Generate(const Project& project, int jobs, std::ostream& progress) {
  std::vector<Shelf> shelves = PlanLevels(project.ReadFirstAppearances());
  FillShelves(shelves, project.ReadHandLaid(), jobs, [&](int done, int total) {
    // The carriage return rewrites one line on the terminal. Of the counts up to 25, it shows 10,
    // 20 and 25.
    if (done % 10 == 0 || done == total) progress << fmt::format("\rMade {} of {} levels", done, total) << std::flush;
  });
  progress << '\n';
  project.WriteLevels(shelves);
  // The chart is drawn from the level files, so they must be written first.
  project.WriteChart(DrawDifficultyChart(ReadPlayedPacks(project)));
}

bool Check(const Project& project, int jobs, std::ostream& out) {
  const Catalog catalog = ReadCatalog(project.LevelFolder());
  std::vector<std::string> flaws = CheckCatalog(catalog, project.ReadFirstAppearances(), jobs);
  // Flaws in the time limits join those of the catalog, so either kind makes the check fail.
  std::ranges::move(FindTimeLimitFlaws(project.ReadTimeLimits(), project.ReadShelves()), std::back_inserter(flaws));
  for (const std::string& flaw : flaws) out << flaw << '\n';
  out << fmt::format("{} levels, {} packs: {}\n", catalog.levels.size(), catalog.packs.size(),
                     flaws.empty() ? "all proved" : fmt::format("{} failed", flaws.size()));
  return flaws.empty();
}

void Export(const Project& project, std::ostream& out) {
  const Catalog catalog = ReadCatalog(project.LevelFolder());
  for (const ShippedLevel& level : catalog.levels) {
    // The pack fields start as null so that levels outside the packs have the same keys in the
    // same order.
    nlohmann::ordered_json line{
        {"where", level.where}, {"pack", nullptr}, {"packDifficulty", nullptr}, {"level", level.rated.ToJson()}};
    if (level.place) {
      line["pack"] = level.place->packIndex;
      line["packDifficulty"] = ToString(catalog.packs[level.place->packIndex].difficulty);
    }
    out << line.dump() << '\n';
  }
}

void Count(std::istream& in, std::ostream& out) {
  const std::string text(std::istreambuf_iterator<char>(in), {});
  const Puzzle puzzle = ToPuzzle(JsonField::Parse(text, "the level").As<RatedLevel>().level);
  // Both are bit sets of cells, so a common bit is a cell that is in both.
  if (puzzle.Crossings() & puzzle.Starts()) throw std::runtime_error("a crossing lies on a start cell");
  out << CountSolutions(Rules(puzzle)) << '\n';
}

void Sheet(const Project& project, int firstPack, int lastPack, std::ostream& out) {
  std::vector<PlayedPack> packs = ReadPlayedPacks(project);
  // Both ends are included. The packs keep the indexes they had before this filter.
  std::erase_if(packs, [&](const PlayedPack& pack) { return pack.index < firstPack || pack.index > lastPack; });
  // A first pack above the last one also ends here, as no index can satisfy both.
  if (packs.empty()) throw std::runtime_error(fmt::format("there is no pack from {} to {}", firstPack, lastPack));
  out << DrawContactSheet(packs);
}

}  // namespace tavrin::levels
