/*
 * Builds and drives the look of a ribbon's head on an exit. It has two child looks, connected and
 * completed, and shows one at a time. `AddExitRibbonHead` builds both and hands their parts over
 * in a `Config`; `Init` then ties them to a renderer's ribbon and starts listening.
 * `UpdateRenderer` shows the head only on an exit cell and turns it to its arrival, and a valid
 * exit switches it to the completed look. The error signs sit in the connected look and follow the
 * popup signals.
 */
#include "gameplay/ribbon/view/exit_ribbon_head.h"

#include "core/game/object_layers.h"
#include "core/signals/interface_signals.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/exit_point.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/view/head_parts.h"
#include "gameplay/ribbon/view/track_renderers.h"

namespace tavrin {
namespace {

using SignType = ExitRibbonErrorSign::Type;

constexpr float kDiscScale = 0.85f;
constexpr int kSignOrder = 100;

SpriteRenderer& AddEffectSprite(Object& parent, Sprite sprite, int order) {
  return AddSprite(parent, sprite, {.order = order, .sortingLayer = SortingLayers::kEffects});
}

// The keys are time and value: from nothing to 1.15 at 0.13, then back to full size at 0.2.
Clip Pop(ObjectRef target) { return Clip().Scale(target, {{0, 0}, {0.13f, 1.15f, Ease::OutQuad}, {0.2f, 1}}); }

ExitRibbonErrorSign& AddErrorSign(Object& parent, SignType type, Sprite sprite) {
  Object& sign = parent.AddChild("Error sign", {0, 0.2f});
  SpriteRenderer& picture = AddEffectSprite(sign, sprite, kSignOrder);
  SetLayer(sign, ObjectLayer::BoardTap);
  // Smaller than its picture: it outranks the head below it, which the player has to be able to take back.
  sign.Add<Collider>({.radius = 0.12f, .offset = {0, 0.5f}});
  // Both clips can run at once on the picture, because one drives its scale and the other its y
  // position.
  sign.Add<Animator>(AnimatorController()
                         .Always(Pop(picture))
                         .Always(Clip().MoveY(picture, {{0, 0}, {0.6f, 0.04f}, {1.2f, 0}}).Loop()));
  return sign.Add<ExitRibbonErrorSign>(type);
}

/// Adds what both looks have, and returns the layer that turns it to the cell that the head came from.
AnimatorController AddTrackAndDisc(Object& look, ExitRibbonHead::Config& config) {
  TrackPiece& half = TrackPiece::AddTo(look, TrackShape::Half);
  config.tracks.push_back(&look.Add<RibbonSegmentPartVisual>(half));
  config.discs.push_back(&HeadDisc::AddTo(look));
  config.discs.back()->GetObject().SetLocalScale(kDiscScale);
  // The arrival is the way the head moved, so its opposite points back along the path: after a
  // step by (1,0) the half track is turned towards (-1,0).
  const auto joinBack = [&](Vector2 arrival) { return Clip().Rotate(half, AngleOf(-arrival)); };
  return AnimatorController().Select(kFacingX, kFacingY, ClipForEachSide(joinBack));
}

void AddConnectedLook(Object& head, ExitRibbonHead::Config& config) {
  Object& look = head.AddChild("Connected");
  AnimatorController controller = AddTrackAndDisc(look, config);
  // The last disc in the list is the one that `AddTrackAndDisc` has just added for this look, so
  // that call has to come first.
  controller.Always(Clip().Scale(*config.discs.back(), {{0, 1.3f}, {0.18f, 1, Ease::OutBack}}));
  // As children of the connected look, the signs vanish with it once the completed look takes
  // over.
  config.errorSign = {&AddErrorSign(look, SignType::UseAllBlocks, "board/exit/sign_cells"),
                      &AddErrorSign(look, SignType::WrongPath, "board/exit/sign_path")};
  config.connectedAnimator = &look.Add<Animator>(std::move(controller));
}

void AddCompletedLook(Object& head, ExitRibbonHead::Config& config) {
  Object& look = head.AddChild("Completed");
  AnimatorController controller = AddTrackAndDisc(look, config);
  SpriteRenderer& burst = AddEffectSprite(look, "board/fx/burst", 0);
  SpriteRenderer& tick = AddEffectSprite(look, "board/exit/tick", kSignOrder);
  tick.GetObject().SetLocalScale(0.7f);

  const auto besideTrack = [&](Vector2 arrival) {
    // Keeps the tick off the track: after a sideways arrival it is moved by 0.55 along y, after an
    // upright one by 0.55 along x.
    return Clip().Move(tick, arrival.x != 0 ? Vector2(0, 0.55f) : Vector2(0.55f, 0));
  };
  // The disc has shrunk to nothing at 0.25 and the burst has faded at 0.45, which leaves the track
  // and the tick.
  controller.Select(kFacingX, kFacingY, ClipForEachSide(besideTrack))
      .Always(Clip()
                  .Scale(*config.discs.back(), {{0, 1.2f}, {0.25f, 0, Ease::InBack}})
                  .Scale(burst, {{0, 0.5f}, {0.45f, 1.6f, Ease::OutCubic}})
                  .Alpha(burst, {{0, 1}, {0.45f, 0, Ease::InQuad}})
                  .With(Pop(tick), 0.2f));
  config.completedAnimator = &look.Add<Animator>(std::move(controller));
}

}  // namespace

void ExitRibbonErrorSign::Init() {
  active = true;
  GetObject().SetActive(false);
  // The sign has to listen while it is hidden, since its notice is what brings it out.
  Signal::Get<ShowPopupSignal>().AddListener(this, &ExitRibbonErrorSign::ShowPopup);
  Signal::Get<HidePopupSignal>().AddListener(this, &ExitRibbonErrorSign::HidePopup);
  Signal::Get<HideAllPopupSignal>().AddListener(this, &ExitRibbonErrorSign::HideAllPopup);
}

void ExitRibbonErrorSign::ResetObject() {
  active = false;
  GetObject().SetActive(false);
  Signal::RemoveListeners<ShowPopupSignal, HidePopupSignal, HideAllPopupSignal>(this);
}

void ExitRibbonErrorSign::OnFingerDown(const Finger&) {
  if (!active) return;
  // Opens the popup of this sign's error. That is a different screen from the notice in
  // `FollowNotice`, so showing it does not itself change the sign.
  Show(errorType == Type::WrongPath ? PopupScreen::LevelError_WrongPath_Popup : PopupScreen::LevelError_AllBlock_Popup);
}

void ExitRibbonErrorSign::FollowNotice(PopupScreen popupScreen, bool shown) {
  const PopupScreen notice =
      errorType == Type::WrongPath ? PopupScreen::LevelError_WrongPath_Notice : PopupScreen::LevelError_AllBlock_Notice;
  // Both signs hear of each popup, and each answers only to the notice of its own type.
  if (popupScreen != notice) return;
  active = shown;
  GetObject().SetActive(shown);
}

// The renderer must already have its ribbon, because the discs take their colour from it here.
void ExitRibbonHead::Init(IRibbonRenderer& renderer) {
  parent = &renderer;
  for (ExitRibbonErrorSign* sign : config.errorSign) sign->Init();
  for (RibbonSegmentPartVisual* track : config.tracks) track->Init(renderer);
  for (HeadDisc* disc : config.discs) disc->SetRibbonColor(renderer.GetRibbon()->Color());
  // Undoes a completed look that an earlier use may have left on.
  ShowCompleted(false);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &ExitRibbonHead::LevelCompleted);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &ExitRibbonHead::RibbonPathValid);
  Signal::Get<RestartLevelSignal>().AddListener(this, &ExitRibbonHead::LevelRestarted);
}

