/*
 * Draws one board cell as a tile with two marks, one for errors and one for a refused move. The
 * blocked mark remembers the ribbon whose drag began and works out its flag anew when that ribbon
 * moves or an update is forced for its cell. The tile's mechanic starts and resets the blocked
 * part along with itself, and the template builds them on one object. Signals are joined in Init
 * and left in ResetObject, so the two calls must stay paired.
 */
#include "gameplay/blocks/cells/block_grid_graphic.h"

#include "core/animation/animator_constants.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/ribbon/ribbon.h"

namespace tavrin {
namespace {

using AnimatorConstants::Shown;

constexpr AnimatorParameter ANIM_REAPPEAR{"Reappear"};
/// Over all else in `SortingLayers::kGround`.
constexpr int kTileOrder = 100;

}  // namespace

void BlockGridGraphicBlocked::Init(const IBlock& block) {
  cell = block.GridPosition();
  // ResetObject leaves the mark's flag as it was, so this call is what hides the mark when the
  // object is used again.
  DraggingStopped();
  Signal::Get<ForceUpdateBlockedMove>().AddListener(this, &BlockGridGraphicBlocked::ForceUpdate);
  Signal::Get<TavrinStartedDragging>().AddListener(this, &BlockGridGraphicBlocked::RibbonDragging);
  Signal::Get<TavrinStoppedDragging>().AddListener(this, &BlockGridGraphicBlocked::DraggingStopped);
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &BlockGridGraphicBlocked::RibbonMoved);
}

void BlockGridGraphicBlocked::ResetObject() {
  draggingRibbon = nullptr;
  Signal::RemoveListeners<ForceUpdateBlockedMove, TavrinStartedDragging, TavrinStoppedDragging,
                          RibbonPositionChangedSignal>(this);
}

bool BlockGridGraphicBlocked::IsShown() const { return animator.GetBool(Shown); }

void BlockGridGraphicBlocked::RibbonDragging(IRibbon& ribbon, const Finger&) {
  draggingRibbon = &ribbon;
  UpdateState();
}

void BlockGridGraphicBlocked::RibbonMoved(IRibbon& ribbon) {
  if (&ribbon == draggingRibbon) UpdateState();
}

void BlockGridGraphicBlocked::DraggingStopped() {
  draggingRibbon = nullptr;
  animator.SetBool(Shown, false);
}

void BlockGridGraphicBlocked::ForceUpdate(Vector2Int position) {
  // UpdateState reads draggingRibbon without a test, so a forced update outside a drag has to stop
  // here.
  if (position == cell && draggingRibbon) UpdateState();
}

void BlockGridGraphicBlocked::UpdateState() {
  const Vector2Int offset = draggingRibbon->Head() - cell;
  // Only the four side neighbours add up to 1. For cell (2, 2), a head at (3, 2) gives 1 + 0 = 1,
  // a head at (3, 3) gives 2, and a head on the cell itself gives 0.
  const bool isNeighbour = std::abs(offset.x) + std::abs(offset.y) == 1;
  animator.SetBool(Shown, isNeighbour && !AsRibbon(*draggingRibbon).MoveLogic().IsMovePossible(Vector2(cell)));
}

void BlockGridGraphic::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  // The parity of x + y lays the two tiles out as a checkerboard: (2, 2) adds up to 4 and gets the
  // plain tile, (2, 3) adds up to 5 and gets the other.
  config.tile->SetSprite((Cell().x + Cell().y) % 2 == 0 ? "board/cell/tile" : "board/cell/tile_alt");
  config.blockAnimator->Init(owner);
  ToggleErrorAnimation(false);
  Signal::Get<RibbonMovedSignal>().AddListener(this, &BlockGridGraphic::RibbonMoved);
}

void BlockGridGraphic::ResetObject() {
  BaseBlockMechanics::ResetObject();
  config.blockAnimator->ResetObject();
  // A trigger that is still waiting would otherwise play on the next use of this object.
  config.animator->ResetTrigger(ANIM_REAPPEAR);
  Signal::RemoveListeners<RibbonMovedSignal>(this);
}

void BlockGridGraphic::ToggleErrorAnimation(bool value) { config.errorAnimator->SetBool(Shown, value); }

bool BlockGridGraphic::ShowsError() const { return config.errorAnimator->GetBool(Shown); }

void BlockGridGraphic::RibbonMoved(const RibbonMoveData& data) {
  // Compares the place the ribbon moved from, so the tile pops when it is left and not when it is
  // entered.
  if (data.oldPosition == Cell()) config.animator->SetTrigger(ANIM_REAPPEAR);
}

Template<BlockGridGraphic> BlockGridGraphicTemplate() {
  return {"BlockGridGraphic", [](Object& root) -> BlockGridGraphic& {
            auto& tile =
                AddSprite(root, "board/cell/tile", {.order = kTileOrder, .sortingLayer = SortingLayers::kGround});
            auto& blocked = AddSprite(root, "board/cell/blocked", OnFloor(FloorOrder::kCellMarks));
            auto& error = AddSprite(root, "board/cell/error", OnFloor(FloorOrder::kCellMarks + 1));
            SwitchClips pulsing = FadingMark(error, 0.15f);
            // Replaces only the steady part of the fading mark. The alpha starts and ends at 1,
            // with 0.4 halfway, so the 0.8 second loop has no jump.
            pulsing.on = Clip().Alpha(error, {{0, 1}, {0.4f, 0.4f}, {0.8f, 1}}).Loop();

            // Adds a separate animator on each call. The error and the blocked mark both use the
            // flag Shown, and on a shared animator they would switch each other.
            const auto animate = [&](const AnimatorController& controller) { return &root.Add<Animator>(controller); };
            return root.Add<BlockGridGraphic>({
                .tile = &tile,
                .animator = animate(AnimatorController().OneShot(
                    ANIM_REAPPEAR, Clip().Scale(tile, {{0, 0.88f}, {0.2f, 1, Ease::OutBack}}))),
                .errorAnimator = animate(AnimatorController().Switch(Shown, pulsing)),
                .blockAnimator = &root.Add<BlockGridGraphicBlocked>(
                    *animate(AnimatorController().Switch(Shown, FadingMark(blocked, 0.1f)))),
            });
          }};
}

}  // namespace tavrin
