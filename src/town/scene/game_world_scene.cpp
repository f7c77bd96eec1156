/*
 * Builds the town's tree of objects, then starts its systems in a fixed order. BuildGameWorldScene
 * creates the components under one root and wires them through pointers in their configs. Along
 * the way it collects those that others must reach in one GameWorldReferences::Config, which goes
 * onto the root near the end. GameWorldStartPoint::Init fetches them from there and calls their
 * Init, so the references have to be in place before it runs. Listeners that need the whole town
 * wait for the ready signal, which comes last.
 */
#include "town/scene/game_world_scene.h"

#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "town/areas/area_templates.h"
#include "town/areas/world_area_layout.h"
#include "town/background/backdrop.h"
#include "town/layout/town_plan.h"
#include "town/pelko/pelko_dialog_handler.h"
#include "town/pelko/pelko_look.h"
#include "town/scene/game_world_references.h"
#include "town/scene/town_data_collectors.h"
#include "town/scene/world_animator.h"
#include "town/scene/world_audio.h"
#include "town/scene/world_camera.h"
#include "town/scene/world_core.h"
#include "town/scene/world_scroller.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

/// Over the board's camera, under the menu's.
constexpr int kCameraDepth = 5;
/// A reference screen shows the art at its own size.
constexpr float kOrthographicSize = 960 / kPixelsPerUnit;

// The two objects keep two movements apart: the menu's slide moves the outer one, while
// WorldCamera::FixPosition shifts the inner one. On a single object each would overwrite the
// other's position.
WorldCamera& AddCamera(Object& root, Object& ground) {
  Object& slider = root.AddChild("WorldCamera");
  auto& camera = slider.AddChild("Camera").Add<Camera>(
      {.orthographicSize = kOrthographicSize, .cullingMask = MaskOf(ObjectLayer::Town), .depth = kCameraDepth});
  return slider.Add<WorldCamera>(
      {.worldCamera = &camera, .ground = &ground, .groundReference = &TownEvents().groundReference});
}

// The order of the sources matters, since WorldBGMusic fades them one after the other: the music
// first, then the ambience.
WorldBGMusic& AddMusic(Object& object) {
  auto& music = object.Add<AudioSource>({.clip = "music/town", .group = &mixer::kMusic, .loop = true});
  auto& ambience = object.Add<AudioSource>({.clip = "town/ambience", .group = &mixer::kWorldEffects, .loop = true});
  return object.Add<WorldBGMusic>({.audioSources = {&music, &ambience}});
}

// Fills in the scroller, the spawner and the core in `references`. The core comes last because its
// config takes pointers to the other parts.
void AddWorld(Object& world, GameWorldReferences::Config& references) {
  const TownPlan& plan = PerRun<TownPlan>();
  BackgroundScroller& background = AddBackdrop(world.AddChild("Background"));
  Object& strip = world.AddChild("Areas");

  Object& touchArea = world.AddChild("Scroller");
  // WorldInputHandler looks for a receiver on the object of the collider that was hit, so the
  // collider and the scroller have to share this object.
  touchArea.Add<Collider>({.size = {40, 40}});
  // The strip that moves is a sibling of the touch area, so the touch area stays in place while
  // the areas scroll.
  references.worldScroller = &touchArea.Add<WorldScroller>({.scroll = &strip,
                                                            .scrollDamping = plan.scroll.damping,
                                                            .scrollMaxSpeed = plan.scroll.maxSpeed,
                                                            .leftLimitOffset = plan.scroll.leftLimit,
                                                            .rightLimitOffset = plan.scroll.rightLimit});
  references.worldAreaSpawner = &world.Add<WorldAreaSpawner>(AreaTemplates(plan), strip);
  references.worldCore = &world.Add<WorldCore>({.worldScroller = references.worldScroller,
                                                .worldAnimator = &world.Add<WorldAnimator>({}),
                                                .areaSpawner = references.worldAreaSpawner,
                                                .layoutHandler = &world.Add<WorldAreaLayout>(),
                                                .backgroundScroller = &background});
}

}  // namespace

// Does nothing if all scenes are present, or if a loading scene is already there, so that no
// second one is loaded.
void GameWorldStartPoint::OnStart() {
  if (!GameScenesManager::AllScenesPresent() && !GameScenesManager::IsLoadingScenePresent()) {
    GameScenesManager::LoadLoadingScene();
  }
}

void GameWorldStartPoint::Init() {
  using References = GameWorldReferences;
  References::WorldCamera().Init();
  References::InputHandler().Init();
  References::DataCollector().Init();
  References::BGMusic().Init();
  References::SoundFader().Init();
  // This also starts the spawner, the layout, the scroller, the background and the animator, which
  // is why they have no calls of their own here.
  References::WorldCore().Init();
  References::PelkoAnimator().Init();
  References::PelkoDialogHandler().Init();
  // Sent once every Init above has returned, since a listener such as WorldScrollValueUpdater
  // reads the scroller's config at once.
  Signal::Get<GameWorldSceneReadySignal>().Dispatch();
  GameWorldSceneReadySignal::SetTriggered();
}

void BuildGameWorldScene(Scene& scene) {
  Object& root = scene.AddObject("GameWorld");
  SetLayer(root, ObjectLayer::Town);

  GameWorldReferences::Config references;
  // This point serves twice: the camera lines up the ground with its height, and the scroller
  // brings a building to its x.
  references.worldCenter = &root.AddChild("Center");
  references.worldCamera = &AddCamera(root, *references.worldCenter);
  references.inputHandler = &root.Add<WorldInputHandler>(MaskOf(ObjectLayer::Town));
  references.dataCollector = &root.Add<GameWorldDataCollector>();
  references.dataCollector->Add<BuildingDataCollection>();
  references.dataCollector->Add<SimDataCollection>();
  references.bgMusic = &AddMusic(root.AddChild("Music"));
  references.soundFader = &root.Add<WorldSoundFader>({});
  AddWorld(root.AddChild("World"), references);
  references.pelkoAnimator = &AddTownPelko(root.AddChild("Pelko"));
  references.pelkoDialogHandler = &root.Add<PelkoDialogHandler>(LoadTuning("pelko"));
  // Has to follow the assignments above, because the config is handed over here with whatever it
  // holds.
  root.Add<GameWorldReferences>(references);
  root.Add<GameWorldStartPoint>();
}

}  // namespace tavrin
