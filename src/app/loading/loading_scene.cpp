/*
 * Builds the start-up scene and drives it with one routine, from the logos to the scene's own
 * unloading. The steps find the canvas, popup and other parts through `ReferenceManager`, which is
 * filled while the scene is built. Each step is awaited in turn, so one that does not finish holds
 * back all that follow.
 */
#include "app/loading/loading_scene.h"

#include "app/loading/content_downloader.h"
#include "app/loading/error_popup.h"
#include "app/loading/logos.h"
#include "app/loading/progress_bar.h"
#include "app/loading/reference_manager.h"
#include "app/loading/splash_screen.h"
#include "engine/canvas/canvas.h"
#include "engine/render/screen.h"

namespace tavrin {

namespace LoadingScene {

namespace {

/// Above every camera of the game.
constexpr int kCameraDepth = 1000;

/// Runs the start-up sequence.
class GameStartPoint final : public Component {
  void OnStart() override { StartRoutine(StartUp()); }

  Routine StartUp() {
    FitCanvas();
    Screen::OnResized().AddListener(this, &GameStartPoint::FitCanvas);
    // The popup's buttons need their listeners before the download step, which can show it and
    // wait for a click.
    ReferenceManager::GetErrorPopup().Init();
    ReferenceManager::GetProgressBar().Init();
    ReferenceManager::GetSplashScreen().Init();

    co_await ReferenceManager::GetLogos().Show();
    co_await ReferenceManager::GetSplashScreen().Show();
    // Does not finish if this version is no longer supported, so the levels are then not loaded.
    co_await ReferenceManager::GetContentDownloader().Download();
    co_await ReferenceManager::GetSplashScreen().LoadLevels();
    Scenes::Unload(ScenesNames::LoadingScene);
  }

  /// A screen less than twice as tall as it is wide counts as a tablet here, and is scaled by its height.
  void FitCanvas() {
    const Vector2Int size = Screen::Size();
    // Taking the longer and shorter sides makes the test independent of orientation. 1536 by 2048
    // gives 2048 < 3072, a match of 1; 1080 by 2160 gives 2160 < 2160, which is false, a match of
    // 0.
    const bool isTablet = std::max(size.x, size.y) < 2 * std::min(size.x, size.y);
    ReferenceManager::GetCanvas().SetMatchWidthOrHeight(isTablet ? 1 : 0);
  }
};

void Build(Scene& scene) {
  auto& camera = scene.AddObject("Camera").Add<Camera>({.cullingMask = 0, .depth = kCameraDepth});
  Canvas& canvas = AddCanvas(scene.Root(), "Canvas", {.camera = &camera});
  SplashScreen& splashScreen = AddSplashScreen(canvas.GetObject());
  Logos& logos = AddLogos(canvas.GetObject());
  ErrorPopup& errorPopup = AddErrorPopup(canvas.GetObject());

  Object& startPoint = scene.AddObject("GameStartPoint");
  startPoint.Add<ReferenceManager>({.canvas = &canvas,
                                    .logos = &logos,
                                    .progressBar = splashScreen.GetObject().FindInChildren<ProgressBar>(),
                                    .splashScreen = &splashScreen,
                                    .contentDownloader = &startPoint.Add<ContentDownloader>(),
                                    .errorPopup = &errorPopup});
  // Added after `ReferenceManager`, since its routine looks up everything there.
  startPoint.Add<GameStartPoint>();
}

}  // namespace

}  // namespace LoadingScene

void BuildLoadingScene(Scene& scene) { LoadingScene::Build(scene); }

}  // namespace tavrin
