#include "levels/generator/plan.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <set>

#include "levels/model/dice.h"

namespace tavrin::levels {
namespace {

constexpr int kPacks = 120;
/// A beginner learns fastest, so the difficulty climbs faster over the first packs.
constexpr int kSteepPacks = 30;
constexpr int kSchemePoolLevels = 12;
constexpr int kInfinitePoolLevels = 54;
constexpr int kChallengePoolLevels = 24;

/// Ten packs to a wave: Bonus, Normal, Hard and Very hard. The last wave repeats.
constexpr std::array<std::string_view, 6> kWaves{"NNNNNNHNNH", "BNNNHNNNNV", "BNNNHNNNNV",
                                                 "BNNNHNNNNV", "BNNNHNNNNV", "BNNHNNHNNV"};
/// The packs from which a level may have one, two, three and four ribbons.
constexpr std::array kRibbonsFrom{0, 0, 5, 13};
/// From here on every third pack draws its levels from a pool.
constexpr int kFirstSchemePack = 44;

constexpr std::array<DifficultyWindow, 3> kInfiniteWindows{{{10, 18}, {19, 29}, {30, 45}}};
constexpr std::array kChallengeTargets{5, 10, 18, 28, 40, 55};

PackDifficulty DifficultyOf(int pack) {
  const char letter = kWaves[std::min<std::size_t>(pack / 10, kWaves.size() - 1)][pack % 10];
  return static_cast<PackDifficulty>(std::string_view("BNHV").find(letter));
}

/// The difficulty of a pack's middle level, in hundredths. It climbs steadily, and each run of normal packs begins
/// below the trend and ends above it.
int TargetOf(int pack) {
  const int trend = 300 + 32 * std::min(pack, kSteepPacks) + 18 * std::max(0, pack - kSteepPacks);
  int run = 0;
  while (run < std::min(pack, 3) && DifficultyOf(pack - run - 1) == PackDifficulty::Normal) ++run;
  const std::array percents{40, 85 + 12 * run, 185, 260};
  return std::max(DifficultyOf(pack) == PackDifficulty::Bonus ? 400 : 0,
                  trend * percents[static_cast<int>(DifficultyOf(pack))] / 100);
}

DifficultyWindow WindowAround(int target, int percent) {
  const int margin = std::max(1, target * percent / 100);
  return {std::max(1, target - margin), target + margin};
}

/// The areas of the boards on which a difficulty is neither cramped nor thin.
std::pair<int, int> AreasFor(int difficulty) {
  constexpr std::array<std::array<int, 3>, 6> kRows{
      {{3, 12, 18}, {5, 15, 21}, {8, 16, 25}, {14, 20, 30}, {28, 21, 35}, {45, 24, 35}}};
  for (auto [hardest, least, most] : kRows) {
    if (difficulty <= hardest) return {least, most};
  }
  return {28, 35};
}

bool NeedsTwoRibbons(Mechanic mechanic) {
  return MechanicSet{Mechanic::ColoredBlocks, Mechanic::ColoredWalls, Mechanic::Plates}.Has(mechanic);
}

/// What the levels of a shelf have in common.
struct Theme {
  /// The mechanics met so far, the passengers and the holes aside.
  std::vector<Mechanic> known;
  bool holes = true;
  /// On every level that can take it.
  std::optional<Mechanic> featured;
  /// The most mechanics that join the featured one.
  int extras = 0;
  /// The numbers of ribbons to choose from; one that is listed twice comes twice as often.
  std::vector<int> ribbons;
  int maxSolutions = 1;
  /// Big boards although the levels are easy.
  bool roomy = false;
};

class Planner final {
 public:
  explicit Planner(const FirstAppearances& firstAppearances) : firstAppearances(firstAppearances) {}

  std::vector<Shelf> Run() {
    for (int pack = 0; pack < kPacks; ++pack) PlanPack(pack);
    for (DifficultyWindow window : kInfiniteWindows) {
      for (int ribbons = 1; ribbons <= kMaxRibbons; ++ribbons) PlanInfinitePool(window, ribbons);
    }
    for (TimedChallengeMode mode : {TimedChallengeMode::Daily, TimedChallengeMode::Weekly}) {
      for (int step = 0; step < std::ssize(kChallengeTargets); ++step) PlanChallengePool(mode, step);
    }
    return std::move(shelves);
  }