void ExitRibbonHead::ResetObject() {
  // From here until the next `Init`, `RibbonPathValid` does nothing.
  parent = nullptr;
  for (ExitRibbonErrorSign* sign : config.errorSign) sign->ResetObject();
  for (RibbonSegmentPartVisual* track : config.tracks) track->ResetObject();
  Signal::RemoveListeners<LevelCompletedSignal, RibbonConnectedToValidExitSignal, RestartLevelSignal>(this);
}

void ExitRibbonHead::UpdateRenderer(const SegmentData& data) {
  // Has to be stored before `ShowCompleted`, which turns both looks to it.
  arrival = data.InDirection();
  GetObject().SetActive(IsExit(data.position));
  // Keeps whichever look is on and only gives both the new facing, so a later step does not undo
  // the completed look.
  ShowCompleted(LooksCompleted());
}

// The look's own active state is the record of completion, so there is no second flag to keep in
// step.
bool ExitRibbonHead::LooksCompleted() const { return config.completedAnimator->GetObject().IsActiveSelf(); }

void ExitRibbonHead::ShowCompleted(bool completed) {
  // The two states are opposites, so the looks never show together.
  config.connectedAnimator->GetObject().SetActive(!completed);
  config.completedAnimator->GetObject().SetActive(completed);
  // A hidden look forgets its state, so that it plays from its beginning whenever it is shown again.
  SetFacing(*config.connectedAnimator, arrival);
  SetFacing(*config.completedAnimator, arrival);
}

void ExitRibbonHead::RibbonPathValid(IRibbon& ribbon) {
  // The signal is raised for any ribbon, so a head has to pick out its own.
  if (parent && &ribbon == parent->GetRibbon()) ShowCompleted(true);
}

ExitRibbonHead& AddExitRibbonHead(Object& parent) {
  Object& head = parent.AddChild("Exit head");
  ExitRibbonHead::Config config;
  // Both looks have to add their parts before the `Config` is moved into the component, and both
  // animators must be set, because `ShowCompleted` uses them without a check.
  AddConnectedLook(head, config);
  AddCompletedLook(head, config);
  return head.Add<ExitRibbonHead>(std::move(config));
}

}  // namespace tavrin
