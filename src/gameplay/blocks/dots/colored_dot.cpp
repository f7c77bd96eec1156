/*
 * Runs a passenger that hides when a ribbon covers its cell and comes back when the ribbon leaves.
 * Pick-up and release are sent out as signals, and the dots listen to these themselves, so those
 * of one colour keep the same count of filled carriages. Appearing and resetting also change a
 * counter shared by the passengers, which spreads out their idle animations.
 */
#include "gameplay/blocks/dots/colored_dot.h"

#include "core/animation/animator_constants.h"
#include "engine/audio/audio_source.h"
#include "engine/render/particle_system.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/train/carriage_vfx_position.h"
#include "ui/effects/particle_targets.h"

namespace tavrin {
namespace {

/// The passengers that have appeared, less those that were reset.
int& Counter() {
  struct Passengers {
    int counter = 0;
  };
  return PerRun<Passengers>().counter;
}

}  // namespace

using BlockMechanics::ColoredDot;

void ColoredDot::Init(IBlock& owner, RibbonColor ribbonColor) {
  AppearingBlockMechanic::Init(owner);
  color = ribbonColor;
  carriageUsed = 0;
  isOverlapped = false;
  config.livery.Apply(color);
  config.sortingGroup->SetSortingOrder(GameplayLayering::GetColoredDot_Order(GetObject()));
  InGameReferenceManager::MainInputHandler().AddLayer(config.layerMask);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &ColoredDot::RibbonDown);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &ColoredDot::RibbonUp);
  Signal::Get<SimPickedUpSignal>().AddListener(this, &ColoredDot::SimPickedUp);
  Signal::Get<SimReleasedSignal>().AddListener(this, &ColoredDot::SimReleased);
}

void ColoredDot::ResetObject() {
  // A dot without a block has nothing to undo. Going on would lower the shared counter and remove
  // the input layer once too often.
  if (!Active()) return;
  --Counter();
  AppearingBlockMechanic::ResetObject();
  isOverlapped = false;
  InGameReferenceManager::MainInputHandler().RemoveLayer(config.layerMask);
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging, SimPickedUpSignal, SimReleasedSignal>(this);
}

void ColoredDot::EndSpawnAnimation() {
  AppearingBlockMechanic::EndSpawnAnimation();
  const int place = Counter()++;
  // Neighbours in the order of appearing get different offsets. Place 9 gives 9 % 8 = 1 here and 9
  // % 2 = 1 below.
  GetAnimator().SetInteger(kIdleOffset, place % 8);
  GetAnimator().SetInteger(kOtherOffset, place % 2);
}

bool ColoredDot::ShouldBlock(const IRibbon& ribbon, Vector2Int, Vector2Int) const { return ribbon.Color() != color; }

void ColoredDot::RibbonAddedBlock(IRibbon&) {
  config.pickupSound->Play();
  SetOverlapped(true);
  // Without a carriage the stars fall back to where the passenger stood.
  Object* carriage = CarriageVFXPosition::GetTarget(color, carriageUsed);
  // The target is set before the particles play, so that the new stars already know where to fly.
  config.targetParticles->SetTarget(carriage ? carriage : &GetObject());
  config.pickupParticles->Play();
  // The index is the count from before this pick-up: with two on board it is 2, the third carriage
  // counted from 0. SimPickedUp then raises the count to 3, in this dot as well, so the carriage
  // has to be looked up before the signal is sent.
  Signal::Get<SimPickedUpSignal>().Dispatch(color, carriageUsed);
}

void ColoredDot::RibbonRemovedBlock(IRibbon&) {
  SetOverlapped(false);
  // The last filled carriage is one below the count, so with three on board the index is 2.
  // SimReleased then lowers the count to 2.
  Signal::Get<SimReleasedSignal>().Dispatch(color, carriageUsed - 1);
}

void ColoredDot::ToggleErrorAnimation(bool value) { GetAnimator().SetBool(AnimatorConstants::Error, value); }

void ColoredDot::OnFingerDown(const Finger&) {
  if (!isOverlapped) GetAnimator().SetTrigger(AnimatorConstants::Tapped);
}

void ColoredDot::OnLateUpdate() {
  Animator& animator = GetAnimator();
  // A tap that the animator has not used by now is dropped, so that it cannot play at some later
  // moment.
  if (animator.IsTriggerSet(AnimatorConstants::Tapped)) animator.ResetTrigger(AnimatorConstants::Tapped);
}

void ColoredDot::SetOverlapped(bool value) {
  isOverlapped = value;
  GetAnimator().SetBool(AnimatorConstants::Hide, value);
}

void ColoredDot::RibbonDown(IRibbon& ribbon, const Finger&) {
  GetAnimator().SetBool(AnimatorConstants::Dragging, ribbon.Color() == color);
}

void ColoredDot::RibbonUp() { GetAnimator().SetBool(AnimatorConstants::Dragging, false); }

void ColoredDot::SimPickedUp(RibbonColor passenger, int) {
  // Goes by colour alone and ignores the index, so a pick-up by another dot of this colour counts
  // here too.
  if (passenger == color) ++carriageUsed;
}

void ColoredDot::SimReleased(RibbonColor passenger, int) {
  if (passenger == color) carriageUsed = std::max(carriageUsed - 1, 0);
}

}  // namespace tavrin
