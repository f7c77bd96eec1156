// One libFuzzer program for everything that the game reads from outside. TAVRIN_FUZZ names the target; see
// scripts/soak. A target may refuse its input by throwing or logging. It may not crash, hang or run out of memory.

#include <fmt/format.h>

#include <cstdlib>
#include <map>

#include "app/common/saved_settings.h"
#include "app/loading/content_downloader.h"
#include "gameplay/solver/path_finder.h"
#include "platform/content/content_manifest.h"
#include "platform/files/folders.h"
#include "platform/files/whole_file.h"
#include "platform/store/file_store.h"
#include "services/remote_config/config_values.h"
#include "state/levels/level_json.h"
#include "state/levels/level_save.h"
#include "state/levels/level_structure.h"
#include "state/serialization/compression.h"
#include "support/busiest_board.h"
#include "support/exit_check_comparison.h"
#include "town/leaderboard/leaderboard_data.h"

namespace tavrin {
namespace {

struct Target {
  void (*read)(ByteSpan input);
  /// Valid inputs to start from.
  std::vector<Bytes> (*seeds)();
};

Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

/// On a board small enough for a search of every path, every first path to an exit that can be drawn must be
/// accepted exactly when the level can still be finished. The level tool's rules, which that search follows, are
/// proved against the game's board on levels without a crossing on a start, and keep to those.
void CompareWithEveryPath(const Level& level) {
  constexpr int kMostBlocks = 16;
  constexpr std::size_t kMostRibbons = 3;
  if (level.blocks.size() > kMostBlocks || level.ribbons.size() > kMostRibbons) return;
  levels::Puzzle puzzle;
  try {
    puzzle = levels::ToPuzzle(level);
  } catch (const std::runtime_error&) {
    return;
  }
  if (puzzle.Crossings() & puzzle.Starts()) return;
  levels::ExitCheckComparison comparison(puzzle);
  try {
    comparison.Run(1);
  } catch (const std::exception& error) {
    comparison.faults.emplace_back(error.what());
  }
  if (!comparison.faults.empty()) {
    fmt::print(stderr, "The exit check {}\n", comparison.faults.front());
    std::abort();
  }
}

/// A record that passes the structural check must also be safe to search, and its searches right.
void Judge(ILevelSave& level) {
  if (FindStructuralFault(level)) return;
  CompareWithEveryPath(level);
  try {
    solver::PathFinder finder;
    finder.Init(level);
    const std::vector<Orientation> swivels(level.SwivelWalls().size());
    for (IRibbonSave& ribbon : level.Tavrin()) {
      std::vector<Vector2Int> route = ribbon.Points();
      route.push_back(ribbon.ExitCell());
      finder.Search(ribbon.Color(), route, swivels);
    }
  } catch (const std::exception&) {
    std::abort();
  }
}

/// A board small enough for its exit checks to be compared with a search of every path, with a piece of each kind.
Level SmallBoard() {
  using enum Direction;
  Level level{
      .ribbons = {{{{0, 0}, {0, 1}, {0, 2}, {0, 3}}, RibbonColor::Ribbon1, Down, Up},
                  {{{1, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 3}}, RibbonColor::Ribbon2, Down, Up}}};
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 3; ++x) level.blocks.push_back({{x, y}});
  }
  level.coloredDots = {{{1, 1}, RibbonColor::Ribbon2}};
  level.walls = {{{0, 1}, DirectionFlag::Right}};
  level.coloredWalls = {{{1, 0}, DirectionFlag::Up, RibbonColor::Ribbon1}};
  level.doors = {{{2, 1}, Up}};
  level.swivelWalls = {{{2, 2}, Orientation::Vertical}};
  level.pressurePlates = {{{2, 3}, {0, 3}}};
  return level;
}

/// A run for the targets whose inputs may share one, since making it is most of the work of an input. It lasts until
/// the exit.
void EnsureRun() {
  static const Run* const shared = new Run({});
  (void)shared;
}

/// The save files of the shared run. Before each input they are brought back to what a new run holds, so that no
/// input sees what an earlier one loaded; a reset that misses a saved value aborts.
class FreshSaveFiles {
 public:
  FreshSaveFiles() : files(AllSaveFiles()) {
    for (const auto& file : files) {
      file->Init([] {});
      fresh.push_back(file->GetValue().As<Bytes>());
    }
  }

