#pragma once

#include "core/scenes/scene_start_point.h"
#include "core/scenes/singleton.h"
#include "engine/render/camera.h"
#include "menu/scene/init_list.h"

namespace tavrin {

class AwardScreen;
class CollectablesScreen;
class EffectsScreen;
class GameplayScreen;
class InputManager;
class PopupsScreenUI;
class SettingsScreen;
class StoreScreen;

/// The camera of every canvas of the menu.
class MainMenuCamera final : public Component {
 public:
  explicit MainMenuCamera(Camera& cam) : cam(cam) {}

  Camera& Cam() const { return cam; }
  /// Registers it as the interface's camera.
  void Init();

 private:
  Camera& cam;
};

/// Marks the root of the menu scene. It has nothing to start or to reset.
class MainMenuManager final : public Component, public virtual IReset {
 public:
  void Init() {}
  void ResetObject() override {}
};

/// The top components of the menu scene.
class MainMenuReferenceManager final : public ReferenceManager<MainMenuReferenceManager> {
 public:
  struct Config {
    MainMenuCamera* mainCamera = nullptr;
    tavrin::SettingsScreen* settingsScreen = nullptr;
    tavrin::GameplayScreen* gameplayScreen = nullptr;
    tavrin::StoreScreen* storeScreen = nullptr;
    tavrin::AwardScreen* awardScreen = nullptr;
    tavrin::CollectablesScreen* collectablesScreen = nullptr;
    InitList bottomMenu;
    PopupsScreenUI* popupScreen = nullptr;
    tavrin::EffectsScreen* effectsScreen = nullptr;
    InitList popupAutoShow;
  };

  explicit MainMenuReferenceManager(Config config) : config(std::move(config)) {}

  static MainMenuCamera& Camera() { return *Instance()->config.mainCamera; }
  static tavrin::SettingsScreen& SettingsScreen() { return *Instance()->config.settingsScreen; }
  static tavrin::StoreScreen& StoreScreen() { return *Instance()->config.storeScreen; }
  static tavrin::GameplayScreen& GameplayScreen() { return *Instance()->config.gameplayScreen; }
  static tavrin::AwardScreen& AwardScreen() { return *Instance()->config.awardScreen; }
  static tavrin::CollectablesScreen& CollectablesScreen() { return *Instance()->config.collectablesScreen; }
  static const InitList& BottomMenu() { return Instance()->config.bottomMenu; }
  static PopupsScreenUI& PopupScreen() { return *Instance()->config.popupScreen; }
  static tavrin::EffectsScreen& EffectsScreen() { return *Instance()->config.effectsScreen; }
  static const InitList& PopupAutoShow() { return Instance()->config.popupAutoShow; }
  /// The common scene's.
  static tavrin::InputManager& InputManager();

 private:
  Config config;
};

/// Starts the menu's components in their fixed order, on the town screen, and resets them when the game quits.
class MainMenuStartPoint final : public SceneStartPoint, public virtual IReset {
 public:
  void Init() override;
  void ResetObject() override;

 private:
  void OnStart() override;
  void OnQuit() override { ResetObject(); }

  bool wired = false;
};

}  // namespace tavrin
