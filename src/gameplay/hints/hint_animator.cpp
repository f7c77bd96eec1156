/*
 * Shows a hint by walking a marker along a ribbon's solution, cell by cell, again and again. Each
 * hint cell carries animators, and all of them hear the request, but only the one found on the
 * path's first cell acts on it. That leader runs the routine and borrows an animator on each cell
 * of the path, counting itself among their users until it lets them go. The walk has no end of its
 * own: it lasts until the ribbon is completed, the level restarts or is reset, or another hint
 * begins from the same cell.
 */
#include "gameplay/hints/hint_animator.h"

#include <algorithm>

#include "core/audio/sounds.h"
#include "core/signals/view_signals.h"
#include "core/timing/timed_wait_cacher.h"
#include "engine/render/particle_system.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/solver/level_solution.h"
#include "ui/kit/style.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

constexpr float kMarkerSeconds = 2.2f;

/// A free one if the cell has one. Two hints that have come to disagree share the first.
HintAnimator* AnimatorFor(Vector2Int cell) {
  auto& mechanics = InGameReferenceManager::BlockGrid().At(cell).MechanicHolder();
  for (HintAnimator* animator : mechanics.GetMechanicsOptimized<HintAnimator>()) {
    if (!animator->IsBeingUsed()) return animator;
  }
  return mechanics.GetMechanic<HintAnimator>();
}

ParticleSystem& AddDiamond(Object& parent, float scale, float distance, float delay) {
  return AddParticles(parent, "Diamond",
                      {.sprites = {"board/guide/diamond"},
                       .order = 1,
                       .sortingLayer = SortingLayers::kEffects,
                       .bursts = {{.time = delay}},
                       .maxParticles = 2,
                       .lifetime = kMarkerSeconds,
                       .size = 0.46f * scale,
                       .sizeOverLife = {{0, 0}, {0.12f, 1, Ease::OutBack}, {0.75f, 0.85f}, {1, 0, Ease::InQuad}}},
                      {distance, 0});
}

// Twice the burst is allowed, so a second burst fits while the first is still alive.
ParticleSystem& AddSparkles(Object& parent, int count, float speed) {
  return AddParticles(parent, "Sparkles",
                      {.sprites = {"board/fx/sparkle"},
                       .order = 2,
                       .sortingLayer = SortingLayers::kEffects,
                       .bursts = {{count}},
                       .maxParticles = 2 * count,
                       .radius = 0.15f,
                       .lifetime = {0.4f, 0.7f},
                       .speed = {speed / 2, speed},
                       .size = {0.16f, 0.3f},
                       .startColor = Color::Hex(0xFFE066),
                       .drag = 3,
                       .sizeOverLife = {{0, 0.4f}, {0.25f, 1}, {1, 0}}});
}

}  // namespace

void HintAnimator::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  Signal::Get<ShowHintSignal>().AddListener(this, &HintAnimator::ShowHint);
  Signal::Get<RibbonConnectedToValidExitSignal>().AddListener(this, &HintAnimator::RibbonCompleted);
  Signal::Get<RestartLevelSignal>().AddListener(this, &HintAnimator::StopHint);
}

void HintAnimator::ResetObject() {
  BaseBlockMechanics::ResetObject();
  // The others leave with the level too, and may be in the pool already.
  hintAnimators.clear();
  // The list is already empty, so this stops the routine and forgets the ribbon without touching
  // another animator.
  StopHint();
  // A leader that was reset first has cleared its list without giving back its use of this one, so
  // the count is zeroed by hand.
  users = 0;
  Signal::RemoveListeners<ShowHintSignal, RibbonConnectedToValidExitSignal, RestartLevelSignal>(this);
}

void HintAnimator::ShowHint(IRibbon& hinted, const std::vector<Vector2Int>& cells) {
  // The empty test has to come first, as front() needs an element.
  if (cells.empty() || InGameReferenceManager::BlockGrid().MechanicAt<HintAnimator>(cells.front()) != this) return;
  // Must precede the assignment below, because it sets ribbon to null.
  StopHint();
  ribbon = &hinted;
  FillHintAnimators(cells);
  // PlayCell may have turned this down during an earlier hint.
  config.sound->SetVolume(1);
  hintRoutine = StartRoutine(HintSequence());
}

