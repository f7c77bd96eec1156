/*
 * Builds the milestones from the tuning data, tying each to the saved records it counts. The
 * constructor reads each entry, and `ReadChecker` turns its watched names into settings through
 * `Watchable`.
 */
#include "state/milestones/milestone_catalogue.h"

#include "core/data/json_field.h"
#include "state/progress/play_records.h"
#include "state/progress/progress_settings.h"
#include "state/progress/xp_manager.h"

namespace tavrin {
namespace {

/// The records that a milestone can count.
IntGameSetting* Watchable(std::string_view name) {
  // A name that tuning data may watch must be listed here. The checkers keep these pointers, so
  // the settings have to outlive the catalogue.
  const std::pair<std::string_view, IntGameSetting*> records[] = {
      {"missionsFinished", &Progress().packIndex},
      {"hintsUsed", &PlayRecords().totalHintsUsed},
      {"playerLevel", &Experience().playerLevel},
  };
  for (const auto& [known, setting] : records) {
    if (known == name) return setting;
  }
  return nullptr;
}

std::unique_ptr<BaseMilestoneChecker> ReadChecker(const JsonField& watches, int target) {
  std::vector<IntGameSetting*> settings;
  for (const JsonField& name : watches.Items()) {
    IntGameSetting* setting = Watchable(name.As<std::string>());
    if (!setting) name.Fail("is nothing that a milestone can count");
    settings.push_back(setting);
  }
  if (settings.empty()) watches.Fail("is empty");
  // A single record is compared as it is; several are added up, with negative values counted as
  // zero.
  if (settings.size() == 1) return std::make_unique<IntGreaterEqualMilestoneCheck>(*settings.front(), target);
  return std::make_unique<IntSumGreaterEqualMilestoneCheck>(std::move(settings), target);
}

}  // namespace

MilestoneCatalogue::MilestoneCatalogue() : MilestoneCatalogue(LoadTuning("milestones")) {}

MilestoneCatalogue::MilestoneCatalogue(const JsonField& json) {
  for (const JsonField& entry : json.Items()) {
    entry.AllowOnly({"name", "title", "subtitle", "watches", "target", "coins"});
    BaseMilestone::Config config{entry["name"].As<std::string>(), entry["title"].As<std::string>(),
                                 entry["subtitle"].As<std::string>()};
    // Saves know a milestone by its name, so two must not share one.
    for (const auto& known : milestones) {
      if (known->Name() == config.name) entry["name"].Fail("is the name of another milestone");
    }
    // The minimum of 1 matters for the target: with 0 the checker's progress would stay at 0 and
    // the milestone would never finish.
    milestones.push_back(std::make_unique<CoinRewardMilestone>(
        std::move(config), ReadChecker(entry["watches"], entry["target"].AtLeast(1)),
        CoinReward(entry["coins"].AtLeast(1))));
  }
}

}  // namespace tavrin
