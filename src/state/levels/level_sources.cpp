/*
 * Reads the level sources and packs them into one map of serialised assets, keyed by address.
 * `BuildLevelContent` constructs a `ContentBuilder`, whose constructor adds the campaigns, the
 * infinite pools and the challenges; these take their files from `ReadLevelSources` and store
 * bytes through `Add`. Levels are stored before the database that refers to them, because it is
 * built from the references that `Add` returns. Bad input ends the build with an exception, so no
 * partial content is handed back.
 */
#include "state/levels/level_sources.h"

#include <set>
#include <sstream>

#include "platform/files/whole_file.h"
#include "state/levels/level_databases.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;

/// Far more than a file of levels holds.
constexpr std::int64_t kLargestSource = 64 << 20;

LevelSourceFile ReadFile(const fs::path& path, const std::string& name) {
  std::optional<Bytes> bytes;
  try {
    bytes = ReadWholeFile(path, kLargestSource);
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}.jsonl: cannot be read: {}", name, error.what()));
  }
  // Without bytes the text is empty, the loop below does nothing, and the missing header is
  // reported after it.
  std::istringstream stream(bytes ? std::string(AsText(*bytes)) : std::string());
  std::optional<LevelSourceFile> file;
  std::string line;
  // Blank lines are counted too, so the number in an error is the line that an editor shows.
  for (int number = 1; std::getline(stream, line); ++number) {
    // The "\r" makes an empty line with Windows line endings count as blank.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    const JsonField json = JsonField::Parse(line, fmt::format("{}.jsonl:{}", name, number));
    if (file) {
      // The header is already there, so this line is a level.
      file->levels.push_back(json.As<RatedLevel>());
    } else {
      file = LevelSourceFile{name, json};
    }
  }
  if (!file) throw DataError(name + ".jsonl: is empty or cannot be read");
  return std::move(*file);
}

class ContentBuilder final {
 public:
  explicit ContentBuilder(fs::path root) : root(std::move(root)) {
    AddCampaigns();
    AddInfinite();
    AddChallenges();
  }

  NamedBlocks content;

 private:
  template <class Asset>
  AssetReference<Asset> Add(const std::string& address, const Asset& asset) {
    // A second asset at the same address replaces the first without a word.
    content[address] = BinaryByteSerializer<Asset>().Serializer(asset).value();
    return AssetReference<Asset>(address);
  }

  std::vector<LevelSaveReference> AddLevels(const LevelSourceFile& file) {
    if (file.levels.empty()) file.header.Fail("no levels follow");
    std::vector<LevelSaveReference> references;
    for (const auto& [level, difficulty] : file.levels) {
      // The size before the push is the index: the first level of "infinite/a" goes to
      // "Data/Levels/infinite/a/0".
      references.push_back(
          Add(file.AddressOf(static_cast<int>(references.size())), LevelSave::CreateInstance(level, difficulty)));
    }
    return references;
  }

  SchemedLevelDatabase AddPools(const std::string& folder) {
    SchemedLevelDatabase pools;
    for (const LevelSourceFile& file : ReadLevelSources(root, folder)) {
      file.header.AllowOnly({"scheme", "note"});
      SchemedLevelContainer& pool = pools.schemedLevels.emplace_back();
      pool.scheme = file.header["scheme"].As<LevelScheme>();
      pool.levelReferences = AddLevels(file);
    }
    return pools;
  }

  std::shared_ptr<BaseLevelPack> AddPack(const LevelSourceFile& file) {
    const JsonField& header = file.header;
    // A "scheme" in the header decides the kind of pack: with it the pack carries only the scheme
    // and a level count, without it the levels listed in the file.
    if (!header.Find("scheme")) {
      header.AllowOnly({"difficulty", "note"});
      auto pack = std::make_shared<LevelPack>();
      pack->levelReferences = AddLevels(file);
      return pack;
    }
    header.AllowOnly({"difficulty", "scheme", "levels", "seed", "note"});
    if (!file.levels.empty()) header.Fail("a pack with a scheme has no levels of its own");
    auto pack = std::make_shared<LevelPackScheme>();
    pack->scheme = header["scheme"].As<LevelScheme>();
    // The fallback is the pack's own initial value, so leaving "levels" out keeps the default of
    // the type.
    pack->levels = header.Get("levels", pack->levels);
    if (const auto seed = header.Find("seed")) pack->overrideSeed = seed->As<int>();
    return pack;
  }

