#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/exit_point_graphic.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/train/train_setup.h"
#include "gameplay/tutorial/board_elements.h"
#include "gameplay/tutorial/popup_elements.h"
#include "gameplay/tutorial/tutorial_events.h"
#include "gameplay/tutorial/tutorial_screen.h"
#include "gameplay/tutorial/wallet_elements.h"
#include "state/progress/unlockable_items_list.h"

namespace tavrin {
namespace {

using enum PopupScreen;

/// One more than a new player owns, so that the lesson's hint is a present.
constexpr int kHintsForLesson = 4;

/// The largest that the lessons' fingers grow as they press, with the overshoot of the pop that brings them in.
constexpr float kFingerLargestScale = 1.25f;

SpriteRenderer& AddFinger(Object& parent) {
  SpriteRenderer& finger =
      AddSprite(parent, "board/guide/finger", {.order = 500, .sortingLayer = SortingLayers::kEffects});
  finger.GetObject().Add<FingerStaysOnScreen>(finger, kFingerLargestScale);
  return finger;
}

/// The board waits under a veil, without its train, until Pelko has had his say.
void AddFirstLevel(TutorialScreen& screen) {
  TutorialGameEvents& events = TutorialEvents();
  SpriteRenderer& veil = AddSprite(screen.GetObject(), "ui/shape/white",
                                   {.order = 1000,
                                    .sortingLayer = SortingLayers::kEffects,
                                    .color = Color::Hex(0x241B33, 0.5f),
                                    .size = Vector2(60, 60)});
  Object& guide = screen.GetObject().AddChild("Guide");
  SpriteRenderer& finger = AddFinger(guide);
  auto& fingerAnimator = guide.Add<Animator>();

  screen.Add<ShowPopup>(FTUE_1_1_Popup);
  auto& cover = screen.Add<TutorialCoverLevel>(veil);
  auto& group = screen.Add<TutorialGroup>(std::vector{&finger});
  screen.Add<Tutorial_1_FingerAnimation>(fingerAnimator, finger.GetObject());
  screen.Add<CustomTrainSetup>(std::make_unique<TrainSetup>(), events.initGameplay);
  screen.Add<FTUE_1_1_ToogleVFX>(ExitPointGraphic::FTUEIdleVFXEvent(), false, events.fadeLevelMask);

  events.fadeLevelMask.AddListener(&screen, [&cover, &group, &fingerAnimator](bool masked) {
    if (masked) return cover.Cover();
    cover.Uncover();
    group.FadeIn();
    fingerAnimator.Play("On");
  });
}

/// After a way that misses a tile, a finger shows that a tap pulls the track back.
void AddMissedTileLevel(TutorialScreen& screen) {
  TutorialGameEvents& events = TutorialEvents();
  Object& guide = screen.GetObject().AddChild("Guide");
  SpriteRenderer& finger = AddFinger(guide);
  const Clip tap =
      Clip().Scale(finger.GetObject(), {{0, 1.1f}, {0.3f, 0.85f, Ease::InQuad}, {0.6f, 1.1f}, {1, 1.1f}}).Loop();
  auto& animator = guide.Add<Animator>(
      AnimatorController().Switch(AnimatorConstants::Shown, {.off = Clip().Scale(finger.GetObject(), 0), .on = tap}));

  screen.Add<ShowPopup>(FTUE_1_3_Popup);
  screen.Add<IncorrectPathEventSender>(events.incompletePath, events.detachedRibbon);
  screen.Add<ResetRibbonTutorial>(animator);
  auto& group = screen.Add<TutorialGroup>(std::vector{&finger});

  events.incompletePath.AddListener(&group, &TutorialGroup::FadeIn);
  events.detachedRibbon.AddListener(&group, [&group] { group.FadeOut(); });
}

int FirstPackWith(UnlockableItem item) { return Unlockables().GetLevelForUnlock(item) - 1; }

}  // namespace

TutorialScreenInitializer& AddTutorialScreens(Object& object) {
  auto& screens = object.Add<TutorialScreenInitializer>();

  // These five popups count their levels themselves: exactly their pack must lie below the gate of `LevelProgression`.
  AddFirstLevel(screens.AddScreen({0, 0}));
  screens.AddScreen({0, 1}).Add<ShowPopup>(FTUE_1_2_Popup);
  AddMissedTileLevel(screens.AddScreen({0, 2}));
  screens.AddScreen({0, 3}).Add<ShowPopup>(FTUE_1_4_Popup);
  screens.AddScreen({0, 4}).Add<ShowPopup>(FTUE_1_5_Popup);

  for (const int level : {0, 1}) {
    screens.AddScreen({FirstPackWith(UnlockableItem::LevelTimer), level}).Add<ShowPopup>(FTUE_2_1_Popup);
  }

  TutorialScreen& hint = screens.AddScreen({FirstPackWith(UnlockableItem::Powerup1), 0});
  hint.Add<HintFTUEAmount>(kHintsForLesson);
  hint.Add<ShowPopup>(FTUE_4_1_Popup);
  hint.Add<HidePopupOnPowerup>(FTUE_4_1_Popup);
  return screens;
}

}  // namespace tavrin
