/*
 * Shows a stuck player the next step. The finder counts the time since the last drag ended and,
 * when the wait is over, sends ShowRibbonClue for the first ribbon that has a step to offer. The
 * signal reaches the arrows of all ribbons, and the one that belongs to that ribbon appears at its
 * head. A new drag, a ribbon's move or the end of the level hides it.
 */
#include "gameplay/ribbon/feedback/ribbon_clues.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/time/time.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/solver/level_solution.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

// From the head to the cell behind it: head (3, 2) after (2, 2) gives the direction of (-1, 0).
Direction BackDirectionOf(const IRibbon& ribbon) { return ToDirection(ribbon.PointBeforeHead() - ribbon.Head()); }

}  // namespace

void RibbonClueFinder::Init(ILevelSave& save) {
  // Only a pointer is kept, so the record has to live until ResetObject.
  levelSave = &save;
  paused = false;
  // Starts the clock, so the first wait runs from the start of the level without a drag.
  EndedDrag();
  Signal::Get<TavrinStartedDragging>().AddListener(this, &RibbonClueFinder::StartedDrag);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &RibbonClueFinder::EndedDrag);
  Signal::Get<GamePausedSignal>().AddListener(this, &RibbonClueFinder::GamePaused);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &RibbonClueFinder::OnLevelEnded);
  RegisterForDespawn();
}

void RibbonClueFinder::ResetObject() {
  levelSave = nullptr;
  active = false;
  Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging, GamePausedSignal, LevelCompletedSignal>(this);
  UnregisterFromDespawn();
}

void RibbonClueFinder::OnUpdate() {
  // A pause keeps the time already counted: stopped at 12 of 20 seconds, the wait has 8 left
  // afterwards.
  if (!active || paused) return;
  timer += Time::Delta();
  if (timer < waitTime) return;
  // One attempt for each wait. Whether or not a clue is found, the clock stands still until
  // another drag ends.
  active = false;
  ShowClue();
}

void RibbonClueFinder::StartedDrag() {
  active = false;
  Signal::Get<HideRibbonClue>().Dispatch();
}

void RibbonClueFinder::EndedDrag() {
  timer = 0;
  active = true;
}

void RibbonClueFinder::OnLevelEnded() {
  active = false;
  // Clearing active is not enough, since a drag that ends after this would set it again through
  // EndedDrag.
  paused = true;
}

void RibbonClueFinder::ShowClue() const {
  // The order of the records decides: a later ribbon gets its clue only if those before it have
  // none.
  for (IRibbonSave& record : levelSave->Tavrin()) {
    IRibbon& ribbon = RibbonOf(record);
    if (const std::optional<Direction> clue = ClueFor(ribbon)) {
      Signal::Get<ShowRibbonClue>().Dispatch(ribbon, *clue);
      return;
    }
  }
}

// The hints' path, since the stored one may be lost once another ribbon is finished in a way of the player's own.
std::optional<Direction> RibbonClueFinder::ClueFor(IRibbon& ribbon) {
  const std::vector<Vector2Int> path = InGameReferenceManager::LevelSolution().GetRibbonSolution(ribbon.Color());
  // The path's last cell is the exit, which is never offered as a step. An empty path gives -1
  // here, so the loop is skipped and the result is no clue.
  const int withoutExit = static_cast<int>(path.size()) - 1;
  const RibbonPoints& points = ribbon.Points();
  const auto canMoveTo = [&](Vector2Int cell) { return AsRibbon(ribbon).MoveLogic().IsMovePossible(Vector2(cell)); };

  bool strayed = false;
  // Compares only the stretch that both have. With a path of 6 cells and a ribbon of 3 points,
  // cells 0 to 2 are compared, and if they match, cell 3 is the next step.
  for (int i = 0; i < std::min(points.Count(), withoutExit); ++i) {
    strayed = strayed || points[i] != path[static_cast<std::size_t>(i)];
  }
  // Going back comes before going on, since the path's next cell continues the solution and not
  // the way the ribbon has taken.
  if (strayed && canMoveTo(ribbon.PointBeforeHead())) return BackDirectionOf(ribbon);
  // Also keeps the index below within the path.
  if (points.Count() >= withoutExit) return std::nullopt;
  const Vector2Int next = path[static_cast<std::size_t>(points.Count())];
  return canMoveTo(next) ? std::optional(ToDirection(next - ribbon.Head())) : std::nullopt;
}

