/*
 * Watches ribbon moves for crossings of one cell side, and swings a door open in the direction of
 * the crossing. Opening activates the blocker on the cell just entered, which then refuses
 * sideways steps there; going back out of that cell shuts the door and frees the blocker. The door
 * holds no separate open flag: it is open exactly while activeBlocker is set. Both blockers have
 * to exist before Door::Init, which stores pointers to them.
 */
#include "gameplay/blocks/gates/door.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/geometry/rotation_extensions.h"
#include "core/geometry/vector_extensions.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/board_signals.h"

namespace tavrin {
namespace {

constexpr AnimatorParameter kOpen{"Open"};
constexpr AnimatorParameter kInward{"Inward"};

/// Turns a leaf by that angle, and stretches it along the side of the cell.
Clip Swing(SpriteRenderer& leaf, float degrees) {
  return Clip().Rotate(leaf, {{0, 0}, {0.2f, degrees, Ease::OutBack}}).ScaleX(leaf, {{0, 1}, {0.2f, 1.7f}});
}

}  // namespace

void DoorBlocker::Init(IBlock& owner, Direction doorDirection) {
  BaseBlockMechanics::Init(owner);
  direction = doorDirection;
  // Door::ResetObject only forgets its pointer to the active blocker, so a flag left from earlier
  // use is cleared here.
  active = false;
}

// Take a door facing Right whose active blocker is on (3,2): the blocked axis is Up, so (3,2) to
// (3,3) is refused, and so is (3,1) to (3,2), while (3,2) to (4,2) has a dot product of 0 and
// passes.
bool DoorBlocker::ShouldBlock(const IRibbon&, Vector2Int currentPos, Vector2Int nextPos) const {
  return active && (currentPos == Cell() || nextPos == Cell()) &&
         IsParallel(Vector2(nextPos - currentPos), ToVector2(GetBlockedDirection(direction)));
}

// One direction stands for the whole axis, since IsParallel also accepts its opposite.
Direction DoorBlocker::GetBlockedDirection(Direction openDirection) {
  return IsVertical(openDirection) ? Direction::Left : Direction::Up;
}

// The absolute value lets a dot product of -1 count as well as 1.
bool DoorBlocker::IsParallel(Vector2 a, Vector2 b) { return std::abs(VectorExtensions::NormalizedDot(a, b)) == 1; }

void Door::Init(IBlock& owner, Direction side, DoorBlocker& inside, DoorBlocker& beyond) {
  AppearingBlockMechanic::Init(owner);
  direction = side;
  innerBlocker = &inside;
  outerBlocker = &beyond;
  activeBlocker = nullptr;
  UpdateVisuals(false, false);

  const float angle = RotationExtensions::LookTowards2D(ToVector2(side));
  GetObject().SetLocalRotation(angle);
  // An upright cancels the door's turn, so its children's height offsets stay vertical on screen;
  // a facing inside it turns by the same angle again, so the leaf still lines up with the door.
  for (Object* upright : config.uprights) upright->SetLocalRotation(-angle);
  for (Object* facing : config.facings) facing->SetLocalRotation(angle);
  // Its posts stand in front of a wall that ends at the same corner.
  config.sortingGroup->SetSortingOrder(1 + (side == Direction::Up ? GameplayLayering::GetWall_Up_Order(GetObject())
                                                                  : GameplayLayering::GetWallOrder(GetObject())));
  Signal::Get<RibbonMovedSignal>().AddListener(this, &Door::RibbonMoved);
}

void Door::ResetObject() {
  AppearingBlockMechanic::ResetObject();
  activeBlocker = nullptr;
  Signal::RemoveListeners<RibbonMovedSignal>(this);
}

// Called for ribbon moves anywhere on the board, so moves that do not cross this door's side are
// dropped first.
void Door::RibbonMoved(const RibbonMoveData& data) {
  const Vector2Int beyond = Cell() + ToVectorInt(direction);
  const bool outward = data.oldPosition == Cell() && data.newPosition == beyond;
  const bool inward = data.oldPosition == beyond && data.newPosition == Cell();
  if (!outward && !inward) return;

  if (!Open()) {
    // The leaves open into the cell being entered: the door's own cell for an inward move, the one
    // beyond for an outward move.
    OpenInto(inward ? *innerBlocker : *outerBlocker);
  } else if (data.oldPosition == activeBlocker->Cell()) {
    // Reached only when the move leaves the cell that holds the leaves. A crossing into that cell
    // while the door is open changes nothing.
    Shut();
  }
}

void Door::OpenInto(DoorBlocker& blocker) {
  activeBlocker = &blocker;
  blocker.BlockRibbon();
  UpdateVisuals(true, &blocker == innerBlocker);
  config.openSound->Play();

  // The cells beside the leaves were marked for this step before the door heard of it.
  const Vector2Int across = ToVectorInt(DoorBlocker::GetBlockedDirection(direction));
  // Sent after BlockRibbon, so that a listener that asks the blocker again gets its new answer.
  // Plus and minus cover both sides of the axis.
  Signal::Get<ForceUpdateBlockedMove>().Dispatch(blocker.Cell() + across);
  Signal::Get<ForceUpdateBlockedMove>().Dispatch(blocker.Cell() - across);
}

void Door::Shut() {
  // Needs an open door, as the pointer is used without a test. The exchange clears it first, so
  // Open() is already false when the blocker is released.
  std::exchange(activeBlocker, nullptr)->UnblockRibbon();
  UpdateVisuals(false, false);
  config.closeSound->Play();
}

void Door::UpdateVisuals(bool open, bool inward) {
  GetAnimator().SetBool(kOpen, open);
  GetAnimator().SetBool(kInward, inward);
}

Template<Door> DoorTemplate() {
  return {"Door", [](Object& root) -> Door& {
            Object& frame = root.AddChild("Frame", {0.5f, 0});
            AddSprite(frame, "board/door/sill", OnFloor(FloorOrder::kSill));
            Object& gate = frame.AddChild("Gate");
            Door::Config config{.sortingGroup = &gate.Add<SortingGroup>(),
                                .openSound = &AddBoardSound(root, "board/door_open"),
                                .closeSound = &AddBoardSound(root, "board/door_close")};

            Clip outward, inward;
            for (const float side : {1.0f, -1.0f}) {
              Object& hinge = gate.AddChild("Hinge", {0, 0.44f * side});
              config.uprights.push_back(&hinge);
              const auto addLeaf = [&](const char* id, float height, int order) {
                Object& facing = hinge.AddChild("Facing", {0, height});
                config.facings.push_back(&facing);
                auto& leaf = AddSprite(facing, id, {.order = order});
                leaf.GetObject().SetLocalRotation(-90 * side);
                // The upper leaf rests at -90 degrees, across the opening. Turning by 90 brings it
                // to 0, pointing outward; turning by -90 brings it to -180, pointing inward. The
                // lower leaf mirrors this through side.
                outward.With(Swing(leaf, 90 * side));
                inward.With(Swing(leaf, -90 * side));
              };
              addLeaf("board/door/leaf_side", -0.02f, 0);
              addLeaf("board/door/leaf", 0.05f, 1);
              AddSprite(hinge, "board/door/post", {.order = 2});
            }

            constexpr float kShutSeconds = 0.15f;
            AnimatorController controller;
            AnimatorLayer& layer = controller.Switch(AnimatorConstants::Shown, {.turnOn = PopIn(frame)}).AddLayer();
            // Inward is listed first because the condition for Outward, kOpen alone, also holds
            // when the door opens inward.
            layer.State("Shut").To("Inward").If(kOpen).If(kInward).Fade(0.05f).To("Outward").If(kOpen).Fade(0.05f);
            // The second way out serves a door that shuts and reopens inward while still in this
            // state: it passes through Shut to reach Inward.
            layer.State("Outward", outward).To("Shut").Unless(kOpen).Fade(kShutSeconds).To("Shut").If(kInward);
            layer.State("Inward", inward).To("Shut").Unless(kInward).Fade(kShutSeconds);
            config.animator = &root.Add<Animator>(std::move(controller));
            return root.Add<Door>(std::move(config));
          }};
}

}  // namespace tavrin
