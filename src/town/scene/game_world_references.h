/*
 * Gives the town's components static access to each other through one shared instance. Whoever
 * builds the scene fills the config with pointers and creates the instance from it; each accessor
 * then looks up the instance and returns a reference from its config. The instance must exist
 * before the first access.
 */
#pragma once

#include "core/scenes/singleton.h"
#include "core/signals/signal.h"

namespace tavrin {

class GameWorldDataCollector;
class PelkoAnimator;
class PelkoDialogHandler;
class WorldAreaSpawner;
class WorldBGMusic;
class WorldCamera;
class WorldCore;
class WorldInputHandler;
class WorldScroller;
class WorldSoundFader;

/// The town has started.
struct GameWorldSceneReadySignal final : ReadySignal<GameWorldSceneReadySignal> {
  // Makes the base's `Triggered` available under this name, so late comers can ask whether the
  // town has started instead of waiting for the signal.
  static bool IsTriggered() { return Triggered(); }
};

/// Where the town's components find each other, from the building of the scene on.
class GameWorldReferences final : public ReferenceManager<GameWorldReferences> {
 public:
  struct Config {
    // The `tavrin::` is needed where an accessor of the class has the same name as the type, since
    // inside the class the plain name would mean the function. `WorldInputHandler` does without
    // it, as its accessor is `InputHandler`.
    tavrin::WorldCamera* worldCamera = nullptr;
    WorldInputHandler* inputHandler = nullptr;
    GameWorldDataCollector* dataCollector = nullptr;
    WorldBGMusic* bgMusic = nullptr;
    WorldSoundFader* soundFader = nullptr;
    tavrin::WorldCore* worldCore = nullptr;
    tavrin::WorldScroller* worldScroller = nullptr;
    tavrin::WorldAreaSpawner* worldAreaSpawner = nullptr;
    tavrin::PelkoAnimator* pelkoAnimator = nullptr;
    tavrin::PelkoDialogHandler* pelkoDialogHandler = nullptr;
    /// Every distance from the view is measured from its x.
    Object* worldCenter = nullptr;
  };

  // Copies the pointers only; the class does not delete what they point to.
  explicit GameWorldReferences(const Config& config) : config(config) {}

  // The accessors dereference without a check, so a field left null in the config must not be
  // asked for.
  static tavrin::WorldCamera& WorldCamera() { return *Instance()->config.worldCamera; }
  static WorldInputHandler& InputHandler() { return *Instance()->config.inputHandler; }
  static GameWorldDataCollector& DataCollector() { return *Instance()->config.dataCollector; }
  static WorldBGMusic& BGMusic() { return *Instance()->config.bgMusic; }
  static WorldSoundFader& SoundFader() { return *Instance()->config.soundFader; }
  static tavrin::WorldCore& WorldCore() { return *Instance()->config.worldCore; }
  static tavrin::WorldScroller& WorldScroller() { return *Instance()->config.worldScroller; }
  static tavrin::WorldAreaSpawner& WorldAreaSpawner() { return *Instance()->config.worldAreaSpawner; }
  static tavrin::PelkoAnimator& PelkoAnimator() { return *Instance()->config.pelkoAnimator; }
  static tavrin::PelkoDialogHandler& PelkoDialogHandler() { return *Instance()->config.pelkoDialogHandler; }
  static Object& WorldCenter() { return *Instance()->config.worldCenter; }

 private:
  Config config;
};

}  // namespace tavrin
