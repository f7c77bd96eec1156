/*
 * Builds the object trees of a train's engine, carriages and connectors, and binds or clears the
 * components on them. Each tree has a heading that turns and a picture that stays upright, whose
 * sprites are chosen from drawn frames by that heading. The templates wire the parts together,
 * while `Init` and `ResetObject` run for each use and come in pairs. Movement is driven from the
 * train through `CustomUpdate`, the engine first.
 */
#include "gameplay/train/train_parts.h"

#include "core/audio/sounds.h"
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/train/carriage_vfx_position.h"
#include "gameplay/train/visuals/carriage_sim.h"
#include "gameplay/train/visuals/part_visuals.h"
#include "gameplay/train/visuals/train_sound_handler.h"

namespace tavrin {
namespace {

// One frame for every 9 degrees, numbered 00 to 39 in the sprite names.
constexpr int kHeadingCount = 40;

/// The objects that every part is built on.
struct Frame {
  Frame(Object& root, int orderInRow) : heading(root.AddChild("Heading")), picture(root.AddChild("Picture")) {
    root.Add<TrainLayerHandler>(picture.Add<SortingGroup>(0, SortingLayers::kRows), orderInRow);
  }

  // For `engine_body` the frames are `board/train/engine_body_00` to `board/train/engine_body_39`.
  // The sprite starts with the one for angle 0 and follows the heading from then on.
  SpriteRenderer& AddLayer(const std::string& name, int order) const {
    const SpriteDatabase frames("board/train/" + name + "_", kHeadingCount);
    SpriteRenderer& sprite = AddSprite(picture, frames.GetSprite(0), {.order = order});
    sprite.GetObject().Add<HeadingSprite>(heading, sprite, frames);
    return sprite;
  }

