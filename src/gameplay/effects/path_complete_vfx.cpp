/*
 * Celebrates a ribbon that is accepted at an exit. The setup puts a flash on the cell of each
 * block and a sequencer on the exit cell of each ribbon. The accepted ribbon's signal starts a
 * routine on the sequencer, which plays the sound and dispatches one ShowPathCompleteVFXSignal per
 * point; the flash on that cell answers. After the last point it dispatches BounceTrainPart for
 * the engine and then for the carriages, one after the other.
 */
#include "gameplay/effects/path_complete_vfx.h"

#include "core/audio/sounds.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/block_setup.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/train/train.h"
#include "gameplay/train/train_registry.h"
#include "gameplay/train/train_settings.h"
#include "ui/haptics/haptic.h"

namespace tavrin {
namespace {

Template<PathCompleteVFX> PathCompleteVFXTemplate() {
  return {"PathCompleteVFX", [](Object& root) -> PathCompleteVFX& {
            const Gradient fading({{0.2f, Color::White()}, {1, Color::White().WithAlpha(0)}});
            // Both particle systems have room for two bursts, 2 for bursts of 1 and 10 for bursts
            // of 5, so a second flash can start before the first has faded.
            ParticleSystem& flash = AddParticles(root, "Flash",
                                                 {.sprites = {"board/cell/flash"},
                                                  .order = TrackOrder::kWallShadow,
                                                  .sortingLayer = SortingLayers::kTrack,
                                                  .duration = 0,
                                                  .bursts = {{1}},
                                                  .maxParticles = 2,
                                                  .lifetime = 0.4f,
                                                  .size = 1.1f,
                                                  .sizeOverLife = Curve({{0, 0.75f}, {1, 1, Ease::OutQuad}}),
                                                  .colorOverLife = fading});
            AddParticles(flash.GetObject(), "Sparkles",
                         {.sprites = {"board/fx/sparkle"},
                          .sortingLayer = SortingLayers::kEffects,
                          .duration = 0,
                          .bursts = {{5}},
                          .maxParticles = 10,
                          .radius = {0.1f, 0.3f},
                          .lifetime = {0.4f, 0.7f},
                          .speed = {0.8f, 1.6f},
                          .size = {0.16f, 0.3f},
                          .spin = {-120, 120},
                          .colors = {Color::White(), Color::Hex(0xFFE680)},
                          .drag = 3,
                          .sizeOverLife = Curve({{0, 0.4f}, {0.25f, 1}, {1, 0}})});
            return root.Add<PathCompleteVFX>(flash);
          }};
}

Template<PathCompleteVFXSequencer> PathCompleteVFXSequencerTemplate() {
  return {"PathCompleteVFXSequencer", [](Object& root) -> PathCompleteVFXSequencer& {
            return root.Add<PathCompleteVFXSequencer>({.sound = &AddBoardSound(root, "board/path_complete")});
          }};
}

}  // namespace

void PathCompleteVFX::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  Signal::Get<ShowPathCompleteVFXSignal>().AddListener(this, &PathCompleteVFX::ShowVFX);
}

void PathCompleteVFX::ResetObject() {
  BaseBlockMechanics::ResetObject();
  Signal::RemoveListeners<ShowPathCompleteVFXSignal>(this);
}

void PathCompleteVFX::ShowVFX(Vector2Int flashed) {
  // The signal goes to the flashes of all cells, so each must pick out its own. The haptic tick
  // comes after this test, or one flashed cell would set off a tick for every block.
  if (flashed != Cell()) return;
  vfx.Play();
  Signal::Get<HapticSignal>().Dispatch({HapticPreset::Selection});
}

void PathCompleteVFXSequencer::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  // Holds the trains back for the whole run of flashes and one bounce step: 1 + 0.5 = 1.5 seconds
  // by default. The value is shared, and every sequencer writes it, so their configs have to
  // agree.
  Trains().moveDelay.SetValue(config.trainBounceDelay + config.pathVFXDuration);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &PathCompleteVFXSequencer::StartSequence);
  Signal::Get<RestartLevelSignal>().AddListener(this, &PathCompleteVFXSequencer::StopAllRoutines);
}

void PathCompleteVFXSequencer::ResetObject() {
  BaseBlockMechanics::ResetObject();
  Signal::RemoveListeners<RibbonConnectedToValidExitSignal, RestartLevelSignal>(this);
}

void PathCompleteVFXSequencer::StartSequence(IRibbon& ribbon) {
  // Every sequencer hears of every accepted ribbon. The cell of the head tells which exit it
  // reached.
  if (ribbon.Head() == Cell()) StartRoutine(Sequence(&ribbon));
}

// An accepted ribbon stays as it is until a restart or a reset, and both end this.
Routine PathCompleteVFXSequencer::Sequence(IRibbon* ribbon) {
  config.sound->Play();
  const int count = ribbon->Points().Count();
  const double start = Time::Now();
  // Peek is asked for 1 to count, not 0 to count - 1. With no points the loop is skipped, so the
  // division by count below never meets a zero. A point whose cell has no flash still takes its
  // share of the time.
  for (int flashed = 1; flashed <= count; ++flashed) {
    Signal::Get<ShowPathCompleteVFXSignal>().Dispatch(ribbon->Points().Peek(flashed));
    // Measured from the start, or each wait's rounding to a frame would add up and the train would leave first.
    const double due = start + double{config.pathVFXDuration} * flashed / count;
    // With 4 points and 1 second, the waits end at 0.25, 0.5, 0.75 and 1. If the second one begins
    // late, at 0.27, it lasts 0.23 and the run is back on time.
    co_await WaitSeconds(static_cast<float>(due - Time::Now()));
  }

  // A lesson may put a new train on the ribbon at any time.
  for (std::size_t part = 0;; ++part) {
    const Train* train = InGameReferenceManager::TrainRegistry().Get(*ribbon);
    // Part 0 is the engine and part n is carriage n - 1, hence the > and not >=: with 2 carriages,
    // parts 0, 1 and 2 bounce and part 3 ends the loop. A train that is gone ends it too.
    if (!train || part > train->Carriages().size()) break;
    ITrainPart& next = part == 0 ? static_cast<ITrainPart&>(train->Engine()) : *train->Carriages()[part - 1];
    Signal::Get<BounceTrainPart>().Dispatch(next);
    co_await WaitSeconds(config.trainBounceDelay);
  }
}

void PathCompleteVFXSetup::Setup(ILevelSave& level) {
  for (IBlockSave& block : level.Blocks()) PlaceMechanic(PathCompleteVFXTemplate(), block.GridPosition());
  // The sequencer has to stand on the exit cell, because it compares its own cell with the
  // ribbon's head.
  for (IRibbonSave& ribbon : level.Tavrin()) PlaceMechanic(PathCompleteVFXSequencerTemplate(), ribbon.ExitCell());
}

}  // namespace tavrin
