/*
 * Draws the track of a ribbon: straights, turns and the tail at its start. Each template builds a
 * piece with a RibbonSegmentPartVisual for the colour and an Animator for the rotation. Init ties
 * the piece to a ribbon, takes its colour and listens for its drags. UpdateSegment then turns a
 * straight or a turn by setting animator parameters, whose values must match the cases its
 * template lists. The tail gets no segments and is set up in Init alone.
 */
#include "gameplay/ribbon/view/track_renderers.h"

#include "core/animation/animator_constants.h"
#include "core/geometry/rotation_extensions.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/block_mechanic.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/ribbon_signals.h"

namespace tavrin {

void RibbonSegmentPartVisual::Init(IRibbonRenderer& ribbonRenderer) {
  renderer = &ribbonRenderer;
  const IRibbon& ribbon = *renderer->GetRibbon();
  const auto* input = ribbon.MechanicHolder().GetMechanic<RibbonInputHandler>();
  // A piece can be spawned in the middle of a drag, after the start signal went out, so the
  // present state is asked for here. A ribbon without an input handler counts as not dragged.
  colorRenderer.SetDragged(input && input->IsDragging());
  colorRenderer.SetRibbonColor(ribbon.Color());
  Signal::Get<TavrinStartedDragging>().AddListener(this, &RibbonSegmentPartVisual::OnStartedDragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &RibbonSegmentPartVisual::OnStopedDragging);
}

void RibbonSegmentPartVisual::ResetObject() {
  // The handlers read the ribbon through `renderer`, which is not cleared here, so they must not
  // be called after a reset.
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this);
}

void RibbonSegmentPartVisual::OnStartedDragging(IRibbon& ribbon, const Finger&) {
  // Drags of other ribbons arrive here as well and must not change this piece.
  if (&ribbon == renderer->GetRibbon()) colorRenderer.SetDragged(true);
}

void RibbonSegmentPartVisual::OnStopedDragging(IRibbon& ribbon) {
  if (&ribbon == renderer->GetRibbon()) colorRenderer.SetDragged(false);
}

void RibbonPieceRenderer::Init(IRibbonRenderer& ribbonRenderer) {
  visual.Init(ribbonRenderer);
  RegisterForDespawn();
}

void RibbonPieceRenderer::ResetObject() {
  visual.ResetObject();
  UnregisterFromDespawn();
}

// The data is stored for GetSegmentData, and Orient holds what differs between a straight and a
// turn.
void RibbonPieceRenderer::UpdateSegment(const SegmentData& data) {
  segmentData = data;
  Orient(animator, data);
}

void RibbonBodyRenderer::Orient(Animator& animator, const SegmentData& data) const {
  // On a straight the way in equals the way out, so the way in is enough: (1, 0) and (-1, 0) are
  // both horizontal, (0, 1) is not.
  animator.SetBool(AnimatorConstants::Horizontal, data.InDirection().y == 0);
}

void RibbonTurnRenderer::Orient(Animator& animator, const SegmentData& data) const {
  // Towards the two neighbours that it joins; the animator counts y downwards.
  const Vector2Int sides = data.OutDirection() - data.InDirection();
  // Coming in by (1, 0) and leaving by (0, 1) gives sides of (-1, 1), sent as (-1, -1), which the
  // turn's template rotates by 180 degrees. Unit steps at right angles make both parts 1 or -1; a
  // straight would give (0, 0), for which the template has no case.
  animator.SetInteger(AnimatorConstants::Dir_X, sides.x);
  animator.SetInteger(AnimatorConstants::Dir_Y, -sides.y);
}

// The object is turned against the start direction, while the animator gets that direction itself,
// or its opposite if flipDirection is set. Draw does not touch the tail, so this holds until the
// next Init.
void RibbonStartOffscreenBodyRenderer::Init(IRibbonRenderer& renderer) {
  const Vector2Int outward = ToVectorInt(renderer.GetRibbon()->StartDirection());
  GetObject().SetRotation(RotationExtensions::LookTowards2D(Vector2(-outward)));
  config.animator->SetKeepsState(true);
  SetFacing(*config.animator, config.flipDirection ? -outward : outward);
  config.visual->Init(renderer);
}

void RibbonStartOffscreenBodyRenderer::ResetObject() {
  config.animator->SetKeepsState(false);
  config.visual->ResetObject();
}

void RibbonOverBridgeBody::Init(const SegmentData& data) {
  bridge = InGameReferenceManager::BlockGrid().MechanicAt<ICrossing>(data.position);
}

void RibbonOverBridgeBody::DoubleDotCoveredChanged(bool covered) { animator.SetBool(ANIM_COVERED, covered); }

Template<RibbonBodyRenderer> RibbonBodyTemplate() {
  return {"Straight", [](Object& root) -> RibbonBodyRenderer& {
            TrackPiece& track = TrackPiece::AddTo(root, TrackShape::Straight);
            // The unrotated track lies horizontally. With a fade of 0 the piece changes over
            // without passing through slanted angles.
            auto& animator = root.Add<Animator>(AnimatorController().Switch(
                AnimatorConstants::Horizontal,
                {.off = Clip().Rotate(track, 90.0f), .on = Clip().Rotate(track, 0.0f), .fade = 0}));
            return root.Add<RibbonBodyRenderer>(animator, root.Add<RibbonSegmentPartVisual>(track));
          }};
}

Template<RibbonTurnRenderer> RibbonTurnTemplate() {
  return {"Turn", [](Object& root) -> RibbonTurnRenderer& {
            TrackPiece& track = TrackPiece::AddTo(root, TrackShape::Turn);
            const auto turned = [&](float degrees) { return Clip().Rotate(track, degrees); };
            // These four cases are the only pairs that RibbonTurnRenderer::Orient sends for a
            // right-angled turn. Their y is already negated, so the unrotated piece at (1, 1)
            // joins the neighbours at +x and -y on the board.
            auto& animator = root.Add<Animator>(AnimatorController().Select(
                AnimatorConstants::Dir_X, AnimatorConstants::Dir_Y,
                {{{1, 1}, turned(0)}, {{1, -1}, turned(90)}, {{-1, -1}, turned(180)}, {{-1, 1}, turned(270)}}));
            return root.Add<RibbonTurnRenderer>(animator, root.Add<RibbonSegmentPartVisual>(track));
          }};
}

Template<RibbonStartOffscreenBodyRenderer> RibbonTailTemplate() {
  return {"Tail", [](Object& root) -> RibbonStartOffscreenBodyRenderer& {
            TrackPiece& lane = TrackPiece::AddLaneTo(root);
            // The same lane is given to the animator and to the visual, so one track is both
            // turned and coloured.
            return root.Add<RibbonStartOffscreenBodyRenderer>({.animator = &root.Add<Animator>(LaneController(lane)),
                                                               .visual = &root.Add<RibbonSegmentPartVisual>(lane)});
          }};
}

}  // namespace tavrin
