/*
 * Runs two pooled visuals: a finger that acts out the first drag after a wait, and a ribbon head
 * that slides in and pulses. The finger shows only when its wait is over, no lesson guide is up
 * and the preference is on; the first two conditions meet in `UpdateShown`, the last one switches
 * the whole animated object. A change of position on the board retires the finger until the next
 * `Init`. The sliding head prepares itself in `Init`, starts on the level's start signal and
 * despawns itself at the end.
 */
#include "gameplay/ribbon/feedback/ribbon_guides.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "state/application/preferences.h"
#include "state/progress/progress_settings.h"
#include "state/progress/unlockable_items_list.h"
#include "ui/theme/palette.h"

namespace tavrin {

void RibbonTapGuide::Init(Vector2Int firstStep) {
  // Comes before the early return below, because `ResetObject` unregisters in either case.
  RegisterForDespawn();
  config.animator->SetKeepsState(true);
  config.heading->SetRotation(AngleOf(Vector2(firstStep)));
  // The hand is a descendant of the heading and turns with it, so its world rotation is put back
  // to 0 afterwards. With a first step of (0, 1) the drag runs along that step while the finger
  // stays upright.
  config.hand->SetRotation(0);
  // While the finger is still locked for this pack, no wait starts and nothing is listened to.
  if (!Unlockables().IsUnlocked(UnlockableItem::RibbonFingerGuide, Progress().currentPack.GetValue().packIndex)) return;

  waited = false;
  waitRoutine = StartRoutine(WaitAndShow());
  BoolGameSetting& enabledValue = Preferences().fingerGuideEnabled;
  // The listener hears only later changes, so the present value is applied by hand.
  EnabledValueChanged(enabledValue.GetValue());
  enabledValue.OnChange.AddListener(this, &RibbonTapGuide::EnabledValueChanged);
  LessonGuideShown().OnChange.AddListener(this, &RibbonTapGuide::UpdateShown);
  // There is no test for whose ribbon moved: a step of any ribbon shows that the player knows how
  // to drag.
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &RibbonTapGuide::RibbonMoved);
}

void RibbonTapGuide::ResetObject() {
  // Does most of the cleaning: it stops the wait, hides the finger and drops two of the listeners.
  // The preference listener outlives a move and is removed only here.
  RibbonMoved();
  Preferences().fingerGuideEnabled.OnChange.RemoveListeners(this);
  UnregisterFromDespawn();
}

BoolGameSetting& RibbonTapGuide::LessonGuideShown() {
  // `PerRun` is asked by type, so this local struct gives the flag a slot of its own, apart from
  // any other `BoolGameSetting` kept that way.
  struct Shown {
    BoolGameSetting value;
  };
  return PerRun<Shown>().value;
}

Routine RibbonTapGuide::WaitAndShow() {
  co_await WaitSeconds(config.waitTime);
  waited = true;
  UpdateShown();
}

void RibbonTapGuide::UpdateShown() {
  // Worked out anew whenever either input changes, so a finger hidden by a lesson comes back when
  // the lesson's guide goes, provided that the wait is over and no ribbon has moved.
  config.animator->SetBool(AnimatorConstants::Shown, waited && !LessonGuideShown().GetValue());
}

void RibbonTapGuide::RibbonMoved() {
  waitRoutine.Stop();
  // Must be cleared before `UpdateShown`, which would otherwise leave the finger in sight.
  waited = false;
  UpdateShown();
  Signal::RemoveListeners<RibbonPositionChangedSignal>(this);
  LessonGuideShown().OnChange.RemoveListeners(this);
}

// Separate from `Shown`, so switching the preference off and on neither restarts the wait nor
// loses its result.
void RibbonTapGuide::EnabledValueChanged(bool enabled) { config.animator->GetObject().SetActive(enabled); }

void RibbonStartAnimation::Init(IRibbonSave& ribbon) {
  config.animator->SetBool(AnimatorConstants::Horizontal, IsHorizontal(ribbon.StartDirection()));
  GetObject().SetPosition(InGameReferenceManager::BlockGrid().Convert(ribbon.Points().front()));
  GetObject().SetRotation(AngleOf(-ToVector2(ribbon.StartDirection())));
  // The root is turned to face into the board, so a negative local x lies outside it: for a start
  // direction of (-1, 0), the head waits 10 units to the left of the first point.
  config.moveTransform->SetLocalPosition({-10, 0});
  config.pulse->GetObject().SetLocalScale(0);
  const Color color = GetLightColor(ribbon.Color());
  config.coloredSprite->SetColor(color);
  // The last run faded the pulse to 0, so a reused object needs its alpha set again.
  config.pulse->SetColor(color.WithAlpha(InGameReferenceManager::AnimationSettings().ribbon.spawnAnim_PulseAlpha));
  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, &RibbonStartAnimation::StartAnimation);
  RegisterForDespawn();
}