  /// Turns with the part, and shows nothing.
  Object& heading;
  // Not turned here: it carries the sprites, the bounce and, in a carriage, the passenger.
  Object& picture;
};

// Only the paint layer goes to `TrainPartVisual` for tinting, so the trim keeps its drawn colours.
TrainBody AddBody(Object& root, const Frame& frame, const std::string& name, float halfLength) {
  SpriteRenderer& paint = frame.AddLayer(name + "_body", 0);
  frame.AddLayer(name + "_trim", 1);
  // The clips move the picture alone, so the heading and the nose stay put during a bounce. Both
  // end at rest, with scale 1 and height 0, by 0.35 seconds.
  auto& animator = root.Add<Animator>(AnimatorController().OneShot(
      TrainPartBounce::BOUNCE,
      Clip()
          .Stretch(frame.picture, {{0, {1, 1}}, {0.06f, {1.12f, 0.85f}}, {0.16f, {0.95f, 1.08f}}, {0.35f, {1, 1}}})
          .MoveY(frame.picture, {{0.06f, 0}, {0.18f, 0.15f, Ease::OutQuad}, {0.32f, 0, Ease::InQuad}})));

  Object& nose = root.AddChild("Trigger");
  SetLayer(nose, ObjectLayer::Train);
  nose.Add<Collider>({.radius = 0.1f});
  // Offsets for right, up, left and down: an engine, with 0.35, that heads up has its nose at (0,
  // 0.35).
  const HeadingOffsets ahead{{halfLength, 0}, {0, halfLength}, {-halfLength, 0}, {0, -halfLength}};
  return {&root.Add<TrainPartVisual>(paint), &root.Add<TrainPartBounce>(animator),
          &nose.Add<TrainTrigger>(frame.heading, ahead)};
}

// World space leaves the puffs behind when the engine drives on. A puff lives at most 1 second and
// `SmokeVFX` asks for 1.2 + 2.2 * speed puffs a second, so the cap of 16 can only be reached above
// about 6.7 cells a second.
void AddSmoke(Object& root, const Frame& frame, const IEngine& engine) {
  ParticleSystem& smoke = AddParticles(
      root, "Smoke",
      {.sprites = {"board/fx/smoke_1", "board/fx/smoke_2", "board/fx/smoke_3"},
       .sortingLayer = SortingLayers::kEffects,
       .playsOnEnable = true,
       .loops = true,
       .maxParticles = 16,
       .space = ParticleSystem::Space::World,
       .direction = {80, 100},
       .lifetime = {0.8f, 1},
       .speed = {0.8f, 1},
       .size = {0.34f, 0.44f},
       .rotation = {0, 360},
       .spin = {-50, 50},
       .drag = 1.4f,
       .sizeOverLife = Curve({{0, 0.3f}, {1, 1, Ease::OutQuad}}),
       .colorOverLife =
           Gradient({{0, Color::White()}, {0.4f, Color::White().WithAlpha(0.85f)}, {1, Color::White().WithAlpha(0)}})});
  smoke.GetObject().Add<SmokeVFX>({.rotatedTransform = &frame.heading,
                                   .offsets = {{0.23f, 0.34f}, {0, 0.57f}, {-0.23f, 0.34f}, {0, 0.11f}},
                                   .smoke = &smoke,
                                   .engine = &engine});
}

// Up to four trains make each of these at once.
AudioSource& AddEngineSound(Object& root, std::string clip) {
  AudioSource& sound = AddBoardSound(root, std::move(clip));
  sound.SetVolume(0.6f);
  return sound;
}

}  // namespace

void TrainBody::Init(const ITrainPart& part) const {
  visual->Init(part);
  bounce->Init(part);
  trainTrigger->Init();
}

void TrainBody::ResetObject() const {
  visual->ResetObject();
  bounce->ResetObject();
  trainTrigger->ResetObject();
}

void TrainEngine::Init(ITrain& owner) {
  // First, because the body's visual asks this part for its train's ribbon.
  train = &owner;
  config.movement->Init(*this);
  config.body.Init(*this);
  config.stateHandler->Init(owner);
  config.soundHandler->Init(owner);
}

void TrainEngine::ResetObject() {
  train = nullptr;
  config.body.ResetObject();
  config.movement->ResetObject();
  config.stateHandler->ResetObject();
  config.soundHandler->ResetObject();
}

void TrainCarriage::Init(ITrain& owner, int carriageIndex, const Waypoints& waypoints) {
  // Train and index first: the passenger reads its colour through `GetTrain` and later compares
  // signals with `Index`.
  train = &owner;
  index = carriageIndex;
  config.sim->Init(*this);
  config.movement->Init(*this, waypoints);
  config.body.Init(*this);
  CarriageVFXPosition::Add(*this);
  RegisterForDespawn();
}

void TrainCarriage::ResetObject() {
  CarriageVFXPosition::Remove(*this);
  train = nullptr;
  config.sim->ResetObject();
  config.body.ResetObject();
  config.movement->ResetObject();
  UnregisterFromDespawn();
}

void TrainConnector::Init(const ITrainPart& frontPart, const Waypoints& waypoints) {
  movement.Init(frontPart, waypoints);
  RegisterForDespawn();
}

void TrainConnector::ResetObject() {
  movement.ResetObject();
  UnregisterFromDespawn();
}

TrainEngine& AddTrainEngine(Object& train) {
  Object& root = train.AddChild("Engine");
  const Frame frame(root, 0);
  auto& stateHandler = root.Add<MovementStateHandler>();
  AudioSource& running = AddEngineSound(root, "train/run");
  running.SetLoop(true);
  auto& engine = root.Add<TrainEngine>(
      {.body = AddBody(root, frame, "engine", 0.35f),
       .movement = &root.Add<EngineMovement>(frame.heading, root.Add<EngineSpeedHandler>(stateHandler)),
       .stateHandler = &stateHandler,
       .soundHandler = &root.Add<TrainSoundHandler>({.levelStartSound = &AddEngineSound(root, "train/arrive"),
                                                     .idleSound = &AddEngineSound(root, "train/idle"),
                                                     .startedMovement = &AddEngineSound(root, "train/start"),
                                                     .movementLoop = &running})});
  // Only now, since the smoke's rate follows the speed of the finished engine.
  AddSmoke(root, frame, engine);
  return engine;
}

Template<TrainCarriage> TrainCarriageTemplate() {
  return {"Carriage", [](Object& root) -> TrainCarriage& {
            const Frame frame(root, 0);
            return root.Add<TrainCarriage>({.body = AddBody(root, frame, "carriage", 0.25f),
                                            .movement = &root.Add<CarriageMovement>(frame.heading),
                                            .sim = &AddCarriageSim(frame.picture)});
          }};
}

Template<TrainConnector> TrainConnectorTemplate() {
  return {"Connector", [](Object& root) -> TrainConnector& {
            // One order lower than an engine or carriage at the same height, so it is drawn under
            // their ends.
            const Frame frame(root, -1);
            frame.AddLayer("connector", 0);
            return root.Add<TrainConnector>(root.Add<ConnectorMovement>(frame.heading));
          }};
}

}  // namespace tavrin
