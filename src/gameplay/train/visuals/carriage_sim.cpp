/*
 * Shows one passenger in a carriage as the ribbon picks them up and lets them go. The signals name
 * a colour and an index, and a passenger reacts only if both match its carriage. `isShown` changes
 * at once on a pick-up, but the animator hears of it after a wait, during which `Active` stays
 * false. `ResetObject` undoes what `Init` registers, so the object can be used again.
 */
#include "gameplay/train/visuals/carriage_sim.h"

#include <fmt/format.h>

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_mechanic.h"

namespace tavrin {

void CarriageSim::Init(const ICarriage& owner) {
  carriage = &owner;
  isShown = false;
  // Puts the animator back to hidden too, since an earlier use may have left it shown.
  UpdateShow();
  const RibbonColor color = owner.GetTrain()->GetRibbon()->Color();
  config.head->SetSprite(Sprite(fmt::format("board/passenger/head_{}", static_cast<int>(color))));
  for (SetSpriteColorFromPallet* setter : config.colorSetters) setter->SetColorPallet(ToLightColorPallet(color));
  InGameReferenceManager::MainInputHandler().AddLayer(MaskOf(ObjectLayer::Passenger));
  Signal::Get<SimPickedUpSignal>().AddListener(this, &CarriageSim::SimPickedUp);
  Signal::Get<SimReleasedSignal>().AddListener(this, &CarriageSim::SimReleased);
}

void CarriageSim::ResetObject() {
  // A second reset, or one before `Init`, stops here, so each `RemoveLayer` matches one
  // `AddLayer`.
  if (!std::exchange(carriage, nullptr)) return;
  waitTween.Kill();
  InGameReferenceManager::MainInputHandler().RemoveLayer(MaskOf(ObjectLayer::Passenger));
  Signal::RemoveListeners<SimPickedUpSignal, SimReleasedSignal>(this);
}

void CarriageSim::OnFingerDown(const Finger&) {
  config.animator->SetTrigger(AnimatorConstants::Tapped);
  config.tappedSound->Play();
}

bool CarriageSim::IsMine(RibbonColor color, int index) const {
  return carriage && color == carriage->GetTrain()->GetRibbon()->Color() && index == carriage->Index();
}

void CarriageSim::UpdateShow() { config.animator->SetBool(AnimatorConstants::Shown, isShown); }

void CarriageSim::SimPickedUp(RibbonColor color, int index) {
  if (!IsMine(color, index)) return;
  isShown = true;
  config.simPickedUpSound->PlayDelayed(config.waitBeforeShow);
  // A repeated pick-up starts the wait afresh instead of leaving two calls pending.
  waitTween.Kill();
  waitTween = Tween::DelayedCall(this, config.waitBeforeShow, [this] { UpdateShow(); });
}

void CarriageSim::SimReleased(RibbonColor color, int index) {
  if (!IsMine(color, index)) return;
  // With a wait of 0.75 seconds, a release after 0.5 cancels the boarding before the animator has
  // been told to show it.
  waitTween.Kill();
  isShown = false;
  UpdateShow();
  config.simReleasedSound->Play();
}

CarriageSim& AddCarriageSim(Object& body) {
  Object& seat = body.AddChild("Passenger", {0, 0.1f});
  Object& rider = seat.AddChild("Rider");
  SpriteRenderer& coat = AddSprite(rider, "board/passenger/rider", {.order = 2});
  coat.GetObject().SetLocalScale(0.85f);
  Object& head = rider.AddChild("Head", {0, 0.17f});
  head.SetLocalScale(0.8f);
  SpriteRenderer& hood = AddSprite(head, "board/passenger/head_1", {.order = 3});
  AddSprite(head, "board/passenger/head_trim", {.order = 4});
  AddSprite(head, "board/passenger/face_happy", {.order = 5});

  // Layer and collider belong to the seat, which the clips leave alone, so the target for a tap
  // does not hop or shrink with the rider.
  SetLayer(seat, ObjectLayer::Passenger);
  seat.Add<Collider>({.radius = 0.2f, .offset = {0, 0.15f}});
  // `Shown` scales the rider, `Tapped` moves it and the loop turns the head, so the clips can
  // overlap without driving the same value.
  auto& animator = seat.Add<Animator>(
      AnimatorController()
          .Switch(AnimatorConstants::Shown, {.turnOn = Clip().Scale(rider, {{0, 0}, {0.3f, 1, Ease::OutBack}})})
          .OneShot(AnimatorConstants::Tapped,
                   Clip().MoveY(rider, {{0, 0}, {0.12f, 0.14f, Ease::OutQuad}, {0.4f, 0, Ease::OutBounce}}))
          .Always(Clip().Rotate(head, {{0, -6}, {0.7f, 6}, {1.4f, -6}}).Loop()));
  const auto tint = [&](SpriteRenderer& sprite) {
    // `Init` replaces this colour with the ribbon's.
    return &seat.Add<SetSpriteColorFromPallet>(sprite, ToLightColorPallet(RibbonColor::Ribbon1));
  };
  return seat.Add<CarriageSim>({.animator = &animator,
                                .colorSetters = {tint(coat), tint(hood)},
                                .head = &hood,
                                .simPickedUpSound = &AddBoardSound(seat, "train/passenger_board"),
                                .simReleasedSound = &AddBoardSound(seat, "train/passenger_leave"),
                                .tappedSound = &AddBoardSound(seat, "train/passenger_chirp_2")});
}

}  // namespace tavrin
