/*
 * Passes a finger that comes down on the board to at most one receiver, and decides when the board
 * listens at all. The reasons against input are kept as bits, so several can hold at once and each
 * is lifted on its own. InGameInputHandler owns that set and starts and resets it with itself.
 */
#include "gameplay/level/in_game_input_handler.h"

#include <array>

#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "state/application/input_manager.h"

namespace tavrin {

// The result depends on where the camera stands and how far it is zoomed at the moment of the
// call.
Vector2 BoardPositionOf(const Finger& finger) {
  return InGameReferenceManager::MainCamera().ScreenToWorldPoint(finger.ScreenPosition());
}

void InputBlockerHandler::Init() {
  blockers = Blocker::None;
  // The closures that these two return hold copies of the flag and of this, so they outlive the
  // locals of Init.
  const auto block = [this](Blocker flag) { return [this, flag] { BlockInput(flag); }; };
  const auto unblock = [this](Blocker flag) { return [this, flag] { UnblockInput(flag); }; };

  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, block(Blocker::LevelStartAnimation));
  Signal::Get<LevelStartAnimation_EndSignal>().AddListener(this, unblock(Blocker::LevelStartAnimation));
  // No signal lifts this one: after a completed level the board stays blocked until the reset.
  Signal::Get<LevelCompletedSignal>().AddListener(this, block(Blocker::LevelCompleted));
  Signal::Get<LevelPackFailedSignal>().AddListener(this, block(Blocker::LevelPackFailed));
  // If a tutorial blocks input too, the flags are 4 | 16 = 20; the revival clears 16, and the
  // remaining 4 still blocks the board.
  Signal::Get<LevelPackRevivedSignal>().AddListener(this, unblock(Blocker::LevelPackFailed));
  Signal::Get<TutorialToggleInputSignal>().AddListener(
      this, [this](bool allowed) { allowed ? UnblockInput(Blocker::Tutorial) : BlockInput(Blocker::Tutorial); });
  Signal::Get<MenuScreenSignal>().AddListener(this, [this](MenuScreen from, MenuScreen to) {
    if (from == MenuScreen::GameWorld) BlockInput(Blocker::GameScreenTransition);
    if (to == MenuScreen::GameWorld) UnblockInput(Blocker::GameScreenTransition);
  });
  Signal::Get<ResetLevelSignal>().AddListener(this, &InputBlockerHandler::ResetObject);
}

void InputBlockerHandler::ResetObject() {
  blockers = Blocker::None;
  Signal::RemoveListeners<LevelStartAnimation_StartSignal, LevelStartAnimation_EndSignal, LevelCompletedSignal,
                          LevelPackFailedSignal, LevelPackRevivedSignal, TutorialToggleInputSignal, MenuScreenSignal,
                          ResetLevelSignal>(this);
}

void InGameInputHandler::Init() {
  inputBlockers.Init();
  InputManager::Instance()->OnFingerDown.AddListener(this, &InGameInputHandler::OnFingerDown);
  Signal::Get<ResetLevelSignal>().AddListener(this, &InGameInputHandler::ResetObject);
}

void InGameInputHandler::ResetObject() {
  inputBlockers.ResetObject();
  // A reset may come when there is no input manager; then there is nothing to remove.
  if (const auto input = InputManager::Instance()) input->OnFingerDown.RemoveListeners(this);
  Signal::RemoveListeners<ResetLevelSignal>(this);
}

void InGameInputHandler::OnFingerDown(const Finger& finger) {
  // The finger is tested first, because the last test asks it where it started.
  if (!finger || !AcceptInput() || finger.StartedOverUI()) return;

  // There is room for eight hits.
  std::array<PhysicsHit, 8> hits;
  IInputReceiver* best = nullptr;
  // The hits come nearest first, so only a higher priority replaces an earlier one.
  for (const PhysicsHit& hit : Physics::OverlapCircle(BoardPositionOf(finger), config.tapRadius, config.mask, hits)) {
    // Hits without a receiver and inactive receivers are passed over, so they do not shield what
    // lies behind them. With priorities 0, 0 and 1 from near to far the third wins; with 0, 0 and
    // 0 the nearest does.
    auto* receiver = hit.collider->GetObject().Find<IInputReceiver>();
    if (receiver && receiver->Active() && (!best || receiver->Priority() > best->Priority())) best = receiver;
  }
  if (best) best->OnFingerDown(finger);
}

}  // namespace tavrin