void RibbonClueAnimation::Init(IRibbon& owner) {
  RibbonMechanicsBase::Init(owner);
  // The instance is pooled, and the end of an earlier level may have left this false.
  isActive = true;
  Signal::Get<ShowRibbonClue>().AddListener(this, &RibbonClueAnimation::ShowClue);
  Signal::Get<HideRibbonClue>().AddListener(this, &RibbonClueAnimation::HideClue);
  // A tap, a hint or a restart moves a ribbon without a drag.
  Signal::Get<RibbonMovedSignal>().AddListener(this, &RibbonClueAnimation::HideClue);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &RibbonClueAnimation::OnLevelEnded);
  Signal::Get<ThemeChangedSignal>().AddListener(this, &RibbonClueAnimation::SetColor);
}

void RibbonClueAnimation::ResetObject() {
  RibbonMechanicsBase::ResetObject();
  Signal::RemoveListeners<ShowRibbonClue, HideRibbonClue, RibbonMovedSignal, LevelCompletedSignal, ThemeChangedSignal>(
      this);
}

void RibbonClueAnimation::ShowClue(IRibbon& other, Direction direction) {
  if (!IsMine(other) || !isActive) return;
  // Set before SetColor, which picks the colour by it.
  lastDirection = direction;
  SetColor();
  GetObject().SetPosition(InGameReferenceManager::RibbonGrid().Convert(other.Head()));
  // The arrow is a child set off from this object's centre, so the turn swings it around the head
  // to the side it points to.
  GetObject().SetRotation(AngleOf(ToVector2(direction)));
  animator.SetBool(AnimatorConstants::Show, true);
}

void RibbonClueAnimation::HideClue() { animator.SetBool(AnimatorConstants::Show, false); }

void RibbonClueAnimation::OnLevelEnded() {
  isActive = false;
  HideClue();
}

// An arrow back lies on the track, where the ribbon's own colour would not show.
void RibbonClueAnimation::SetColor() {
  const IRibbon* owner = GetRibbon();
  if (!owner) return;
  // Worked out afresh because a change of theme comes here too. A visible arrow gets the same
  // answer as when it was shown, as any ribbon's move hides it.
  const bool back = lastDirection == BackDirectionOf(*owner);
  spriteRenderer.SetColor(back ? ToColor(ColorPallet::Background) : GetLightColor(owner->Color()));
}

Template<RibbonClueFinder> RibbonClueFinderTemplate() {
  // Waits 20 seconds after a drag.
  return {"RibbonClueFinder", [](Object& root) -> RibbonClueFinder& { return root.Add<RibbonClueFinder>(20.0f); }};
}

Template<RibbonClueAnimation> RibbonClueAnimationTemplate() {
  return {"RibbonClue", [](Object& root) -> RibbonClueAnimation& {
            Object& arrow = root.AddChild("Arrow", {0.6f, 0});
            AddSprite(arrow, "board/guide/clue_rim", {.order = 80, .sortingLayer = SortingLayers::kEffects});
            SpriteRenderer& fill =
                AddSprite(arrow, "board/guide/clue_arrow", {.order = 81, .sortingLayer = SortingLayers::kEffects});
            // The two clips drive different properties of the same arrow, so it can sway along x,
            // out and back in 0.8 seconds, while it grows to full size in 0.25.
            auto& animator =
                root.Add<Animator>(AnimatorController()
                                       .Switch(AnimatorConstants::Show,
                                               {.turnOn = Clip().Scale(arrow, {{0, 0}, {0.25f, 1, Ease::OutBack}})})
                                       .Always(Clip().MoveX(arrow, {{0, 0}, {0.4f, 0.1f}, {0.8f, 0}}).Loop()));
            // Only the fill is handed over, so the rim under it keeps its colour whatever the
            // ribbon or the theme.
            return root.Add<RibbonClueAnimation>(animator, fill);
          }};
}

}  // namespace tavrin