void HintAnimator::RibbonCompleted(IRibbon& completed) {
  // An animator that leads no hint holds a null ribbon and so never matches.
  if (&completed == ribbon) StopHint();
}

void HintAnimator::StopHint() {
  // The routine goes first: it reads the ribbon, the path and the borrowed animators, all of which
  // are cleared next.
  hintRoutine.Stop();
  ReleaseHintAnimators();
  ribbon = nullptr;
}

// Keeps the two lists in step, so that hintAnimators[i] stands on path[i]. The cells are taken by
// value, since releasing the old animators empties path.
void HintAnimator::FillHintAnimators(std::vector<Vector2Int> cells) {
  ReleaseHintAnimators();
  path = std::move(cells);
  for (const Vector2Int& cell : path) {
    hintAnimators.push_back(AnimatorFor(cell));
    // Uses the entry at once, so each cell of a path must have at least one animator;
    // HintAnimatorSetup sees to the cells of the level.
    ++hintAnimators.back()->users;
  }
}

void HintAnimator::ReleaseHintAnimators() {
  for (HintAnimator* animator : hintAnimators) {
    --animator->users;
    animator->config.pathVFX->Stop();
  }
  hintAnimators.clear();
  path.clear();
}

void HintAnimator::SetColor(const IRibbon& hinted) {
  for (ParticleSystem* particles : config.coloredParticles) particles->SetStartColor(GetLightColor(hinted.Color()));
}

Routine HintAnimator::HintSequence() {
  Signal::Get<ResetRibbonToPointSignal>().Dispatch(*ribbon, 0);
  // The ribbon has to be back at the start of the path before the walk begins, as the later
  // comparison skips the first point.
  co_await WaitUntil([this] { return ribbon->Points().Peek() == path.front(); });

  SetColor(*ribbon);
  config.startVFX->Play();
  kit::PlayUiSound("board/hint_start");
  Signal::Get<ShakeCameraSignal>().Dispatch(config.startCameraShake);
  co_await TimedWaitCacher::Get(config.pathVFXStartDelay);
  co_await HintPathSequence();
}

Routine HintAnimator::HintPathSequence() {
  while (true) {
    // Worked out anew in each round, so the walk starts close to where the player has got to. The
    // lower bound covers a ribbon that strays at its second point, which gives 0 - 1.
    const int first = std::max(0, GetLastCorrectPathIndex() - 1);
    for (int i = first; i < std::ssize(path); ++i) {
      PlayCell(i, i - first);
      co_await TimedWaitCacher::Get(config.pathVFXSequenceDelay);
    }
    co_await TimedWaitCacher::Get(config.pathVFXRestartDelay);

    // Another ribbon may have been finished across this path meanwhile.
    auto current = InGameReferenceManager::LevelSolution().GetRibbonSolution(ribbon->Color());
    // An empty solution keeps the old path, and an equal one is left alone so that its animators
    // are not released and stopped for nothing. The swap falls between rounds, so no index into
    // the old path is still in use.
    if (!current.empty() && current != path) FillHintAnimators(std::move(current));
  }
}

// Three points that all match give 3, so the walk begins at index 2, the ribbon's last point. A
// ribbon that differs at index 3 gives 2, and the walk begins at index 1.
int HintAnimator::GetLastCorrectPathIndex() const {
  const auto& points = ribbon->Points();
  for (int k = 1; k < points.Count() && k < std::ssize(path); ++k) {
    if (points[k] != path[k]) return k - 1;
  }
  return points.Count();
}