void RibbonStartAnimation::ResetObject() {
  // A tween left running would reach its completion callback and despawn an object that has
  // already been reset.
  moveTween.Kill();
  Signal::RemoveListeners<LevelStartAnimation_StartSignal>(this);
  UnregisterFromDespawn();
}

void RibbonStartAnimation::StartAnimation() {
  const InGameAnimationSettings::Ribbon& timing = InGameReferenceManager::AnimationSettings().ribbon;
  // The slide to local x 0 comes first. The pulse then grows and fades at the same time, and the
  // despawn waits for the longer of the two.
  moveTween = Tween::Sequence(this)
                  .Append(Tween::MoveX(*config.moveTransform, 0, timing.spawnAnimRibbonParam))
                  .Append(Tween::Scale(*config.pulse, timing.spawnAnim_PulseSize, timing.spawnAnim_PulseScale))
                  .Join(Tween::Fade(*config.pulse, 0, timing.spawnAnim_PulseFade))
                  .OnComplete([this] { DespawnObject(); });
}

Template<RibbonTapGuide> RibbonTapGuideTemplate() {
  return {"RibbonTapGuide", [](Object& root) -> RibbonTapGuide& {
            // Each level of the hierarchy has one job: `Guide` turns, `Slider` travels along the
            // turned x axis, and `Hand` undoes the turn for the sprites.
            Object& heading = root.AddChild("Guide");
            Object& slider = heading.AddChild("Slider");
            Object& hand = slider.AddChild("Hand");
            SpriteRenderer& ring =
                AddSprite(hand, "board/fx/ring", {.order = 90, .sortingLayer = SortingLayers::kEffects});
            SpriteRenderer& finger =
                AddSprite(hand, "board/guide/finger", {.order = 91, .sortingLayer = SortingLayers::kEffects});
            // The finger fades in by 0.25 and presses down by 0.45, while the ring spreads from
            // 0.4 to 0.9. The slider travels one unit between 0.6 and 1.25, the finger lifts by
            // 1.5 and is gone by 1.8. Lasting 2.2 leaves a pause of 0.4 before the loop.
            const Clip drag = Clip()
                                  .Alpha(finger, {{0, 0}, {0.25f, 1}, {1.5f, 1}, {1.8f, 0}})
                                  .Scale(finger, {{0.25f, 1}, {0.45f, 0.88f}, {1.3f, 0.88f}, {1.5f, 1}})
                                  .Scale(ring, {{0.4f, 0}, {0.9f, 1, Ease::OutQuad}})
                                  .Alpha(ring, {{0.5f, 1}, {0.9f, 0}})
                                  .MoveX(slider, {{0.6f, 0}, {1.25f, 1}})
                                  .Lasting(2.2f)
                                  .Loop();
            auto& animator = heading.Add<Animator>(AnimatorController().Switch(
                AnimatorConstants::Shown, {.off = Clip().Alpha(finger, 0.0f).Alpha(ring, 0.0f), .on = drag}));
            return root.Add<RibbonTapGuide>({.animator = &animator, .heading = &heading, .hand = &hand});
          }};
}

Template<RibbonStartAnimation> RibbonStartAnimationTemplate() {
  return {"RibbonStartAnimation", [](Object& root) -> RibbonStartAnimation& {
            Object& slider = root.AddChild("Slider");
            const SpriteOptions place{.order = PieceOrder::kHead, .sortingLayer = SortingLayers::kPieces};
            // The head hangs on the slider and moves with it; the pulse hangs on the root, so it
            // stays where the head will stop.
            return root.Add<RibbonStartAnimation>(
                {.animator = &root.Add<Animator>(AnimatorController().Bool(AnimatorConstants::Horizontal)),
                 .moveTransform = &slider,
                 .coloredSprite = &AddSprite(slider, "board/track/head", place),
                 .pulse = &AddSprite(root, "board/fx/spot", place)});
          }};
}

}  // namespace tavrin
