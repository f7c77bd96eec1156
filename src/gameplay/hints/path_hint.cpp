/*
 * Draws one cell's faint path piece with its arrow, and places the mechanic on the blocks. The
 * template builds two sprites and an animator, which has a switch for showing them and a layer
 * with a state for each shape. Activate stores the two directions, and ToggleHint turns them into
 * a shape state and an arrow position. Init and ResetObject hide the piece and clear the flag, so
 * ToggleHint does nothing until the next Activate.
 */
#include "gameplay/hints/path_hint.h"

#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/blocks/block_art.h"
#include "gameplay/board/gameplay_layering.h"
#include "ui/theme/palette_components.h"

namespace tavrin {
namespace {

using enum Direction;

struct Shape {
  const char* state;
  const char* sprite;
  float angle;
  /// The two ways through it.
  PathHint::Data forward;
  PathHint::Data backward;
};

// Directions are steps of travel, not sides of the cell. A path that steps up into the cell and
// right out of it is TopRight's forward way; the same bend walked from the other end steps left in
// and down out.
constexpr Shape kShapes[] = {
    {"Horizontal", "board/guide/path_straight", 0, {Right, Right}, {Left, Left}},
    {"Vertical", "board/guide/path_straight", 90, {Up, Up}, {Down, Down}},
    {"TopRight", "board/guide/path_turn", 0, {Up, Right}, {Left, Down}},
    {"BottomRight", "board/guide/path_turn", 90, {Down, Right}, {Left, Up}},
    {"BottomLeft", "board/guide/path_turn", 180, {Down, Left}, {Right, Up}},
    {"TopLeft", "board/guide/path_turn", 270, {Up, Left}, {Right, Down}},
};

/// The arrow lies towards the way out, clear of the dot in the cell's centre.
constexpr float kArrowOffset = 0.33f;
constexpr float kAlpha = 0.7f;

SpriteRenderer& AddMark(Object& parent, Sprite sprite, int order) {
  SpriteRenderer& mark =
      AddSprite(parent, sprite, {.order = order, .sortingLayer = SortingLayers::kFloor, .color = Color().WithAlpha(0)});
  mark.GetObject().Add<SetSpriteColorFromPallet>(mark, ColorPallet::DarkGrey, true);
  return mark;
}

}  // namespace

void PathHint::Init(IBlock& owner) {
  GraphicalBlockMechanicBase::Init(owner);
  activated = false;
  animator.SetBool(AnimatorConstants::Shown, false);
}

void PathHint::ResetObject() {
  GraphicalBlockMechanicBase::ResetObject();
  activated = false;
  animator.SetBool(AnimatorConstants::Shown, false);
}

void PathHint::Activate(Vector2Int in, Vector2Int out) {
  inDirection = in;
  outDirection = out;
  activated = true;
  ToggleHint(true);
}

// Hiding keeps the stored directions, so a later ToggleHint(true) brings the same piece back.
void PathHint::ToggleHint(bool shouldShow) {
  if (!activated) return;
  animator.SetBool(AnimatorConstants::Shown, shouldShow);
  if (!shouldShow) return;

  const Data way{ToDirection(inDirection), ToDirection(outDirection)};
  // The twelve ways in the table all differ, so at most one state is played. A path that turns
  // straight back, such as Up then Down, matches none.
  for (const Shape& shape : kShapes) {
    if (way == shape.forward || way == shape.backward) animator.Play(shape.state);
  }
  arrow.SetLocalPosition(Vector2(outDirection) * kArrowOffset);
  arrow.SetLocalRotation(AngleOf(Vector2(outDirection)));
}

Template<PathHint> PathHintTemplate() {
  return {"Path hint", [](Object& root) -> PathHint& {
            SpriteRenderer& path = AddMark(root, kShapes[0].sprite, FloorOrder::kPathHint);
            SpriteRenderer& arrow = AddMark(root, "board/guide/path_arrow", FloorOrder::kPathHint + 1);

            AnimatorController controller;
            controller.Switch(
                AnimatorConstants::Shown,
                {.off = Clip().Active(path.GetObject(), false).Active(arrow.GetObject(), false),
                 .turnOn = Clip().Alpha(path, {{0, 0}, {0.4f, kAlpha}}).Alpha(arrow, {{0, 0}, {0.4f, kAlpha}})});
            AnimatorLayer& shapes = controller.AddLayer();
            shapes.State("None", Clip().Scale(root, 0));
            for (const Shape& shape : kShapes) {
              // The arrow is left out of these clips because ToggleHint places and turns it by
              // hand.
              shapes.State(shape.state, Clip().Sprites(path, shape.sprite).Rotate(path.GetObject(), shape.angle));
            }
            return root.Add<PathHint>(root.Add<Animator>(std::move(controller)), arrow.GetObject());
          }};
}

void PathHintSetup::Setup(ILevelSave& level) {
  // Each block gets a hidden piece here; which of them show is decided later, through Activate.
  for (IBlockSave& block : level.Blocks()) PlaceMechanic(recipe, block.GridPosition());
}

}  // namespace tavrin
