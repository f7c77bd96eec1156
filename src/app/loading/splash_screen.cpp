#include "app/loading/splash_screen.h"

#include "app/loading/progress_bar.h"
#include "app/loading/reference_manager.h"
#include "app/loading/splash_picture.h"
#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/scenes/setup_game_scenes.h"
#include "core/signals/application_signals.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/render/atlas_preloads.h"
#include "state/progress/level_pack_manager.h"

namespace tavrin::LoadingScene {

namespace {

using AnimatorConstants::Next;
using AnimatorConstants::Shown;
constexpr AnimatorParameter kLoading{"Loading"};
/// The bar's share once the last of the game's scenes has loaded.
constexpr float kScenesLoaded = 0.8f;

/// The clip that lifts the sheet like a curtain, whatever the screen's height.
Clip Lift(UIRect& sheet) {
  const auto lift = [&sheet](float share) { sheet.SetAnchoredPosition({0, share * sheet.Height()}); };
  return Clip()
      .Drive(lift, {{0.3f, 0}, {0.9f, 1, Ease::InOutCubic}})
      .Active(sheet.GetObject(), {{0, true}, {0.9f, false}});
}

}  // namespace

void SplashScreen::Init() {
  config.tapButton->OnClick().AddListener(this, [this] { tapButtonPressed = true; });
}

Routine SplashScreen::Show() {
  tapButtonPressed = false;
  config.tapButton->SetInteractable(false);
  config.animator->SetBool(Shown, true);
  co_await WaitSeconds(1);
}

Routine SplashScreen::LoadLevels() {
  config.animator->SetBool(kLoading, true);
  ReferenceManager::GetProgressBar().SetProgress(0);
  // While the bar fills, so that the first frames of the game do not wait for their pictures.
  for (const char* atlas : {"ui", "pelko"}) PreloadAtlas(atlas);
  co_await SetupGameScenes::Setup([this](float percent) {
    AnimateLoadingBar(percent);
    // The bar's last stretch comes once the game's scenes have started and the player's progress is known. Only a new
    // player goes from here to the board; anyone else sees the town, and the board comes in behind the level's cover.
    if (percent > kScenesLoaded && LevelPackManager::GetLastestPackIndex() == 0) PreloadAtlas("board");
  });
  co_await WaitSeconds(0.25f);

  config.tapButton->SetInteractable(true);
  config.animator->ResetTrigger(Next);
  config.animator->SetTrigger(Next);
  co_await WaitUntil([this] { return tapButtonPressed; });

  config.tapButton->SetInteractable(false);
  config.animator->SetBool(Shown, false);
  // A listener that throws must not leave the loading scene over the game.
  Guarded([] { Signal::Get<SplashScreenClosedSignal>().Dispatch(); });
  co_await WaitSeconds(1);
}

void SplashScreen::AnimateLoadingBar(float percent) { ReferenceManager::GetProgressBar().AnimateProgress(percent); }

SplashScreen& AddSplashScreen(Object& canvas) {
  Object& root = AddRect(canvas, "SplashScreen", Placement::Stretch()).GetObject();
  UIRect& sheetRect = AddRect(root, "Sheet", Placement::Stretch()).SetClips();
  Object& sheet = sheetRect.GetObject();
  Object& pictureRoot = AddRect(sheet, "Picture", Placement::Stretch()).GetObject();
  const SplashPicture picture = AddSplashPicture(pictureRoot);
  // The cover hides the picture and the bar until the splash opens. Left out, they do not hold up the first frame, and
  // their pages come in one a frame behind the logos.
  PreloadAtlas("loading");
  PreloadAtlas("ui");

  Object& prompt = AddRect(sheet, "Prompt", Placement::At(Anchor::Bottom, {0, 185})).GetObject();
  Object& promptText =
      AddText(prompt, "Tap to start", MeadowText(Font::ExtraBold, 96), Placement::Centered({900, 140})).GetObject();
  Image& cover = AddImage(sheet, {}, Placement::Stretch(), Color::Hex(0xFFF7E6));
  Button& tapButton = AddRect(sheet, "Tap", Placement::Stretch()).GetObject().Add<Button>();
  tapButton.SetInteractable(false);
  // Above the tap, which takes no touch until the game is ready, so that the bar's own button can be pressed.
  Object& bar = AddProgressBar(sheet).GetObject();

  AudioSource& whistle = AddUiSound(root, "train/whistle");
  AudioSource& swoosh = AddUiSound(root, "ui/transition");

  AnimatorController controller;
  for (const Clip& loop : picture.ambience) controller.Always(loop);
  controller.Always(Clip().Scale(promptText, {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}}).Loop());

  AnimatorLayer& curtain = controller.AddLayer();
  curtain.State("Hidden", Clip().Active(pictureRoot, false).Active(bar, false)).To("Open").If(Shown);
  curtain
      .State("Open", Clip()
                         .With(picture.arrive)
                         .Alpha(cover, {{0, 1}, {0.35f, 0}})
                         .Scale(bar, {{0.5f, 0}, {0.85f, 1, Ease::OutBack}}))
      .To("Closed")
      .Unless(Shown);
  curtain
      .State("Closed",
             Lift(sheetRect).With(picture.depart).Alpha(cover, 0).Scale(prompt, {{0, 1}, {0.25f, 0, Ease::InBack}}))
      .OnEnter([&swoosh] { swoosh.Play(); });

  AnimatorLayer& stage = controller.AddLayer();
  stage.State("Checking", Clip().Active(prompt, false)).To("Loading").If(kLoading);
  stage.State("Loading", Clip(picture.warmUp).Active(prompt, false)).To("Ready").On(Next);
  stage
      .State("Ready", Clip(picture.ready)
                          .Scale(bar, {{0, 1}, {0.2f, 0, Ease::InBack}})
                          .Scale(prompt, {{0.15f, 0}, {0.45f, 1, Ease::OutBack}}))
      .OnEnter([&whistle] { whistle.Play(); });

  return root.Add<SplashScreen>({.animator = &root.Add<Animator>(std::move(controller)), .tapButton = &tapButton});
}

}  // namespace tavrin::LoadingScene
