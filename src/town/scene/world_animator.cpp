/*
 * Queues the animations that follow a completed goal, a completed area and a move to a new area,
 * each in a sequence of its own. A completed goal scrolls to its building and shows the gift, and
 * its late step 999 checks whether the area is done and, if so, queues the area's gift. The move
 * to a new area starts from its own signal. All three work on `currentArea`, which must be up to
 * date before they are queued.
 */
#include "town/scene/world_animator.h"

#include "core/animation/animation_sequencer.h"
#include "core/popups/popup_screen.h"
#include "core/signals/wallet_signals.h"
#include "state/town/game_area_goals_manager.h"
#include "town/buildings/building.h"
#include "town/scene/game_world_references.h"
#include "town/scene/world_scroller.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

// `order` ranks the step within its sequence, whatever the order of the calls. It is no measure of
// time: the length of a step comes from `duration`.
template <class Sequence>
void AppendStep(int order, float duration, std::function<void()> action) {
  Sequence::Append(SimpleAnimationData(order, duration, std::move(action)));
}

/// Blocks input from the start to `unblockOrder`, and raises `flag` from order 0 to order 1000.
template <class Sequence>
void AppendFrame(BoolGameSetting& flag, int unblockOrder) {
  // Order -1 comes before the scroll and the flag at order 0, so input is blocked before anything
  // moves.
  AppendStep<Sequence>(-1, 0, WorldAnimator::BlockUI);
  AppendStep<Sequence>(unblockOrder, 0, WorldAnimator::UnblockUI);
  AppendStep<Sequence>(0, 0, [&flag] { flag.SetValue(true); });
  // Order 1000 lies above the other steps of these sequences, so the flag drops after them.
  AppendStep<Sequence>(1000, 0, [&flag] { flag.SetValue(false); });
}

// ScrollTo runs now, while the step is being built. It ends any scroll under way and measures the
// distance from the present position, so a strip moved before the step plays would end up off the
// building.
TweenAnimationData ScrollStep(const Building& building) {
  return {0, GameWorldReferences::WorldScroller().ScrollTo(building.PelkoPoint())};
}

void UpdateButtonState() { TownEvents().updateButtonState.Trigger(); }

}  // namespace

void WorldAnimator::Init(const AreaList& areaList) {
  areas = &areaList;
  TownEvents().playingAnimation.SetValue(false);
  TownEvents().playingAreaGiftAnimation.SetValue(false);
  TownEvents().playingNewAreaAnimation.SetValue(false);
  UpdateCurrentArea();
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &WorldAnimator::GoalCompleted);
  // UpdateCurrentArea is added first because the animation below reads `currentArea`, which has to
  // be the new area by then.
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &WorldAnimator::UpdateCurrentArea);
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &WorldAnimator::PlayMoveToNewAreaAnimation);
}

void WorldAnimator::ResetObject() {
  areas = nullptr;
  Signal::RemoveListeners<GameAreaGoalCompletedSignal, MoveToNewGameAreaSignal>(this);
}

void WorldAnimator::UpdateCurrentArea() { currentArea = FindArea(CurrentArea()); }

PlayableArea* WorldAnimator::FindArea(const AreaData& data) const { return FindPlayableArea(*areas, data); }

// Does nothing if the current area has not been spawned or has no building for this goal.
void WorldAnimator::GoalCompleted(const Goal& goal) {
  const Building* building = currentArea ? currentArea->FindBuilding(goal) : nullptr;
  if (!building) return;
  using Sequence = GoalCompletedSequence;
  Sequence::Append(ScrollStep(*building));
  // Input returns at order 15, the same as the gift popup, which the player has to be able to
  // close.
  AppendFrame<Sequence>(TownEvents().playingAnimation, 15);
  // Keeps a copy of the id, since the step runs after this call has returned and the goal is only
  // a reference.
  Sequence::Append(TaskAnimationData(15, [id = goal.ID()] { return ShowGoalGiftPopup(id); }));
  AppendStep<Sequence>(999, 0.1f, [this] { PlayAreaGiftAnimation(); });
}

Task<> WorldAnimator::ShowGoalGiftPopup(GoalID goal) {
  // The first goal has no popup: the coin label is refreshed and the task ends at once.
  if (goal == GoalID::Goal1) {
    Signal::Get<ForceUpdateCurrencyLabel>().Dispatch(CurrencyLabelType::Coins);
    co_return;
  }
  Show(PopupScreen::AreaGoalGiftPopup);
  co_await WaitWhile([] { return IsShowing(PopupScreen::AreaGoalGiftPopup); });
}

void WorldAnimator::PlayAreaGiftAnimation() {
  if (!AllGoalsCompleted(*currentArea->Data())) return;
  using Sequence = AreaGiftSequence;
  AppendFrame<Sequence>(TownEvents().playingAreaGiftAnimation, 100);
  AppendStep<Sequence>(0, 0, GameAreaGoalsManager::MarkCurrentAreaCompleted);
  AppendStep<Sequence>(0, config.openGiftPopupDelay, [] { Show(PopupScreen::AreaGoalsPopup); });
  AppendStep<Sequence>(10, 0, [] { Hide(PopupScreen::AreaGoalsPopup); });
  AppendStep<Sequence>(11, config.starBankCrashDelay, [] { Show(PopupScreen::AreaGiftPopup); });
  AppendStep<Sequence>(12, 0, UpdateButtonState);
}

void WorldAnimator::PlayMoveToNewAreaAnimation() {
  if (!currentArea) return;
  using Sequence = MoveToNewAreaSequence;
  // The view goes to the first building, so the area must have at least one.
  Sequence::Append(ScrollStep(*currentArea->Buildings().front()));
  AppendStep<Sequence>(1, 0, UpdateButtonState);
  AppendStep<Sequence>(200, 0, [] { Show(PopupScreen::AreaUnlockedPopup); });
  // Though appended last, its block at order -1 comes first. Input returns at 100, before the
  // popup at 200, while the flag stays up until 1000.
  AppendFrame<Sequence>(TownEvents().playingNewAreaAnimation, 100);
}

void WorldAnimator::BlockUI() { Show(PopupScreen::Block_UI_Input); }

void WorldAnimator::UnblockUI() { Hide(PopupScreen::Block_UI_Input); }

}  // namespace tavrin
