/*
 * Decides when Pelko says something in the town, and which line it is. Signals about packs, goals,
 * focus and the splash screen lead to ShowDialog, some at once and some after a delay or in a
 * sequence. ShowDialog checks the screen, the unlock, the tuning and chance, then sends out a text
 * key and shows the popup. Init has to run first, because it counts the lines that ShowDialog can
 * pick from.
 */
#include "town/pelko/pelko_dialog_handler.h"

#include "core/animation/animation_sequencer.h"
#include "core/log/debug_log.h"
#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/run/random.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "state/progress/unlockable_items_list.h"
#include "state/town/game_area_signals.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

// Each TAVRIN_KEY entry in the included list becomes one string, its name; the key and the
// argument count are dropped.
constexpr std::string_view kKeyNames[] = {
#define TAVRIN_KEY(name, key, argumentCount) #name,
#include "ui/localization/keys.inc"
#undef TAVRIN_KEY
};

}  // namespace

PelkoDialogData::CategoryData PelkoDialogData::CategoryData::FromJson(const JsonField& json) {
  return {json["categoryName"].As<DialogeCategory>(), json["probability"].Within(0.0f, 1.0f)};
}

const PelkoDialogData::CategoryData* PelkoDialogData::GetCategoryData(DialogeCategory category) const {
  const auto found = std::ranges::find(categories, category, &CategoryData::categoryName);
  return found == categories.end() ? nullptr : &*found;
}

std::map<DialogeCategory, int> PelkoDialogCounter::CalculateDialogCounts() {
  std::map<DialogeCategory, int> counts;
  for (const auto& category : kEnumNames<DialogeCategory>) {
    // The closing underscore keeps a category from counting the lines of another whose name merely
    // begins the same. ShowDialog numbers lines from 1 up to this count, so the numbers in the
    // table have to run without gaps.
    const std::string prefix = fmt::format("PelkoDailog_{}_", category.name);
    counts[category.value] = static_cast<int>(
        std::ranges::count_if(kKeyNames, [&prefix](std::string_view name) { return name.starts_with(prefix); }));
  }
  return counts;
}

PelkoDialogHandler::PelkoDialogHandler(const JsonField& tuning)
    : pelkoDialogData({tuning["categories"].As<std::vector<PelkoDialogData::CategoryData>>()}),
      packCompleteDelay(tuning["packCompleteDelay"].AtLeast(0.0f)),
      packFailDelay(tuning["packFailDelay"].AtLeast(0.0f)) {}

void PelkoDialogHandler::Init() {
  levelPackResult = LevelPackResult::None;
  dailogCount = PelkoDialogCounter::CalculateDialogCounts();
  Signal::Get<GameStateSignal>().AddListener(this, &PelkoDialogHandler::GameStateChanged);
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &PelkoDialogHandler::GoalCompleted);
  // A pack counts as lost until it is won.
  Signal::Get<LevelPackStartSignal>().AddListener(this, [this] { levelPackResult = LevelPackResult::Failed; });
  Signal::Get<LevelPackCompletedSignal>().AddListener(this, [this] { levelPackResult = LevelPackResult::Success; });
  Signal::Get<ApplicationFocusSignal>().AddListener(this, [this](bool focused) {
    if (focused) ShowDialog(DialogeCategory::PlayerReturning);
  });
  Signal::Get<SplashScreenClosedSignal>().AddListener(this, [this] { ShowDialog(DialogeCategory::PlayerReturning); });
}

void PelkoDialogHandler::ResetObject() {
  Signal::RemoveListeners<GameStateSignal, GameAreaGoalCompletedSignal, LevelPackStartSignal, LevelPackCompletedSignal,
                          ApplicationFocusSignal, SplashScreenClosedSignal>(this);
}

void PelkoDialogHandler::ShowDialog(DialogeCategory category, std::optional<int> forcedIndex) {
  if (GameStateManager::CurrentState() != GameState::InMenu ||
      MenuScreenManager::CurrentScreen() != MenuScreen::GameWorld || !IsUnlocked(category) || IsAnyPopupShowing()) {
    return;
  }
  const PelkoDialogData::CategoryData* data = pelkoDialogData.GetValue().GetCategoryData(category);
  if (!data) return;
  // Before Init the map is empty, and this lookup adds a 0, which ends in the error below.
  const int count = dailogCount[category];
  if (count <= 0) return Logs().Pelko.Error(fmt::format("No dialog data for category = {}", category));
  // At a probability of 0.25 a draw of 0.2 speaks and one of 0.3 does not; a forced line has to
  // pass as well.
  if (Random::Value() > data->probability) return;

  const int index = forcedIndex ? *forcedIndex : Random::Range(0, count);
  // A forced index can lie past the last line: with 3 lines, 2 gives the key that ends in 3, and 3
  // gives silence.
  if (index >= count) return;
  TownEvents().pelkoDialog.Trigger(GetDialogKeyPrefix(category) + std::to_string(index + 1));
  Show(PopupScreen::PelkoDialog);
}

bool PelkoDialogHandler::IsUnlocked(DialogeCategory category) {
  // Indexed by the category's number, so the order has to match DialogeCategory; a category added
  // there without an entry here makes at() throw.
  constexpr std::array kUnlocks{
      UnlockableItem::PelkoDialog_LevelPackComplete, UnlockableItem::PelkoDialog_LevelPackFailed,
      UnlockableItem::PelkoDialog_PlayerReturning, UnlockableItem::PelkoDialog_BuildingComplete};
  return Unlockables().IsUnlocked(kUnlocks.at(static_cast<std::size_t>(category)),
                                  LevelPackManager::GetLastestPackIndex());
}

std::string PelkoDialogHandler::GetDialogKeyPrefix(DialogeCategory category) {
  return fmt::format("PelkoDailog.{}.", category);
}

void PelkoDialogHandler::GameStateChanged(GameState state) {
  if (state != GameState::InMenu || levelPackResult == LevelPackResult::None) return;
  // Taking the result out here gives each pack one chance, so a second return to the menu stays
  // silent. The lambda keeps its own copy, which a pack started during the delay does not alter.
  const bool won = std::exchange(levelPackResult, LevelPackResult::None) == LevelPackResult::Success;
  Tween::DelayedCall(this, won ? packCompleteDelay : packFailDelay, [this, won] {
    ShowDialog(won ? DialogeCategory::LevelPackComplete : DialogeCategory::LevelPackFailed);
  });
}

void PelkoDialogHandler::GoalCompleted(const Goal& goal) {
  if (goal.ID() == GoalID::Goal1) return;
  // The remark waits its turn in the sequence. The goal's number picks the line, and a number at
  // or past the line count says nothing.
  GoalCompletedSequence::Append(SimpleAnimationData(
      1001, 0, [this, line = static_cast<int>(goal.ID())] { ShowDialog(DialogeCategory::BuildingComplete, line); }));
}

}  // namespace tavrin
