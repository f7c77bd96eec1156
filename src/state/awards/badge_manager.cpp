/*
 * Builds the badges from tuning data and feeds them the player's deeds. Each badge watches one of
 * the run's award settings; the manager listens to game signals and writes the size of each deed
 * into those settings, and the badges add it to their progress. A flag, raised at a pack's start
 * and lowered by a hint or a revival, decides whether the finished pack counts as flawless.
 */
#include "state/awards/badge_manager.h"

#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "state/progress/progress_settings.h"
#include "state/town/game_area_signals.h"

namespace tavrin {
namespace {

std::unique_ptr<BaseBadge> ReadBadge(const JsonField& json) {
  BaseBadge::Config config{json["id"].As<std::string>(), json["icon"].As<std::string>(),
                           json["title"].As<std::string>(), json["description"].As<std::string>()};
  for (const JsonField& target : json["targets"].Items()) config.targets.push_back(target.AtLeast(1));
  // Checked here so that the error points at the JSON field, before the badge's own constructor
  // would throw.
  if (config.targets.empty()) json["targets"].Fail("is empty");

  // A badge keeps a reference to its setting, so this must be the run's own object and not a copy.
  AwardSettings& deeds = Awards();
  const auto watched = json["watches"].As<std::string>();
  if (watched == "minutesSpared") return std::make_unique<FloatDataBadge>(config, deeds.minutesSpared);
  const std::pair<std::string_view, IntGameSetting*> counts[] = {
      {"levelsSolved", &deeds.levelsSolved},         {"passengersCarried", &deeds.passengersCarried},
      {"flawlessPacks", &deeds.flawlessPacks},       {"starsEarned", &deeds.starsEarned},
      {"buildingsRebuilt", &deeds.buildingsRebuilt}, {"hintsUsed", &deeds.hintsUsed}};
  for (const auto& [name, setting] : counts) {
    if (name == watched) return std::make_unique<IntDataBadge>(config, *setting);
  }
  // `Fail` must not return here, since an unknown name leaves no badge to give back.
  json["watches"].Fail("is nothing that a badge can watch");
}

}  // namespace

BadgeDatabase::BadgeDatabase() {
  for (const JsonField& badge : LoadTuning("awards").Items()) badges.push_back(ReadBadge(badge));
}

void BadgeManager::Init() {
  // The badges note their starting values and begin to listen before the manager can write any
  // deed.
  for (const auto& badge : BadgeDatabase::Get().Badges()) badge->Init();

  Signal::Get<LevelCompletedSignal>().AddListener(this, &BadgeManager::LevelCompleted);
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { flawless = true; });
  Signal::Get<LevelPackRevivedSignal>().AddListener(this, [this] { flawless = false; });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, &BadgeManager::PackCompleted);
  Signal::Get<UseHintPowerupSignal>().AddListener(this, [this](int hints) {
    flawless = false;
    Awards().hintsUsed.SetValue(hints);
  });
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, [] { Awards().buildingsRebuilt.SetValue(1); });
  Signal::Get<AddStarSignal>().AddListener(this, [](int stars) { Awards().starsEarned.SetValue(stars); });
}

void BadgeManager::ResetObject() {
  for (const auto& badge : BadgeDatabase::Get().Badges()) badge->ResetObject();
  Signal::RemoveListeners<LevelCompletedSignal, LevelPackStartSignal, LevelPackRevivedSignal, LevelPackCompletedSignal,
                          UseHintPowerupSignal, GameAreaGoalCompletedSignal, AddStarSignal>(this);
}

void BadgeManager::LevelCompleted() {
  // One more level, not a total. The badge adds 1 - 0 = 1 each time, whereas totals of 1, 2 and 3
  // would add up to 6.
  Awards().levelsSolved.SetValue(1);
  if (const auto& level = Progress().levelSave.GetValue())
    Awards().passengersCarried.SetValue(static_cast<int>(level->ColoredDots().size()));
}

void BadgeManager::PackCompleted() {
  if (flawless) Awards().flawlessPacks.SetValue(1);
  // With 300 allowed and 180 used this is 120 / 60 = 2. A pack that ran over gives a negative
  // number, which adds nothing to a badge.
  Awards().minutesSpared.SetValue((Progress().allowedLevelTime.GetValue() - Progress().levelCompletionTime.GetValue()) /
                                  60);
}

}  // namespace tavrin
