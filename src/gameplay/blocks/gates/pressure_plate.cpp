/*
 * Links a plate to a lock elsewhere on the board: the lock's cell refuses entry until a path
 * covers the plate. The plate counts its covering paths and raises an event when it goes down or
 * comes up. The lock reads the plate's state directly for its blocking rule, but uses the event
 * for its look, which opens after a delay that matches the flight of the key particles. The plate
 * has to be initialised before the lock, because the lock reads its state and subscribes to it
 * during Init.
 */
#include "gameplay/blocks/gates/pressure_plate.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/render/particle_system.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/board_signals.h"
#include "ui/effects/particle_targets.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kCollected{"Collected"};

/// Particles that are tossed up and then drawn to the lock, which they reach as it opens. Those that set off later
/// follow the same arc.
ParticleSystem::Config KeyFlight(const char* sprite, float size) {
  return {.sprites = {sprite},
          .sortingLayer = SortingLayers::kEffects,
          .space = ParticleSystem::Space::World,
          .direction = 90,
          .lifetime = PressurePlateLock::Config().hideDelay,
          .speed = 4,
          .size = size,
          .drag = 3,
          .sizeOverLife = {{0, 0.4f}, {0.2f, 1, Ease::OutBack}, {0.9f, 1}, {1, 0.4f}}};
}

}  // namespace

// The lock only has to be spawned by now, not initialised: its object is taken as the target for
// the particles.
void PressurePlateKey::Init(IBlock& owner, PressurePlateLock& lockInstance) {
  AppearingBlockMechanic::Init(owner);
  lock = &lockInstance;
  covers = 0;
  collected = false;
  for (auto* target : config.particleTargets) target->SetTarget(lockInstance.GetObject());
}

void PressurePlateKey::RibbonAddedBlock(IRibbon&) {
  // The count rises even when nothing else happens. Two arrivals make it 2, the first pressing the
  // plate; the first removal leaves 1 and the second releases it.
  if (covers++ > 0) return;
  config.collectedSound->Play();
  config.particles->Play();
  SetCollected(true);
}

// It stays down while another path still covers it.
void PressurePlateKey::RibbonRemovedBlock(IRibbon&) {
  // A removal at 0 is ignored, and the short circuit keeps the count from going negative.
  if (covers == 0 || --covers > 0) return;
  config.releasedSound->Play();
  config.particles->Stop();
  // Stopping ends the emission; clearing also removes a key still in flight, since the lock it was
  // heading for stays shut.
  config.particles->Clear();
  SetCollected(false);
}

void PressurePlateKey::SetCollected(bool value) {
  // Set before the dispatch, so a listener that calls Collected() sees the new value.
  collected = value;
  OnCollectedChanged.Dispatch(value);
  GetAnimator().SetBool(kCollected, value);
}

void PressurePlateLock::Init(IBlock& owner, PressurePlateKey& plate) {
  key = plate;
  // Comes before CollectedKey, which may announce the lock's cell at once and so needs the owner
  // set.
  AppearingBlockMechanic::Init(owner);
  CollectedKey(plate.Collected());
  plate.OnCollectedChanged.AddListener(this, &PressurePlateLock::CollectedKey);
}

void PressurePlateLock::ResetObject() {
  // Killed first, so that a pending unlock cannot run on a lock that has been reset.
  waitTween.Kill();
  AppearingBlockMechanic::ResetObject();
  if (key) key->OnCollectedChanged.RemoveListeners(this);
  key = nullptr;
}

// Only entry is refused, so a ribbon already on the cell can leave. Needs Init first, as key is
// empty before it.
bool PressurePlateLock::ShouldBlock(const IRibbon&, Vector2Int, Vector2Int nextPos) const {
  return nextPos == Cell() && !key->Collected();
}

void PressurePlateLock::CollectedKey(bool collected) {
  // Drops an unlock that is still waiting. If the plate is covered at 0 s and released at 0.4 s,
  // the call due at 1 s never comes and the lock is shown shut at once.
  waitTween.Kill();
  if (collected) {
    waitTween = Tween::DelayedCall(this, config.hideDelay, [this] { ShowUnlocked(true); });
  } else {
    ShowUnlocked(false);
  }
}

void PressurePlateLock::ShowUnlocked(bool unlocked) {
  GetAnimator().SetBool(AnimatorConstants::Unlocked, unlocked);
  // Listeners hear of the unlocking together with the animation, thus after the delay, while
  // ShouldBlock has let ribbons in since the plate went down.
  Signal::Get<LockExitSignal>().Dispatch(Cell(), unlocked);
}