void HintAnimator::PlayCell(int index, int tone) {
  HintAnimator& cell = *hintAnimators[index];
  // Set at each play, because the same animator can serve ribbons of different colours.
  cell.SetColor(*ribbon);
  RotateDiamondTransform(index);
  cell.config.pathVFX->Play();

  // The tone counts from the first cell of the round, so each round opens on the same pitch
  // wherever it starts. The remainder wraps round when a path is longer than the table.
  config.sound->SetPitch(SoundPitch[tone % SoundPitch.size()]);
  config.sound->Play();
  cell.config.sound->SetVolume(std::max(cell.config.sound->Volume() - config.reduceVolumeByPerLoop, 0.0f));
}

void HintAnimator::RotateDiamondTransform(int index) {
  const Config& cell = hintAnimators[index]->config;
  const bool hasNext = index + 1 < std::ssize(path);
  // The small diamonds point to the next cell. The last cell has none, so they are hidden and the
  // old rotation is left as it is.
  for (Object* diamond : cell.extraDiamonds) diamond->SetActive(hasNext);
  if (hasNext) cell.rotatedTransform->SetRotation(AngleOf(Vector2(path[index + 1] - path[index])));
}

Template<HintAnimator> HintAnimatorTemplate() {
  return {"Hint", [](Object& root) -> HintAnimator& {
            ParticleSystem& start = AddParticles(root, "Ring",
                                                 {.sprites = {"board/fx/ring"},
                                                  .sortingLayer = SortingLayers::kEffects,
                                                  .bursts = {{.cycles = 2, .interval = 0.15f}},
                                                  .maxParticles = 4,
                                                  .lifetime = 0.55f,
                                                  .size = 2.2f,
                                                  .sizeOverLife = {{0, 0.2f}, {1, 1, Ease::OutCubic}},
                                                  .colorOverLife = {{0, Color()}, {1, Color().WithAlpha(0)}}});
            AddSparkles(start.GetObject(), 12, 3);

            // The other parts of the marker are added below this object, so turning it swings the
            // small diamonds round the centre.
            ParticleSystem& marker = AddDiamond(root, 1, 0, 0);
            Object& turned = marker.GetObject();
            AddSparkles(turned, 3, 0.9f);
            // A white rim keeps it in sight on a passenger of its own colour.
            AddDiamond(turned, 1.35f, 0, 0).SetSortingOrder(0);
            // Smaller, further out and later than the marker, so the row seems to run towards the
            // next cell.
            ParticleSystem& second = AddDiamond(turned, 0.55f, 0.4f, 0.07f);
            ParticleSystem& third = AddDiamond(turned, 0.4f, 0.65f, 0.13f);
            // The rim and the sparkles are not among the coloured particles and keep their own
            // colours.
            return root.Add<HintAnimator>({.startVFX = &start,
                                           .pathVFX = &marker,
                                           .rotatedTransform = &turned,
                                           .extraDiamonds = {&second.GetObject(), &third.GetObject()},
                                           .coloredParticles = {&start, &marker, &second, &third},
                                           .sound = &AddBoardSound(root, "board/hint_tone"),
                                           // A brisk walk: a long path would drag at half a second a cell.
                                           .pathVFXSequenceDelay = 0.2f,
                                           .pathVFXRestartDelay = 1.1f,
                                           .reduceVolumeByPerLoop = 0.4f});
          }};
}

// A cell that two ribbons use gets an animator for each, so both hints can mark it at once. The
// blocks must already be in the grid.
void HintAnimatorSetup::Setup(ILevelSave& level) {
  for (IRibbonSave& record : level.Tavrin()) {
    for (const Vector2Int& cell : record.Points()) PlaceMechanic(recipe, cell);
    PlaceMechanic(recipe, record.ExitCell());
  }
  for (IBlockSave& block : level.Blocks()) {
    const Vector2Int cell = block.GridPosition();
    // Runs after the ribbons, so only blocks on no recorded path are filled. A solution that
    // changes during play may lead across them.
    if (!InGameReferenceManager::BlockGrid().MechanicAt<HintAnimator>(cell)) PlaceMechanic(recipe, cell);
  }
}

}  // namespace tavrin
