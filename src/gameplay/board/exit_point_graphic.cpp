/*
 * Builds and runs the look of an exit: track that takes a ribbon's colour, and a socket that
 * carries the effects. `AddExitPointGraphic` assembles the parts, `Init` poses them and starts
 * listening, and `ResetObject` stops it. Visibility works through nesting: the socket takes its
 * effects along when it is hidden, and a lock hides both effects through their common parent.
 */
#include "gameplay/board/exit_point_graphic.h"

#include "engine/render/sprite_renderer.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {
namespace {

SpriteRenderer& AddExitSprite(Object& parent, Sprite sprite, int order, Color color = {}) {
  return AddSprite(parent, sprite,
                   {.order = PieceOrder::kExit + order, .sortingLayer = SortingLayers::kPieces, .color = color});
}

Animator& AddSocket(Object& root) {
  Object& socket = root.AddChild("Socket");
  Object& upright = socket.AddChild("Upright");
  AddExitSprite(upright, "board/exit/socket", 2, TrackPiece::kFreeBed);
  AddExitSprite(upright, "board/exit/socket_trim", 3);
  // The root is turned by the angle of `-outward`, and the opposite turn cancels that, so the
  // socket stands upright on every side. For outward (0, 1) the root has -90 degrees and this adds
  // 90.
  const auto pose = [&](Vector2 outward) { return Clip().Rotate(upright, -AngleOf(-outward)); };
  return socket.Add<Animator>(AnimatorController().Select(kFacingX, kFacingY, ClipForEachSide(pose)));
}

Object& AddChevrons(Object& parent) {
  Object& chevrons = parent.AddChild("Chevrons");
  // The root's x axis points into the board, so this half turn makes the rising x of the drift
  // lead outwards.
  chevrons.SetLocalRotation(180);
  AnimatorController drift;
  // Half a loop apart, one chevron is fully visible while the other jumps back to its start. Alpha
  // is 0 at both ends of the clip, which hides the jump.
  for (const float phase : {0.0f, 0.5f}) {
    SpriteRenderer& chevron = AddExitSprite(chevrons, "board/exit/chevron", 0);
    drift.Always(Clip()
                     .MoveX(chevron, {{0, 0.45f}, {1, 1.05f, Ease::Linear}})
                     .Alpha(chevron, {{0, 0}, {0.25f, 1}, {0.7f, 1}, {1, 0}})
                     .Loop(phase));
  }
  chevrons.Add<Animator>(std::move(drift));
  return chevrons;
}

Object& AddBeacon(Object& parent) {
  Object& beacon = parent.AddChild("Beacon");
  SpriteRenderer& ring = AddExitSprite(beacon, "board/fx/ring", 1);
  beacon.Add<Animator>(AnimatorController().Always(Clip()
                                                       .Scale(ring, {{0, 0.7f}, {0.8f, 1.2f, Ease::OutQuad}})
                                                       .Alpha(ring, {{0, 1}, {0.8f, 0, Ease::InQuad}})
                                                       .Loop()));
  return beacon;
}

}  // namespace

BoolGameEvent& ExitPointGraphic::FTUEIdleVFXEvent() {
  struct Shared {
    BoolGameEvent event;
  };
  return PerRun<Shared>().event;
}

void ExitPointGraphic::Init(ExitPoint& exit, Vector2Int exitDirection) {
  parent = &exit;
  // The socket's object is switched off while a ribbon is here, and the facing set below has to
  // outlast that.
  config.headAnimator->SetKeepsState(true);
  SetFacing(*config.bodyAnimator, exitDirection);
  SetFacing(*config.headAnimator, exitDirection);
  RibbonRemoved();
  config.vfxParent->SetActive(true);
  config.idleVFX->SetActive(true);
  config.holdVFX->SetActive(false);

  FTUEIdleVFXEvent().AddListener(this, &ExitPointGraphic::FTUEIdleVFX);
  Signal::Get<LockExitSignal>().AddListener(this, &ExitPointGraphic::ExitLockSignal);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &ExitPointGraphic::Dragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &ExitPointGraphic::StopedDraggin);
}

void ExitPointGraphic::ResetObject() {
  // Each listener that `Init` adds is removed here; one left behind could still be called after
  // the reset.
  FTUEIdleVFXEvent().RemoveListeners(this);
  config.headAnimator->SetKeepsState(false);
  Signal::RemoveListeners<LockExitSignal, TavrinStartedDragging, TavrinStoppedDragging>(this);
}

void ExitPointGraphic::RibbonOverlapping(const IRibbon& ribbon) {
  for (TrackPiece* track : config.colorRenderers) track->SetRibbonColor(ribbon.Color());
  config.headAnimator->GetObject().SetActive(false);
}

void ExitPointGraphic::RibbonRemoved() {
  for (TrackPiece* track : config.colorRenderers) track->SetRibbonColor(RibbonColor::None);
  config.headAnimator->GetObject().SetActive(true);
}

void ExitPointGraphic::ExitLockSignal(Vector2Int cell, bool unlocked) {
  // Every exit hears the signal for every cell, hence the comparison. The idle and hold effects
  // keep their own switches, so a drag that begins while the exit is locked still shows its beacon
  // after unlocking.
  if (cell == parent->Cell()) config.vfxParent->SetActive(unlocked);
}

ExitPointGraphic& AddExitPointGraphic(Object& root) {
  Object& body = root.AddChild("Body");
  TrackPiece& half = TrackPiece::AddTo(body, TrackShape::Half);
  // A half leads from the centre to the right, which is into the board here. Turned round, it
  // reaches the cell's outer edge, where the lane begins.
  half.GetObject().SetLocalRotation(180);
  TrackPiece& lane = TrackPiece::AddLaneTo(body);

  Animator& socket = AddSocket(root);
  // Under the socket, so that they leave with it once a ribbon has arrived.
  Object& effects = socket.GetObject().AddChild("Effects");
  return root.Add<ExitPointGraphic>({.bodyAnimator = &body.Add<Animator>(LaneController(lane)),
                                     .headAnimator = &socket,
                                     .colorRenderers = {&half, &lane},
                                     .vfxParent = &effects,
                                     .idleVFX = &AddChevrons(effects),
                                     .holdVFX = &AddBeacon(effects)});
}

}  // namespace tavrin
