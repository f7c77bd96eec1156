/*
 * Turns shelves of levels into text files under the project root and reads them back, along with
 * the hand-laid levels, the places where mechanics first appear and the time limits. WriteLevels
 * renders the shelves through SourcesOf, writes the result, clears out level files that no shelf
 * accounts for and then derives the time limits from the same shelves. ReadShelves goes the other
 * way for packs and infinite pools, joining a scheme pack to its pool by file name. Project holds
 * nothing but the root path, so its methods work straight on the disk.
 */
#include "levels/files/project.h"

#include "levels/files/records.h"
#include "levels/generator/time_limits.h"
#include "levels/model/rules.h"
#include "levels/proof/structure.h"
#include "platform/files/whole_file.h"
#include "state/levels/level_json.h"
#include "state/levels/level_scheme.h"
#include "state/levels/level_sources.h"

namespace tavrin::levels {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kTimeLimitsFile = "assets/tuning/level_times.json";

Place ReadPlace(const JsonField& json) { return {json["packIndex"].AtLeast(0), json["levelIndex"].AtLeast(0)}; }

/// The key of a pool names those of its mechanics that a scheme has a name for.
Json SchemeOf(const Shelf& shelf) {
  constexpr std::array<std::pair<Mechanic, Mechanics>, 5> kNamed{{{Mechanic::Walls, Mechanics::Walls},
                                                                  {Mechanic::ColoredBlocks, Mechanics::ColoredBlocks},
                                                                  {Mechanic::Swivels, Mechanics::Swivel},
                                                                  {Mechanic::Plates, Mechanics::Keys},
                                                                  {Mechanic::ColoredWalls, Mechanics::ColoredWalls}}};
  // An explicit array, since a default Json is null and a shelf that uses none of the named
  // mechanics would then be written with null instead of [].
  Json mechanics = Json::array();
  for (const auto& [mechanic, flag] : kNamed) {
    // The levels decide, not the recipe: a single level with a swivel puts that name into the
    // scheme of the whole shelf.
    const auto uses = [mechanic](const RatedPuzzle& level) { return level.puzzle.Mechanics().Has(mechanic); };
    if (std::ranges::any_of(shelf.levels, uses)) mechanics.push_back(ToString(flag));
  }
  // The first recipe speaks for the whole shelf in window and ribbon count, so there must be at
  // least one. ReadShelves fills in no recipes, so its shelves do not meet this.
  const Recipe& recipe = shelf.recipes.front();
  // The enum starts at 0 for one ribbon, so a recipe with 3 ribbons is cast from 2.
  return {{"difficulty", {recipe.window.easiest, recipe.window.hardest}},
          {"ribbons", ToString(static_cast<RibbonCount>(recipe.ribbons - 1))},
          {"mechanics", mechanics}};
}

/// The text of each source, by its path within the level folder.
std::map<fs::path, std::string> SourcesOf(std::span<const Shelf> shelves) {
  std::map<fs::path, std::string> sources;
  for (const Shelf& shelf : shelves) {
    // Builds one source: the header on the first line, then a line for each level. The text is
    // assigned, not appended, so of two shelves with one name in the same folder only the later
    // would remain.
    const auto add = [&](std::string_view folder, const Json& header, std::span<const RatedPuzzle> levels) {
      std::string& text = sources[fs::path(folder) / (shelf.name + ".jsonl")] = header.dump() + '\n';
      for (const auto& [puzzle, difficulty] : levels)
        text += RatedLevel{ToLevel(puzzle), difficulty}.ToJson().dump() + '\n';
    };
    const std::string label = ToString(shelf.packDifficulty);
    switch (shelf.kind) {
      case Shelf::Kind::Pack:
        add(kPackFolder, {{"difficulty", label}}, shelf.levels);
        break;
      // One shelf gives two files of the same name. The pack file is a header alone, with the
      // picks under "levels", and the levels themselves go to the pool file. ReadShelves needs the
      // shared name to join the two again.
      case Shelf::Kind::SchemePack:
        add(kPackFolder, {{"difficulty", label}, {"scheme", SchemeOf(shelf)}, {"levels", shelf.picks}}, {});
        add(kPoolFolder, {{"scheme", SchemeOf(shelf)}}, shelf.levels);
        break;
      case Shelf::Kind::InfinitePool:
        add(kInfiniteFolder, {{"scheme", SchemeOf(shelf)}}, shelf.levels);
        break;
      case Shelf::Kind::ChallengePool:
        add(kChallengeFolder, {{"mode", ToString(shelf.mode)}, {"difficulty", ToString(shelf.challengeDifficulty)}},
            shelf.levels);
        break;
    }
  }
  return sources;
}

std::string TextOf(const TimeConfig& times) {
  return fmt::format(R"({{"bonusTime": {}, "normalTime": {}, "hardTime": {}, "veryHardTime": {}}})", times.bonusTime,
                     times.normalTime, times.hardTime, times.veryHardTime);
}

std::string TextOf(const LevelPackDifficultyTime& limits) {
  std::string ranges;
  // The separator goes ahead of each range but the first, so no comma trails after the last.
  // Without ranges the brackets enclose a blank line, which is still valid JSON.
  for (const auto& range : limits.rangedLevelTime) {
    ranges +=
        fmt::format(R"({}    {{"minLevelPack": {}, "maxLevelPack": {}, "levelTime": {}}})", ranges.empty() ? "" : ",\n",
                    range->minLevelPack, range->maxLevelPack, TextOf(range->levelTime));
  }
  return fmt::format("{{\n  \"defaultLevelTime\": {},\n  \"rangedLevelTime\": [\n{}\n  ]\n}}\n",
                     TextOf(limits.defaultLevelTime), ranges);
}

}  // namespace

