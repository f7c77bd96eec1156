#pragma once

#include "engine/render/camera.h"
#include "engine/run/run.h"

namespace tavrin {

/// The three cameras, for the scenes that do not own them. Each is empty until its scene registers it.
class GameCameras final {
 public:
  static Handle<Camera> UICamera() { return PerRun<GameCameras>().ui; }
  static Handle<Camera> GameplayCamera() { return PerRun<GameCameras>().gameplay; }
  static Handle<Camera> WorldCamera() { return PerRun<GameCameras>().world; }

  static void SetUICamera(Camera& camera) { PerRun<GameCameras>().ui = camera; }
  static void SetGameplayCamera(Camera& camera) { PerRun<GameCameras>().gameplay = camera; }
  static void SetWorldCamera(Camera& camera) { PerRun<GameCameras>().world = camera; }

 private:
  Handle<Camera> ui;
  Handle<Camera> gameplay;
  Handle<Camera> world;
};

}  // namespace tavrin
