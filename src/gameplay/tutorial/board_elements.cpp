/*
 * Runs the lesson elements that react to the board: fades, a veil that blocks input, late trains,
 * and fingers that point at the first ribbon. Each element subscribes to signals or game events in
 * Init and drops them in ResetObject, so the two must stay paired. Fades keep their tween in a
 * field, so that a new fade or a reset can end the running one. The fingers take their places from
 * the level save, and FingerStaysOnScreen mirrors them by the area their tips cover.
 */
#include "gameplay/tutorial/board_elements.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/ribbon/feedback/ribbon_guides.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/train/train.h"
#include "gameplay/train/train_registry.h"
#include "state/progress/progress_settings.h"
#include "ui/effects/mirror_to_stay_on_screen.h"

namespace tavrin {
namespace {

// Needs a current level save with at least one ribbon.
IRibbonSave& FirstRibbon() { return Progress().levelSave.GetValue()->Tavrin().front(); }

/// Comes down on the start, slides along the path and out by the exit, and lifts.
Clip TraceClip(Object& finger, IRibbonSave& record) {
  constexpr float kPressSeconds = 0.5f;
  constexpr float kCellSeconds = 0.42f;
  std::vector<ClipKeys<Vector2>::Key> way;
  float time = kPressSeconds;
  for (const Vector2Int& cell : record.Points()) {
    way.emplace_back(time, Vector2(cell));
    time += kCellSeconds;
  }
  // From here `time` is the arrival at the exit. Three points get keys at 0.5, 0.92 and 1.34
  // seconds, and the exit 1.76; the finger is then gone by 2.16, and the loop starts over at 2.66,
  // after half a second without it.
  way.emplace_back(time, Vector2(record.ExitCell()));
  return Clip()
      .Place(finger, way)
      .Scale(
          finger,
          {{0, 0}, {0.25f, 1.1f, Ease::OutBack}, {0.45f, 0.88f}, {time, 0.88f}, {time + 0.2f, 1.1f}, {time + 0.4f, 0}})
      .Lasting(time + 0.9f)
      .Loop();
}

}  // namespace

void TutorialGroup::Init() {
  ShowBox(false);
  SetAlpha(0);
}

void TutorialGroup::ResetObject() {
  tween.Kill();
  ShowBox(false);
  RibbonTapGuide::LessonGuideShown().SetValue(false);
}

void TutorialGroup::FadeIn() {
  tween.Complete();
  Fade(0, 1, fadeIn);
}

void TutorialGroup::FadeOut(Tween::Callback onCompletion) {
  tween.Kill();
  Fade(1, 0, fadeOut);
  // The callback goes on after Fade, which replaces `tween`; set earlier, it would belong to the
  // old one.
  if (onCompletion) tween.OnComplete(std::move(onCompletion));
}

void TutorialGroup::Fade(float from, float to, const TweenParamSet& param) {
  tween = Tween::Value(this, from, to, param, [this](float alpha) { SetAlpha(alpha); });
  // The direction alone decides: 0 to 1 shows the box and raises the guide flag, 1 to 0 clears
  // both. This happens as the fade starts, not when it ends.
  ShowBox(to > from);
  RibbonTapGuide::LessonGuideShown().SetValue(to > from);
}

void TutorialGroup::SetAlpha(float alpha) {
  for (SpriteRenderer* sprite : spriteRenderers) sprite->SetAlpha(alpha);
}

void TutorialGroup::ShowBox(bool shown) {
  if (tutorialBoxAnimator) tutorialBoxAnimator->SetBool(AnimatorConstants::Shown, shown);
}

void TutorialCoverLevel::OnCreated() { spriteRenderer.SetEnabled(false); }

void TutorialCoverLevel::ResetObject() {
  // Uncover gives input back but also starts a fade, so the kill has to follow it. The sprite then
  // goes at once instead of fading.
  Uncover();
  fadeTween.Kill();
  spriteRenderer.SetEnabled(false);
}

void TutorialCoverLevel::Cover() {
  spriteRenderer.SetEnabled(true);
  fadeTween.Kill();
  fadeTween = Tween::Fade(spriteRenderer, alpha, fadeParam);
  Signal::Get<TutorialToggleInputSignal>().Dispatch(false);
}

void TutorialCoverLevel::Uncover() {
  fadeTween.Kill();
  fadeTween = Tween::Tint(spriteRenderer, Color::Clear(), fadeParam);
  Signal::Get<TutorialToggleInputSignal>().Dispatch(true);
}

void FadeSpriteOnCall::Init() {
  fadeEvent.AddListener(this, [this](bool visible) {
    // Ends the previous fade first, so that two never drive the same alpha.
    fadeTween.Kill();
    fadeTween = Tween::Fade(spriteRenderer, visible ? 1 : 0, fadeParam);
  });
  spriteRenderer.SetAlpha(visibleAtStart ? 1 : 0);
}

void FadeSpriteOnCall::ResetObject() {
  fadeEvent.RemoveListeners(this);
  fadeTween.Complete();
}

void FTUE_1_1_ToogleVFX::Init() {
  toggleEvent.Trigger(initialToogleValue);
  maskToggleEvent.AddListener(this, [this](bool masked) {
    // Only lifting the mask is passed on; masking again leaves the effect as it is.
    if (!masked) toggleEvent.Trigger(true);
  });
}

void CustomTrainSetup::Init() {
  // The trains go at once, while their replacements wait for the event.
  InGameReferenceManager::TrainRegistry().DespawnAll();
  initTrainEvent.AddListener(this, &CustomTrainSetup::InitTrains);
}

void CustomTrainSetup::InitTrains() {
  trainSetup->Setup(*Progress().levelSave.GetValue());
  // Runs after Setup, so that the registry already holds the trains that Setup adds.
  for (Train* train : InGameReferenceManager::TrainRegistry())
    Signal::Get<RespawnTrainAtStartSignal>().Dispatch(*train);
}

void IncorrectPathEventSender::Init() {
  Signal::Get<RibbonAttachedToExitSignal>().AddListener(this, [this] {
    // Reaching an exit is reported only while the cleared test fails. Leaving one, below, is
    // reported without a test.
    if (!InGameReferenceManager::LevelClearedTest().Test()) incompletePathEvent.Trigger();
  });
  Signal::Get<RibbonDeattachedToExitSignal>().AddListener(this, [this] { detachedRibbonEvent.Trigger(); });
}

void IncorrectPathEventSender::ResetObject() {
  Signal::RemoveListeners<RibbonAttachedToExitSignal, RibbonDeattachedToExitSignal>(this);
}

void ResetRibbonTutorial::Init() {
  const Vector2 start(FirstRibbon().Points().front());
  animator.GetObject().SetLocalPosition(start);
  // The finger's parent now stands on the start, so the tip covers just the single point at that
  // parent's origin.
  if (auto* stay = animator.GetObject().FindInChildren<FingerStaysOnScreen>()) stay->Covers({{}, {}});
  animator.SetBool(AnimatorConstants::Shown, true);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, [this](IRibbon& ribbon) {
    // One point left means that the ribbon is back to its first cell. Any ribbon counts, not just
    // the one pointed at.
    if (ribbon.Points().Count() == 1) Dismiss();
  });
  Signal::Get<ResetRibbonToPointSignal>().AddListener(this, &ResetRibbonTutorial::Dismiss);
}