 private:
  Theme ThemeAt(int pack) const {
    Theme theme{.holes = firstAppearances.at(Mechanic::Holes).packIndex <= pack, .extras = pack < 45 ? 1 : 2};
    for (const auto& [mechanic, place] : firstAppearances) {
      if (place.packIndex > pack || mechanic == Mechanic::Passengers || mechanic == Mechanic::Holes) continue;
      theme.known.push_back(mechanic);
    }
    for (int ribbons : {1, 2, 2, 2, 3, 3, 3, 4}) {
      if (pack >= kRibbonsFrom[ribbons - 1]) theme.ribbons.push_back(ribbons);
    }
    return theme;
  }

  /// A new mechanic has its first pack to itself and leads the next. Other packs take turns with the known ones.
  void Feature(Theme& theme, int pack) {
    for (const auto& [mechanic, place] : firstAppearances) {
      if (mechanic == Mechanic::Passengers || (pack != place.packIndex && pack != place.packIndex + 1)) continue;
      theme.featured = mechanic;
      if (pack == place.packIndex) theme.extras = 0;
    }
    if (!theme.featured && theme.known.size() > 1) {
      theme.featured = std::ranges::min(theme.known, {}, [&](Mechanic mechanic) { return lastFeatured[mechanic]; });
    }
    if (theme.featured) lastFeatured[*theme.featured] = pack;
  }

  void PlanPack(int pack) {
    const PackDifficulty difficulty = DifficultyOf(pack);
    const bool scheme = pack >= kFirstSchemePack && (pack - kFirstSchemePack) % 3 == 0;
    Shelf shelf{.kind = scheme ? Shelf::Kind::SchemePack : Shelf::Kind::Pack,
                .name = fmt::format("{:03}", pack),
                .packDifficulty = difficulty};
    Dice dice("pack " + shelf.name);
    Theme theme = ThemeAt(pack);
    Feature(theme, pack);
    theme.roomy = difficulty == PackDifficulty::Bonus;
    if (difficulty < PackDifficulty::Hard) theme.maxSolutions = theme.roomy || pack < 10 ? 4 : 2;
    // Running out of time costs the whole pack, so the hardest are the shortest.
    const std::array counts{dice.Between(4, 5), pack < 4 ? 3 : dice.Between(4, pack < 20 ? 4 : 5), dice.Between(3, 4),
                            3};
    const int count = pack == 0 ? 5 : counts[static_cast<int>(difficulty)];

    if (scheme) {
      shelf.picks = count;
      theme.ribbons = {PickRibbons(theme, kMaxRibbons, dice)};
      const DifficultyWindow window = Unused(WindowAround((TargetOf(pack) + 50) / 100, 30), theme.ribbons[0]);
      for (int level = 0; level < kSchemePoolLevels; ++level) AddRecipe(shelf, theme, window);
    } else {
      for (int level = 0; level < count; ++level) {
        const int percent = 70 + 60 * level / (count - 1);
        AddRecipe(shelf, theme, WindowAround((TargetOf(pack) * percent + 5000) / 10000, 12));
      }
    }
    shelves.push_back(std::move(shelf));
  }

  void PlanInfinitePool(DifficultyWindow window, int ribbons) {
    Shelf shelf{Shelf::Kind::InfinitePool,
                fmt::format("difficulty_{}_{}_ribbons_{}", window.easiest, window.hardest, ribbons)};
    // Any of these may turn up in a hard pack, so each has one solution.
    Theme theme = ThemeAt(kPacks);
    theme.ribbons = {ribbons};
    theme.extras = 3;
    for (int level = 0; level < kInfinitePoolLevels; ++level) AddRecipe(shelf, theme, window);
    shelves.push_back(std::move(shelf));
  }

  void PlanChallengePool(TimedChallengeMode mode, int step) {
    Shelf shelf{.kind = Shelf::Kind::ChallengePool, .mode = mode, .challengeDifficulty = ChallengeDifficulty(step)};
    for (char letter : fmt::format("{}_{}", mode, shelf.challengeDifficulty)) {
      shelf.name += static_cast<char>(std::tolower(letter));
    }
    const int target = kChallengeTargets[step] * (mode == TimedChallengeMode::Weekly ? 6 : 5) / 5;
    for (int level = 0; level < kChallengePoolLevels; ++level)
      AddRecipe(shelf, ThemeAt(kPacks), WindowAround(target, 20));
    shelves.push_back(std::move(shelf));
  }