  AssetReference<NormalModeLevelDatabase> AddCampaign(const JsonField& folderField) {
    const auto folder = folderField.As<std::string>();
    const std::string address = "Data/Levels/" + folder;
    // Campaigns that name the same folder share one database; it is neither read nor stored again.
    if (content.contains(address)) return AssetReference<NormalModeLevelDatabase>(address);

    NormalModeLevelDatabase database{AddPools(folder + "/pools")};
    std::set<LevelScheme> schemes;
    // The scheme is the pool's key, so within a campaign it must be unique.
    for (const SchemedLevelContainer& pool : database.schemedDatabase.schemedLevels) {
      if (!schemes.insert(pool.scheme).second) folderField.Fail("two pools have the scheme " + pool.scheme.ToString());
    }
    for (const LevelSourceFile& file : ReadLevelSources(root, folder + "/packs")) {
      // `AddPack` lets "difficulty" through in both kinds of header because it is read here.
      database.levelPacks.emplace_back(AddPack(file))->difficultyLabel = file.header["difficulty"].As<PackDifficulty>();
    }
    // Asked only now, when both the pools and the packs are in place.
    if (const auto fault = database.FindFault()) folderField.Fail(*fault);
    return Add(address, database);
  }

  void AddCampaigns() {
    const JsonField index = JsonField::Load(root / "campaigns.json");
    NormalModeLevelDatabaseList list{AddCampaign(index["failsafe"])};
    for (const JsonField& entry : index["campaigns"].Items())
      list.levelDatabase.push_back({AddCampaign(entry["folder"]), entry["id"].As<int>()});
    if (!list.CheckNoDuplicates()) index["campaigns"].Fail("an id is used twice");
    Add(LevelAddresses::kNormalModeList, list);
  }

  void AddInfinite() {
    const SchemedLevelDatabase pools = AddPools("infinite");
    if (pools.schemedLevels.empty()) throw DataError("infinite: there is no pool");
    // The first pool by file name is also given separately, so renaming files can change which one
    // that is. The emptiness test above must come before `front()`.
    Add(LevelAddresses::kInfinite, InfiniteLevelDatabase{pools.schemedLevels.front(), pools});
  }

  void AddChallenges() {
    ChallengeLevelDatabase database;
    for (const LevelSourceFile& file : ReadLevelSources(root, "challenges")) {
      file.header.AllowOnly({"mode", "difficulty", "note"});
      const auto mode = file.header["mode"].As<TimedChallengeMode>();
      if (mode == TimedChallengeMode::None) file.header["mode"].Fail("expected Daily or Weekly");
      auto pool = std::make_shared<SchemedLevelContainer>();
      pool->levelReferences = AddLevels(file);
      // `None` was refused above, so whatever is not Daily here is Weekly.
      auto& entries = mode == TimedChallengeMode::Daily ? database.dailyLevelContainer : database.weeklyLevelContainer;
      entries.push_back({file.header["difficulty"].As<ChallengeDifficulty>(), pool});
    }
    Add(LevelAddresses::kChallenges, database);
  }

  fs::path root;
};

}  // namespace

std::vector<LevelSourceFile> ReadLevelSources(const fs::path& root, std::string_view folder) {
  // A directory is listed in no particular order; the sorted set makes the order of packs and
  // pools the same on every machine.
  std::set<fs::path> paths;
  if (fs::exists(root / folder)) {
    for (const auto& entry : fs::directory_iterator(root / folder)) {
      if (entry.path().extension() == ".jsonl") paths.insert(entry.path());
    }
  }
  std::vector<LevelSourceFile> files;
  for (const fs::path& path : paths)
    files.push_back(ReadFile(path, fmt::format("{}/{}", folder, path.stem().string())));
  return files;
}

NamedBlocks BuildLevelContent(const fs::path& root) { return ContentBuilder(root).content; }

}  // namespace tavrin