  std::span<const std::unique_ptr<SaveFile>> Reset() {
    // The rivals are the one value whose start does not set it back: a new run has none.
    LeaderboardData().SetValueSilently(LeadboardData());
    for (std::size_t i = 0; i < files.size(); ++i) {
      files[i]->ResetObject();
      files[i]->Init([] {});
      if (files[i]->GetValue().As<Bytes>() != fresh[i]) std::abort();
    }
    return files;
  }

 private:
  std::vector<std::unique_ptr<SaveFile>> files;
  std::vector<std::optional<Bytes>> fresh;
};

const std::map<std::string_view, Target> kTargets = {
    {"save",
     {[](ByteSpan input) {
        EnsureRun();
        static FreshSaveFiles* const saves = new FreshSaveFiles;
        for (const auto& file : saves->Reset()) {
          Guarded([&] { file->Merge(StoredValue::Of(Bytes(input.begin(), input.end()))); });
          file->GetValue();
        }
      },
      [] {
        const Run run({});
        std::vector<Bytes> payloads;
        for (const auto& file : AllSaveFiles()) payloads.push_back(*file->GetConverter().Convert(file->Data()));
        return payloads;
      }}},
    {"level",
     {[](ByteSpan input) {
        const bool isJson = !input.empty() && input[0] == '{';
        Judge(isJson ? JsonField::Parse(AsText(input), "level").As<RatedLevel>().level
                     : forms::TaggedBinary::Read<Level>({input.begin(), input.end()}));
      },
      [] {
        Level level = BusiestBoard();
        level.walls = {{{0, 0}, DirectionFlag::Up}};
        level.swivelWalls = {{{2, 1}}};
        level.doors = {{{1, 1}}};
        const Level small = SmallBoard();
        return std::vector<Bytes>{
            forms::TaggedBinary::Write(level), BytesOf(RatedLevel{.level = level}.ToJson().dump()),
            forms::TaggedBinary::Write(small), BytesOf(RatedLevel{.level = small}.ToJson().dump())};
      }}},
    {"block",
     {[](ByteSpan input) { UnpackBlocks(CompressionUtility::Decompress(input)); },
      [] {
        return std::vector<Bytes>{CompressionUtility::Compress(PackBlocks({{"one", Bytes(99, 7)}, {"two", {1, 2}}}))};
      }}},
    {"manifest",
     {[](ByteSpan input) { ContentManifest::Parse(AsText(input)); },
      [] { return std::vector<Bytes>{*ReadWholeFile(AssetFolder() / "content" / ContentManifest::kFileName)}; }}},
    {"version",
     {[](ByteSpan input) {
        LoadingScene::VersionVerifier::ParseVersion(
            JsonField::Parse(AsText(input), "version")["minSupportedVersion"].As<std::string>());
      },
      [] { return std::vector<Bytes>{BytesOf(R"({"minSupportedVersion": "1.20.3.4"})")}; }}},
    // The first byte chooses the key.
    {"remote",
     {[](ByteSpan input) {
        EnsureRun();
        static const ConfigValueList values = AllConfigValues();
        BaseConfigValue& value = *values[ByteReader(input).Take(1)[0] % values.size()];
        value.ApplyJson(std::string(AsText(input.subspan(1))));
        value.ToJson();
      },
      [] {
        const Run run({});
        std::vector<Bytes> texts;
        for (const auto& value : AllConfigValues()) texts.push_back(BytesOf(char(texts.size()) + value->ToJson()));
        return texts;
      }}},
};

const Target* target = nullptr;

}  // namespace
}  // namespace tavrin

/// The last argument is the corpus folder, which gets the target's seeds.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  using namespace tavrin;
  const char* name = std::getenv("TAVRIN_FUZZ");
  const auto found = kTargets.find(name ? name : "");
  if (found == kTargets.end()) {
    for (const auto& known : kTargets) fmt::print("{}\n", known.first);
    std::exit(name ? 2 : 0);
  }
  target = &found->second;

  const std::filesystem::path corpus = (*argv)[*argc - 1];
  if (!std::filesystem::is_directory(corpus)) return 0;
  int index = 0;
  for (const Bytes& seed : target->seeds()) WriteWholeFile(corpus / fmt::format("seed-{}", index++), seed);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    tavrin::target->read({data, size});
  } catch (const std::exception&) {
    // Refused, which is allowed.
  }
  return 0;
}
