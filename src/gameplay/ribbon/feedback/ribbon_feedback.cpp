/*
 * Answers what happens to a ribbon with sounds, vibrations, a move count and an animated arrow.
 * The sounds, haptics and arrow subscribe to board-wide signals in `Init` and drop them in
 * `ResetObject`, so the two lists of signals must stay the same. Sounds and the arrow then filter
 * by `IsMine`, while the haptics react to every ribbon. The counter subscribes to nothing here: it
 * is driven by `AddedPoint` and `RemovedPoint`, and sends a signal of its own. The templates at
 * the end build the objects that the sounds and the arrow need.
 */
#include "gameplay/ribbon/feedback/ribbon_feedback.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/board/gameplay_layering.h"
#include "ui/haptics/haptic.h"

namespace tavrin {
namespace {

void Vibrate(HapticPreset preset) { Signal::Get<HapticSignal>().Dispatch({preset}); }

/// A growing ribbon walks up and down the five notes of the game's key.
float PitchOfStep(int length) {
  // The lowest and the highest note stand here once, so the wrap from the last entry to the first
  // goes on with the walk and repeats no note.
  constexpr float kWalk[] = {1, 9 / 8.0f, 5 / 4.0f, 3 / 2.0f, 5 / 3.0f, 2, 5 / 3.0f, 3 / 2.0f, 5 / 4.0f, 9 / 8.0f};
  // Length 2, the first step, gives index 0 and pitch 1; length 7 gives index 5 and the octave, 2;
  // length 12 wraps to pitch 1 again. The clamp keeps lengths below 2 from turning into a huge
  // unsigned index.
  return kWalk[static_cast<std::size_t>(std::max(length - 2, 0)) % std::size(kWalk)];
}

}  // namespace

void RibbonCounter::Init(IRibbon& owner, int counter) {
  RibbonMechanicsBase::Init(owner);
  max = count = counter;
  // Gives listeners the full budget before the first step. `Announce` dereferences `GetRibbon()`,
  // so the owner must be in place by now.
  Announce();
}

void RibbonCounter::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  count = -1;
}

void RibbonCounter::AddedPoint(Ribbon&, Vector2Int) {
  // The count drops before it is compared: from 2 to 1 is an ordinary step, from 1 to 0 is a
  // success. It is not held at zero, so further steps take it negative and also count as
  // successes, and `RemovedPoint` can undo them one for one.
  Vibrate(--count < 1 ? HapticPreset::Success : HapticPreset::Selection);
  Announce();
}

void RibbonCounter::RemovedPoint(Ribbon&, Vector2Int) {
  ++count;
  Vibrate(HapticPreset::Selection);
  Announce();
}

void RibbonCounter::Announce() const { Signal::Get<RibbonCounterChanged>().Dispatch(*GetRibbon(), max, count); }

void RibbonSounds::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  Signal::Get<RibbonMovedSignal>().AddListener(this, &RibbonSounds::PlayMove);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &RibbonSounds::PlayHold);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &RibbonSounds::PlayCorrectExit);
  Signal::Get<RibbonConnectedToInvalidExitSignal>().AddListener(this, &RibbonSounds::PlayInCorrectExit);
  Signal::Get<RibbonWrongMoveSignal>().AddListener(this, &RibbonSounds::PlayBlocked);
}

void RibbonSounds::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  // A signal added in `Init` must be added here too, or this object would still be called after
  // its reset.
  Signal::RemoveListeners<RibbonMovedSignal, TavrinStartedDragging, RibbonConnectedToValidExitSignal,
                          RibbonConnectedToInvalidExitSignal, RibbonWrongMoveSignal>(this);
}

void RibbonSounds::PlayMove(const RibbonMoveData& move) {
  if (!IsMine(*move.ribbon)) return;
  // Only the forward sound follows the length of the ribbon; the backward one keeps its own pitch.
  // A ribbon of three points plays at 9/8.
  config.moveForwardSound->SetPitch(PitchOfStep(move.ribbon->Points().Count()));
  (move.isForward ? config.moveForwardSound : config.moveBackwardSound)->Play();
}

// The signals carry the events of all ribbons, so without this test one event would sound once for
// each ribbon that has sounds.
void RibbonSounds::PlayIfMine(const IRibbon& other, AudioSource& sound) const {
  if (IsMine(other)) sound.Play();
}

