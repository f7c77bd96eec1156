/*
 * Polls the ad and store services on each update and keeps one screen for as long as its service
 * reports a request. A new request gets an object with its own canvas on the shared camera, filled
 * by the matching build function. The screens do not remove themselves: their buttons answer the
 * service, and the screen is destroyed here once the request is gone.
 */
#include "app/stand_ins/stand_in_screens.h"

#include "app/stand_ins/house_ad.h"
#include "app/stand_ins/store_sheet.h"
#include "engine/canvas/canvas.h"
#include "engine/scene/template.h"
#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

/// Over every camera of the game, under the loading scene's.
constexpr int kCameraDepth = 900;

class StandInScreens final : public Component {
 public:
  explicit StandInScreens(Camera& camera) : camera(camera) {}

 private:
  void OnUpdate() override {
    Follow(ad, Sdk().ads.OnScreen(), "HouseAd", BuildHouseAd);
    Follow(sheet, Sdk().store.Asking(), "StoreSheet", BuildStoreSheet);
  }

  /// Keeps `screen` alive for as long as there is a `request`.
  void Follow(Handle<Object>& screen, const auto& request, const char* name, auto build) {
    // The check of the handle gives one screen per request instead of one per frame.
    if (request && !screen) {
      screen = BuildObject(name, &GetObject(), [&](Object& root) {
        build(AddCanvas(root, name, {.camera = &camera}).GetObject().AddChild("Screen"), *request);
      });
    } else if (!request && screen) {
      screen->Destroy();
    }
  }

  Camera& camera;
  Handle<Object> ad;
  Handle<Object> sheet;
};

}  // namespace

void AddStandInScreens(Object& root) {
  // The mask of 0 selects none of the game's layers; what this camera shows comes from the
  // canvases that Follow assigns to it.
  Camera& camera = root.AddChild("Camera").Add<Camera>({.cullingMask = 0, .depth = kCameraDepth});
  root.Add<StandInScreens>(camera);
}

}  // namespace tavrin