void ResetRibbonTutorial::ResetObject() {
  Dismiss();
  Signal::RemoveListeners<RibbonPositionChangedSignal, ResetRibbonToPointSignal>(this);
}

void ResetRibbonTutorial::Dismiss() { animator.SetBool(AnimatorConstants::Shown, false); }

Rect FingerStaysOnScreen::HandOf(Sprite finger, float scale) {
  const Rect bounds = finger.Bounds();
  // The pivot is the origin of the bounds, so scaling both corners keeps the fingertip in place. A
  // hand from (-0.2, -1) to (0.6, 0.2) at scale 1.25 reaches from (-0.25, -1.25) to (0.75, 0.25).
  return {bounds.min * scale, bounds.max * scale};
}

std::pair<bool, bool> FingerStaysOnScreen::Sides(const Rect& hand, const Rect& tips, const Rect& view) {
  return {ComesFromTheOtherSide(hand, tips, view, 0), ComesFromTheOtherSide(hand, tips, view, 1)};
}

void FingerStaysOnScreen::OnLateUpdate() {
  const Object* parent = GetObject().Parent();
  // Without Covers there is no area to test, and the flips stay as they are.
  if (!tips || parent == nullptr) return;
  // Starts from one corner and grows to the other, so the rectangle stays in order even if the
  // parent's transform swaps them.
  const Rect world = Rect{parent->TransformPoint(tips->min), parent->TransformPoint(tips->min)}.Including(
      parent->TransformPoint(tips->max));
  const auto [across, up] =
      Sides(HandOf(finger.GetSprite(), largestScale), world, InGameReferenceManager::MainCamera().View());
  // Set afresh each time from the unflipped sprite, so an earlier flip has no influence on the
  // answer.
  finger.SetFlipX(across);
  finger.SetFlipY(up);
}

void Tutorial_1_FingerAnimation::Init() {
  startPoint = FirstRibbon().Points().front();
  if (auto* stay = finger.Find<FingerStaysOnScreen>()) {
    Rect way{Vector2(startPoint), Vector2(startPoint)};
    // The box around the whole way: cells (0, 0), (2, 0) and (2, 1) with the exit (3, 1) give (0,
    // 0) to (3, 1).
    for (const Vector2Int& cell : FirstRibbon().Points()) way = way.Including(Vector2(cell));
    stay->Covers(way.Including(Vector2(FirstRibbon().ExitCell())));
  }
  animator.SetController(AnimatorController().Switch(
      AnimatorConstants::Show, {.off = Clip().Scale(finger, 0), .on = TraceClip(finger, FirstRibbon()), .fade = 0}));
  animator.SetBool(AnimatorConstants::Show, true);
  Signal::Get<TavrinStartedDragging>().AddListener(this, [this] { animator.SetBool(AnimatorConstants::Show, false); });
  Signal::Get<TavrinStoppedDragging>().AddListener(this, [this](IRibbon& ribbon) {
    // The finger returns only if the drag ended back on the start cell; a ribbon left further
    // along keeps it hidden.
    animator.SetBool(AnimatorConstants::Show, ribbon.Points().Peek() == startPoint);
  });
}

void Tutorial_1_FingerAnimation::ResetObject() {
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this);
}

}  // namespace tavrin