Template<PressurePlateKey> PressurePlateKeyTemplate() {
  return {"PressurePlateKey", [](Object& root) -> PressurePlateKey& {
            Object& plate = root.AddChild("Plate");
            AddSprite(plate, "board/plate/base", OnFloor(FloorOrder::kPlate));
            AddSprite(plate, "board/plate/button_down", OnFloor(FloorOrder::kPlate + 1));
            auto& lit = AddSprite(plate, "board/plate/lit", OnFloor(FloorOrder::kPlate + 2));
            // While it is up it hides the cell's dot, which would cover its picture of a key.
            auto& button = AddSprite(plate, "board/plate/button",
                                     {.order = PieceOrder::kDot + 5, .sortingLayer = SortingLayers::kPieces});

            ParticleSystem::Config keyFlight = KeyFlight("board/plate/key", 0.6f);
            keyFlight.order = 1;
            keyFlight.bursts = {{.count = 1}};
            keyFlight.spin = -360;
            ParticleSystem::Config sparkleFlight = KeyFlight("board/fx/sparkle", 0.24f);
            // Six single sparkles trail the key: the first leaves at 0.05 s and the last at 0.05 +
            // 5 * 0.04 = 0.25 s.
            sparkleFlight.bursts = {{.count = 1, .time = 0.05f, .cycles = 6, .interval = 0.04f}};
            sparkleFlight.box = {0.2f, 0.2f};
            sparkleFlight.startColor = Color::Hex(0xFFD24A);
            auto& key = AddParticles(root, "Key", keyFlight);
            auto& sparkles = AddParticles(key.GetObject(), "Sparkles", sparkleFlight);
            // The pull starts at 0, so the upward toss shows before the target takes over.
            const Curve pull{{0, 0}, {0.6f, 1.4f}};

            auto& animator =
                root.Add<Animator>(AnimatorController()
                                       .Switch(AnimatorConstants::Shown, {.turnOn = PopIn(plate)})
                                       .Switch(kCollected, {.off = Clip().Alpha(lit, 0),
                                                            .on = Clip().MoveY(button, -0.04f).Alpha(button, 0),
                                                            .fade = 0.1f}));
            return root.Add<PressurePlateKey>({
                .animator = &animator,
                .particles = &key,
                .particleTargets = {&root.Add<ParticleSystemTargetObject>(key, pull),
                                    &root.Add<ParticleSystemTargetObject>(sparkles, pull)},
                .collectedSound = &AddBoardSound(root, "board/plate_press"),
                .releasedSound = &AddBoardSound(root, "board/plate_release"),
            });
          }};
}

Template<PressurePlateLock> PressurePlateLockTemplate() {
  return {"PressurePlateLock", [](Object& root) -> PressurePlateLock& {
            Object& lock = root.AddChild("Lock");
            lock.Add<SortingGroup>(PieceOrder::kRaisedBlock, SortingLayers::kPieces);
            auto& chains = AddSprite(lock, "board/plate/lock_chains");
            Object& padlock = lock.AddChild("Padlock");
            auto& shackle = AddSprite(padlock, "board/plate/lock_shackle", {.position = {-0.125f, 0.1f}});
            auto& body = AddSprite(padlock, "board/plate/lock_body", {.position = {0, -0.08f}});
            auto& sound = AddBoardSound(root, "board/lock_open");

            const ClipKeys<float> vanish{{0.3f, 1}, {0.5f, 0}};
            Clip open = Clip()
                            .At(0, [&sound] { sound.Play(); })
                            .MoveY(shackle, {{0, 0}, {0.1f, 0.08f, Ease::OutQuad}})
                            .Rotate(shackle, {{0.06f, 0}, {0.22f, 35, Ease::OutBack}})
                            .Scale(chains, {{0.1f, 1}, {0.35f, 1.3f, Ease::OutQuad}})
                            .Alpha(chains, {{0.1f, 1}, {0.35f, 0}})
                            .MoveY(padlock, {{0.25f, 0}, {0.5f, -0.35f, Ease::InQuad}})
                            .Alpha(shackle, vanish)
                            .Alpha(body, vanish);
            auto& animator = root.Add<Animator>(AnimatorController()
                                                    .Switch(AnimatorConstants::Shown, {.turnOn = PopIn(lock)})
                                                    .Switch(AnimatorConstants::Unlocked, {.turnOn = open}));
            return root.Add<PressurePlateLock>({.animator = &animator});
          }};
}

}  // namespace tavrin