  /// A scheme pack finds its pool by the window and the number of ribbons, so no two may have the same.
  DifficultyWindow Unused(DifficultyWindow window, int ribbons) {
    while (!schemes.emplace(window, ribbons).second) ++window.hardest;
    return window;
  }

  /// Not the same number three times running, if there is a choice.
  int PickRibbons(const Theme& theme, int most, Dice& dice) const {
    const int least = theme.featured && NeedsTwoRibbons(*theme.featured) ? 2 : 1;
    std::vector<int> choices = theme.ribbons;
    const auto drop = [&](auto unwanted) {
      if (!std::ranges::all_of(choices, unwanted)) std::erase_if(choices, unwanted);
    };
    drop([&](int ribbons) { return ribbons < least || ribbons > most; });
    drop(
        [&](int ribbons) { return recent.size() > 1 && recent[0].ribbons == ribbons && recent[1].ribbons == ribbons; });
    return dice.Pick(choices);
  }

  /// Of the sizes that suit, one that the last few levels did not have.
  BoardSize PickSize(std::pair<int, int> areas, Dice& dice) const {
    std::vector<BoardSize> sizes = AllBoardSizes();
    std::erase_if(sizes, [&](BoardSize size) { return size.Area() < areas.first || size.Area() > areas.second; });
    for (const Recipe& earlier : recent) {
      if (sizes.size() > 2) std::erase(sizes, earlier.size);
    }
    // Long, narrow boards leave few choices: of two draws, the squarer one wins.
    const auto narrowness = [](BoardSize size) { return size.rows - size.columns > 2; };
    return std::ranges::min({dice.Pick(sizes), dice.Pick(sizes)}, {}, narrowness);
  }

  static MechanicSet PickMechanics(const Theme& theme, int ribbons, int area, Dice& dice) {
    MechanicSet mechanics{Mechanic::Passengers};
    if (theme.featured) mechanics.Add(*theme.featured);
    if (theme.holes && theme.extras > 0 && area >= 16 && dice.Percent(35)) mechanics.Add(Mechanic::Holes);
    std::vector<Mechanic> others = theme.known;
    std::erase_if(others,
                  [&](Mechanic other) { return mechanics.Has(other) || (ribbons < 2 && NeedsTwoRibbons(other)); });
    dice.Shuffle(others);
    const int most = std::min({theme.extras, (area - 8) / 8, static_cast<int>(others.size())});
    for (int count = dice.Between(theme.featured ? 0 : std::min(1, most), most); count > 0; --count) {
      mechanics.Add(others[count - 1]);
    }
    // Passengers rule nothing out for a lone ribbon.
    const bool steered = mechanics.Has(Mechanic::Doors) || mechanics.Has(Mechanic::Swivels);
    if (ribbons == 1 && !steered && area > 16 && std::ranges::count(theme.known, Mechanic::Walls)) {
      mechanics.Add(Mechanic::Walls);
    }
    return mechanics;
  }

  void AddRecipe(Shelf& shelf, const Theme& theme, DifficultyWindow window) {
    Recipe recipe{.seed = fmt::format("{}/{}", shelf.name, shelf.recipes.size()),
                  .maxSolutions = theme.maxSolutions,
                  .window = window};
    Dice dice("plan of " + recipe.seed);
    auto areas = theme.roomy ? std::pair{20, 35} : AreasFor((window.easiest + window.hardest) / 2);
    areas.first = std::max(areas.first, std::min(areas.second, kBlocksPerRibbon * theme.ribbons.front()));
    recipe.size = PickSize(areas, dice);
    recipe.ribbons = PickRibbons(theme, recipe.size.Area() / kBlocksPerRibbon, dice);
    recipe.mechanics = PickMechanics(theme, recipe.ribbons, recipe.size.Area(), dice);
    shelf.recipes.push_back(recipe);
    recent.push_front(std::move(recipe));
    if (recent.size() > 4) recent.pop_back();
  }

  /// A ribbon needs about this much of a board to have choices to make.
  static constexpr int kBlocksPerRibbon = 6;

  const FirstAppearances& firstAppearances;
  std::vector<Shelf> shelves;
  /// The last few recipes, the newest first.
  std::deque<Recipe> recent;
  std::map<Mechanic, int> lastFeatured;
  std::set<std::pair<DifficultyWindow, int>> schemes;
};

}  // namespace

std::vector<Shelf> PlanLevels(const FirstAppearances& firstAppearances) { return Planner(firstAppearances).Run(); }

}  // namespace tavrin::levels