void RibbonHaptics::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  // The handlers do not ask whose ribbon it was, so a second live instance would dispatch every
  // vibration twice.
  Signal::Get<RibbonWrongMoveSignal>().AddListener(this, &RibbonHaptics::WrongMove);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &RibbonHaptics::StartedDragging);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &RibbonHaptics::RibbonMoved);
  Signal::Get<RibbonAttachedToExitSignal>().AddListener(this, &RibbonHaptics::AttachedToExit);
}

void RibbonHaptics::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  Signal::RemoveListeners<RibbonWrongMoveSignal, TavrinStartedDragging, RibbonPositionChangedSignal,
                          RibbonAttachedToExitSignal>(this);
}

void RibbonHaptics::StartedDragging() { Vibrate(HapticPreset::LightImpact); }
void RibbonHaptics::WrongMove() { Vibrate(HapticPreset::Warning); }
void RibbonHaptics::AttachedToExit() { Vibrate(HapticPreset::MediumImpact); }

void RibbonHaptics::RibbonMoved(IRibbon& other) {
  // A crossing gives a haptic of its own.
  if (!RibbonSegmentCommonMethods::HasBridge(other.Head())) Vibrate(HapticPreset::Selection);
}

void RibbonStartArrow::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  // The arrow stands one unit from its parent's origin on the outer side and faces back. A start
  // direction of (-1, 0) puts it at (-1, 0), turned towards (1, 0).
  const Vector2 outwards = ToVector2(owner.StartDirection());
  GetObject().SetLocalPosition(outwards);
  GetObject().SetLocalRotation(AngleOf(-outwards));
  // Sets the animator from the path as it is now, since the signal reports only later changes. It
  // comes after the base `Init` because it relies on `IsMine`.
  RibbonPositionChanged(owner);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &RibbonStartArrow::RibbonPositionChanged);
}

void RibbonStartArrow::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  Signal::RemoveListeners<RibbonPositionChangedSignal>(this);
}

void RibbonStartArrow::RibbonPositionChanged(IRibbon& other) {
  // One point means that the ribbon is still at its start, so the arrow shows from the second
  // point on and hides again after a full retreat.
  if (IsMine(other)) animator.SetBool(AnimatorConstants::Shown, other.Points().Count() > 1);
}

Template<RibbonSounds> RibbonSoundsTemplate() {
  return {"RibbonSounds", [](Object& root) -> RibbonSounds& {
            // The play methods dereference these pointers without a check, so all six must be
            // filled. The forward sound needs a source of its own because its pitch is changed
            // while playing.
            return root.Add<RibbonSounds>({.holdSound = &AddBoardSound(root, "board/hold"),
                                           .moveForwardSound = &AddBoardSound(root, "board/move_forward"),
                                           .moveBackwardSound = &AddBoardSound(root, "board/move_backward"),
                                           .correctExitSound = &AddBoardSound(root, "board/exit_correct"),
                                           .incorrectExitSound = &AddBoardSound(root, "board/exit_incorrect"),
                                           .blockedSound = &AddBoardSound(root, "board/blocked")});
          }};
}

Template<RibbonStartArrow> RibbonStartArrowTemplate() {
  return {
      "RibbonStartArrow", [](Object& root) -> RibbonStartArrow& {
        // In front of the engine, which waits on the arrow's own cell.
        SpriteRenderer& arrow = AddSprite(
            root, "board/guide/start_arrow",
            {.position = {0.62f, 0}, .order = PieceOrder::kStartArrow, .sortingLayer = SortingLayers::kPieces});
        arrow.GetObject().SetLocalScale(0.8f);
        // Two animations run side by side: `Shown` makes the arrow grow from 0 to full size with a
        // slight overshoot, and the endless clip nudges it by 0.08 and back, whether it is shown
        // or not.
        return root.Add<RibbonStartArrow>(root.Add<Animator>(
            AnimatorController()
                .Switch(AnimatorConstants::Shown, {.turnOn = Clip().Scale(arrow, {{0, 0}, {0.2f, 1, Ease::OutBack}})})
                .Always(Clip().MoveX(arrow, {{0, 0}, {0.5f, 0.08f}, {1, 0}}).Loop())));
      }};
}

}  // namespace tavrin
