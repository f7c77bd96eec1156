/*
 * Builds the bushes and trees that stand around the board, and lets a tree answer taps. Each
 * template pairs a builder, which assembles the components on a root, with the room the plant
 * needs, measured from its foot. A tap sets a trigger, the animator plays the rocking clip, and
 * the clip itself starts the leaves. A tree's Init and ResetObject must stay paired, since they
 * add and remove its input layer.
 */
#include "gameplay/scenery/grid_object.h"

#include "core/animation/animator_constants.h"
#include "core/game/object_layers.h"
#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "ui/theme/palette_components.h"

namespace tavrin {

void GridTree::Init() {
  GridObject::Init();
  InGameReferenceManager::MainInputHandler().AddLayer(MaskOf(ObjectLayer::Tree));
}

void GridTree::ResetObject() {
  // Clears a tap that is still pending, so that a tree reused from the pool does not start by
  // rocking.
  animator.ResetTrigger(AnimatorConstants::Tapped);
  InGameReferenceManager::MainInputHandler().RemoveLayer(MaskOf(ObjectLayer::Tree));
  GridObject::ResetObject();
}

void GridTree::OnFingerDown(const Finger&) { animator.SetTrigger(AnimatorConstants::Tapped); }

GridObjectTemplate GridBushTemplate(const std::string& sprite) {
  // Captures the name by value, as the builder can run after the argument is gone.
  const auto build = [sprite](Object& root) -> GridObject& {
    AddSprite(root, Sprite(sprite));
    // Order 0 holds until SetSorting works out the real one from the plant's place.
    return root.Add<GridBush>(root.Add<SortingGroup>(0, SortingLayers::kRows));
  };
  return {{sprite, build}, Rect::Around({0, 0.2f}, {0.6f, 0.45f})};
}

GridObjectTemplate GridTreeTemplate(const std::string& sprite) {
  const auto build = [sprite](Object& root) -> GridObject& {
    SpriteRenderer& tree = AddSprite(root, Sprite(sprite));
    ParticleSystem& leaves = AddParticles(root, "Leaves",
                                          {.sprites = {"board/fx/leaf"},
                                           .order = 1,
                                           .duration = 0,
                                           .bursts = {{5}},
                                           .maxParticles = 20,
                                           .box = {0.6f, 0.4f},
                                           .lifetime = {0.7f, 1.1f},
                                           .speed = {0.3f, 0.8f},
                                           .size = {0.12f, 0.18f},
                                           .rotation = {0, 360},
                                           .spin = {-200, 200},
                                           .gravity = {0, -2.2f},
                                           .drag = 2,
                                           .sizeOverLife = Curve({{0.7f, 1}, {1, 0}}),
                                           .flutter = 1.5f},
                                          {0, 0.75f});
    root.Add<SetParticleColorFromPallet>(leaves, ColorPallet::EmptyBlock);
    // The swings shrink from 6 to -4 to 2 and end at 0, where the tree began. The leaves start at
    // 0.05, halfway to the first peak.
    auto& animator = root.Add<Animator>(AnimatorController().OneShot(
        AnimatorConstants::Tapped,
        Clip().Rotate(tree, {{0, 0}, {0.1f, 6}, {0.24f, -4}, {0.38f, 2}, {0.5f, 0}}).At(0.05f, [&leaves] {
          leaves.Play();
        })));
    // Only the middle of the crown: a tree outranks the ribbons, and must not take a touch that was meant for one.
    SetLayer(root, ObjectLayer::Tree);
    root.Add<Collider>({.radius = 0.12f, .offset = {0, 0.7f}});
    return root.Add<GridTree>(root.Add<SortingGroup>(0, SortingLayers::kRows), animator);
  };
  // Centred 0.55 above the foot, against 0.2 for a bush. The spawner tests this room, not the
  // touch circle, against the drawn cells.
  return {{sprite, build}, Rect::Around({0, 0.55f}, {0.9f, 1.15f})};
}

}  // namespace tavrin
