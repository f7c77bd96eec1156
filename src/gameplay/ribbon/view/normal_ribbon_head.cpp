/*
 * Shows a ribbon's head on the cells that are not exits, and lets it react to a drag. Init
 * subscribes to the drag signals, which switch the glow and the blob on and off, while
 * UpdateRenderer follows the path: it turns the half track, plays a step and hides the head on an
 * exit. The two run independently, so a drag changes the cell only through a new UpdateRenderer
 * call. ResetObject must run before the ribbon goes away, since the drag handlers read it through
 * `parent`.
 */
#include "gameplay/ribbon/view/normal_ribbon_head.h"

#include "core/animation/animator_constants.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/view/head_parts.h"
#include "gameplay/ribbon/view/track_renderers.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kStep{"Step"};

// The looping clip swells the glow between 1.1 and 0.95, and the other one, which does not loop,
// grows it from 0.6 to 1. The holder is returned, not the sprite, because it is the object that
// ShowHeld switches.
Object& AddGlow(Object& parent) {
  Object& holder = parent.AddChild("Glow");
  SpriteRenderer& glow =
      AddSprite(holder, "board/track/head_glow", {.order = PieceOrder::kHead, .sortingLayer = SortingLayers::kPieces});
  holder.Add<Animator>(AnimatorController()
                           .Always(Clip().Scale(glow, {{0, 1.1f}, {0.5f, 0.95f}, {1, 1.1f}}).Loop())
                           .Always(Clip().Scale(glow, {{0, 0.6f}, {0.12f, 1, Ease::OutQuad}})));
  return holder;
}

}  // namespace

void DraggedRibbonHead::Init(IRibbonRenderer& renderer) {
  parent = &renderer;
  // ResetObject leaves the glow as it is, so a head that was reset in the middle of a drag would
  // otherwise start its next use still glowing.
  ShowHeld(false);
  visual.Init(renderer);
  fakeMetaBall.Init(renderer);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &DraggedRibbonHead::Dragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &DraggedRibbonHead::StoppedDraggin);
}

void DraggedRibbonHead::ResetObject() {
  visual.ResetObject();
  fakeMetaBall.ResetObject();
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this);
}

void DraggedRibbonHead::Dragging(IRibbon& ribbon, const Finger& finger) {
  // The signal is not tied to one ribbon, so the drags of others have to be dropped here.
  if (&ribbon != parent->GetRibbon()) return;
  ShowHeld(true);
  fakeMetaBall.FollowFinger(finger);
}

void DraggedRibbonHead::StoppedDraggin(IRibbon& ribbon) {
  if (&ribbon != parent->GetRibbon()) return;
  ShowHeld(false);
  fakeMetaBall.StopFollowing();
}

void NormalRibbonHead::Init(IRibbonRenderer& renderer) {
  DraggedRibbonHead::Init(renderer);
  config.animator->SetKeepsState(true);
  config.disc->SetRibbonColor(renderer.GetRibbon()->Color());
}

void NormalRibbonHead::ResetObject() {
  DraggedRibbonHead::ResetObject();
  config.animator->SetKeepsState(false);
  shownCell.reset();
}

void NormalRibbonHead::UpdateRenderer(const SegmentData& data) {
  config.animator->SetInteger(AnimatorConstants::Dir_X, data.InDirection().x);
  config.animator->SetInteger(AnimatorConstants::Dir_Y, data.InDirection().y);
  const bool isShown = !IsExit(data.position);
  // A redraw on the same cell must not replay the step, and neither must the first cell after a
  // reset, when shownCell is empty. From (2, 3) to (2, 3) nothing plays; on to (3, 3) it does.
  // Exits are remembered too, so coming back from one counts as a step.
  if (isShown && shownCell && shownCell != data.position) config.animator->SetTrigger(kStep);
  shownCell = data.position;
  GetObject().SetActive(isShown);
}

NormalRibbonHead& AddNormalRibbonHead(Object& parent) {
  Object& head = parent.AddChild("Normal head");
  TrackPiece& half = TrackPiece::AddTo(head, TrackShape::Half);
  Object& glow = AddGlow(head);
  RibbonFakeMetaball& blob = RibbonFakeMetaball::AddTo(head);
  HeadDisc& disc = HeadDisc::AddTo(head);

  // The half track points back to the cell the ribbon came from: a head that arrived by (1, 0) has
  // it turned towards (-1, 0).
  const auto joinBack = [&](Vector2 arrival) { return Clip().Rotate(half, AngleOf(-arrival)); };
  auto& animator = head.Add<Animator>(
      AnimatorController()
          .Select(AnimatorConstants::Dir_X, AnimatorConstants::Dir_Y, ClipForEachSide(joinBack))
          .OneShot(kStep, Clip().Stretch(disc, {{0, {1.12f, 0.9f}}, {0.2f, {1, 1}, Ease::OutBack}})));
  return head.Add<NormalRibbonHead>({.animator = &animator,
                                     .visual = &head.Add<RibbonSegmentPartVisual>(half),
                                     .fakeMetaBall = &blob,
                                     .disc = &disc,
                                     .holdVFX = &glow});
}

}  // namespace tavrin
