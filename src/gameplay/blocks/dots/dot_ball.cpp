/*
 * Builds the ball shared by several dots and makes it lean when something happens on a
 * neighbouring cell. Signals reach the displace animator, which tests the distance, turns the
 * dot's object so that its x axis points away from the source, and sets a trigger; the matching
 * clip then slides the lean object along that axis. The shadow component undoes the turn further
 * down, so only the direction of the slide changes. One table of triggers and distances feeds both
 * the resets and the states.
 */
#include "gameplay/blocks/dots/dot_ball.h"

#include "core/animation/animator_constants.h"
#include "core/geometry/rotation_extensions.h"
#include "engine/time/wait.h"

namespace tavrin {
namespace {

/// Each trigger, and how far it rolls the ball.
constexpr std::array<std::pair<AnimatorParameter, float>, 4> kDisplacements{{
    {DotDisplaceAnimator::DISPLACE_FORWARD, 0.12f},
    {DotDisplaceAnimator::DISPLACE_BACKWARD, -0.06f},
    {DotDisplaceAnimator::DISPLACE_IMPACT, 0.18f},
    {DotDisplaceAnimator::DISPLACE_IMPACT_LARGE, 0.28f},
}};

}  // namespace

// Runs late in the frame, after the dot may have been turned, and puts back the rotation stored at
// creation.
void DotShadow::OnLateUpdate() {
  if (GetObject().Rotation() != initialRotation) GetObject().SetRotation(initialRotation);
}

// The cell is read once here, so a block that changes its cell needs another Init.
void DotDisplaceAnimator::Init(const IBlock& block, Object& turned) {
  cell = block.GridPosition();
  parent = &turned;
  avoidDisplace = false;
  Signal::Get<RibbonMovedSignal>().AddListener(this, &DotDisplaceAnimator::RibbonDisplaceDot);
  Signal::Get<DisplaceBlocksAroundSignal>().AddListener(this, &DotDisplaceAnimator::DisplaceDotAroundPoint);
}

void DotDisplaceAnimator::ResetObject() {
  ResetTriggers();
  Signal::RemoveListeners<RibbonMovedSignal, DisplaceBlocksAroundSignal>(this);
}

void DotDisplaceAnimator::RibbonDisplaceDot(const RibbonMoveData& data) {
  // A ribbon move clears pending triggers even when it is too far away to displace this dot; an
  // impact out of reach leaves them alone.
  DisplaceDot(data.newPosition, data.isForward ? DISPLACE_FORWARD : DISPLACE_BACKWARD, true);
}

void DotDisplaceAnimator::DisplaceDotAroundPoint(Vector2Int point, DisplaceImpactType impactType) {
  StartRoutine(Impact(point, impactType));
}

Routine DotDisplaceAnimator::Impact(Vector2Int point, DisplaceImpactType impactType) {
  // Several impacts may come in one frame, and a dot that is under one of them keeps still for all.
  if (point == cell) avoidDisplace = true;
  // Waiting a frame lets all impacts of this frame mark the dot before any of them acts. With
  // impacts at (2, 3) and (3, 3), a dot on (2, 3) ignores both.
  co_await NextFrame();
  if (!avoidDisplace) {
    DisplaceDot(point, impactType == DisplaceImpactType::Large ? DISPLACE_IMPACT_LARGE : DISPLACE_IMPACT, false);
  }
  // The mark stays for one more frame, so that the other routines begun together with this one
  // still see it.
  co_await NextFrame();
  avoidDisplace = false;
}

void DotDisplaceAnimator::DisplaceDot(Vector2Int fromPosition, AnimatorParameter trigger, bool resetIfFalse) {
  const Vector2Int away = cell - fromPosition;
  // Exactly one step along one axis counts. For a dot on (3, 2), a source on (2, 2) gives 1 and
  // moves it; (2, 1) gives 2 and its own cell gives 0, and neither does.
  const bool displaced = (!DisplaceTest || DisplaceTest()) && std::abs(away.x) + std::abs(away.y) == 1;
  if (displaced || resetIfFalse) ResetTriggers();
  if (!displaced) return;
  animator.SetTrigger(trigger);
  parent->SetRotation(RotationExtensions::LookTowards2D(Vector2(away)));
}

void DotDisplaceAnimator::ResetTriggers() {
  for (const auto& [trigger, distance] : kDisplacements) animator.ResetTrigger(trigger);
}

// Each part is the parent of the next, so the members must stay declared in this order, which is
// the order they are initialised in.
DotBall::DotBall(Object& root) : lean(root.AddChild("Lean")), body(lean.AddChild("Body")), ball(body.AddChild("Ball")) {
  const auto layer = [](int order, Vector2 position = {}) -> SpriteOptions {
    return {.position = position, .order = PieceOrder::kDot + order, .sortingLayer = SortingLayers::kPieces};
  };
  body.Add<DotShadow>();
  AddSprite(body, "board/dot/shadow", layer(1, {0, -0.08f}));
  colorSetter = &Paint(AddSprite(ball, "board/dot/ball", layer(2)), ColorPallet::DarkGrey);
  AddSprite(ball, "board/dot/shine", layer(3));
}

SwitchClips DotBall::Hiding() const { return {.on = Clip().Scale(body, 0).Active(lean, false), .fade = 0.1f}; }

AnimatorController DotBall::Animations() const {
  Clip hop = Clip()
                 .MoveY(ball, {{0, 0}, {0.2f, 0.1f, Ease::OutQuad}, {0.4f, 0, Ease::InQuad}})
                 .Scale(ball, {{0, 1}, {0.2f, 1.3f}, {0.4f, 1}})
                 .Lasting(0.8f)
                 .Loop();
  AnimatorController controller;
  controller.Switch(AnimatorConstants::Shown, {.turnOn = PopIn(body)})
      .Switch(AnimatorConstants::Hide, Hiding())
      .Switch(AnimatorConstants::Error, {.on = hop});

  // A layer of its own lets the ball lean while it also pops in or hops, as those clips move the
  // body and the ball and not the lean object.
  AnimatorLayer& layer = controller.AddLayer();
  layer.State("Still");
  for (const auto& [trigger, distance] : kDisplacements) {
    const std::string name(trigger.Name());
    layer.State(name, Clip().MoveX(lean, {{0, 0}, {0.08f, distance, Ease::OutQuad}, {0.3f, 0, Ease::OutBack}}))
        .Then("Still");
    // Reachable from any state, so a new trigger can cut a running lean short.
    layer.FromAny().To(name).On(trigger);
  }
  return controller;
}

}  // namespace tavrin