fs::path Project::BuiltFrom() { return TAVRIN_SOURCE_FOLDER; }

FirstAppearances Project::ReadFirstAppearances() const {
  const JsonField file = JsonField::Load(root / "assets/tuning/first_appearances.json");
  FirstAppearances places;
  // The index serves both as the position of the name and as the value of the mechanic, so
  // kMechanicNames must keep the order of the enum.
  for (std::size_t index = 0; index < kMechanicNames.size(); ++index) {
    places[static_cast<Mechanic>(index)] = ReadPlace(file[kMechanicNames[index]]);
  }
  return places;
}

std::map<Place, Puzzle> Project::ReadHandLaid() const {
  std::map<Place, Puzzle> levels;
  for (const JsonField& entry : JsonField::Load(root / "tools/levels/hand_laid.json").Items()) {
    const Puzzle puzzle = ToPuzzle(entry["level"].As<RatedLevel>().level);
    if (const Flaw flaw = FindStructuralFlaw(puzzle)) entry.Fail(*flaw);
    // An empty list means that there is no order in which the stored paths can be drawn to the
    // end.
    if (Rules(puzzle).Orders(puzzle.StoredSolution()).empty()) entry.Fail("the stored paths do not clear the level");
    // emplace leaves an existing entry alone and reports false, which is how a second level for
    // the same pack and index is noticed.
    if (!levels.emplace(ReadPlace(entry), puzzle).second) entry.Fail("another level has this place");
  }
  return levels;
}

void Project::WriteLevels(std::span<const Shelf> shelves) const {
  // The texts are complete before the first file is touched, so an exception while rendering
  // leaves the folder as it was.
  const std::map<fs::path, std::string> sources = SourcesOf(shelves);
  for (const auto& [path, text] : sources) WriteWholeFile(LevelFolder() / path, AsBytes(text));
  // New files are in place before old ones go. The four folders must exist even if no shelf wrote
  // to them, because directory_iterator throws on a missing one.
  for (const fs::path folder : {kPackFolder, kPoolFolder, kInfiniteFolder, kChallengeFolder}) {
    for (const auto& entry : fs::directory_iterator(LevelFolder() / folder)) {
      // The key is rebuilt as folder and file name, just as SourcesOf made it. A pack that was
      // renamed loses its old file here, while files with another extension stay.
      if (entry.path().extension() == ".jsonl" && !sources.contains(folder / entry.path().filename()))
        fs::remove(entry);
    }
  }
  WriteWholeFile(root / kTimeLimitsFile, AsBytes(TextOf(TimeLimitsFor(shelves))));
}

std::vector<Shelf> Project::ReadShelves() const {
  const auto levelsOf = [](const LevelSourceFile& file) {
    std::vector<RatedPuzzle> levels;
    for (const RatedLevel& rated : file.levels) levels.push_back({ToPuzzle(rated.level), rated.difficulty});
    return levels;
  };
  // Read ahead of the packs and keyed by bare file name, since the folder part differs between a
  // pack and its pool.
  std::map<std::string, std::vector<RatedPuzzle>> pools;
  for (const LevelSourceFile& file : ReadLevelSources(LevelFolder(), kPoolFolder))
    pools[fs::path(file.name).filename().string()] = levelsOf(file);

  std::vector<Shelf> shelves;
  for (const LevelSourceFile& file : ReadLevelSources(LevelFolder(), kPackFolder)) {
    const std::string name = fs::path(file.name).filename().string();
    Shelf& shelf = shelves.emplace_back(Shelf{.kind = Shelf::Kind::Pack, .name = name});
    shelf.packDifficulty = file.header["difficulty"].As<PackDifficulty>();
    // The header alone tells the two kinds apart: without a scheme the levels stand in the pack
    // file itself, with one they come from the pool of that name. The picks are not read back.
    if (!file.header.Find("scheme")) {
      shelf.levels = levelsOf(file);
    } else if (const auto pool = pools.find(name); pool != pools.end()) {
      shelf.kind = Shelf::Kind::SchemePack;
      shelf.levels = pool->second;
    } else {
      file.header.Fail("the scheme pack has no pool of its own");
    }
  }
  for (const LevelSourceFile& file : ReadLevelSources(LevelFolder(), kInfiniteFolder))
    shelves.push_back(Shelf{.kind = Shelf::Kind::InfinitePool, .name = file.name, .levels = levelsOf(file)});
  return shelves;
}

LevelPackDifficultyTime Project::ReadTimeLimits() const {
  return JsonField::Load(root / kTimeLimitsFile).As<LevelPackDifficultyTime>();
}

void Project::WriteChart(std::string_view svg) const {
  WriteWholeFile(root / "docs/level_difficulty.svg", AsBytes(svg));
}

}  // namespace tavrin::levels
