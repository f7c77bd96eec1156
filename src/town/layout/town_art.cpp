/*
 * Builds the sprites, smoke and animation clips that the town's scenery shares. The helpers keep
 * no state: objects are added to the parent they are given, and clips are returned to the caller.
 */
#include "town/layout/town_art.h"

namespace tavrin {

SpriteRenderer& AddProp(Object& parent, const PropPlan& prop, TownOrder order) {
  SpriteRenderer& sprite = AddSprite(parent, prop.sprite, {.position = prop.at, .order = static_cast<int>(order)});
  sprite.GetObject().SetLocalScale(prop.scale);
  return sprite;
}

ParticleSystem& AddSmoke(Object& parent, Vector2 at, TownOrder order, float drift, float puffsPerSecond) {
  const Sprite puff = "town/parts/smoke";
  return AddParticles(parent, "Smoke",
                      {.sprites = {puff},
                       .order = static_cast<int>(order),
                       .playsOnEnable = true,
                       .loops = true,
                       .rateOverTime = puffsPerSecond,
                       .maxParticles = 8,
                       .direction = {84, 96},
                       .lifetime = 3 / puffsPerSecond,
                       .speed = 0.26f * puffsPerSecond,
                       .size = puff.Size().x,
                       .spin = {-25, 25},
                       .gravity = {drift, 0},
                       .sizeOverLife = {{0, 0.4f}, {1, 1.6f, Ease::OutQuad}},
                       .colorOverLife = {{0.4f, Color::White()}, {1, Color::White().WithAlpha(0)}}},
                      at);
}

ClipKeys<float> Swinging(float from, float to, float seconds) {
  return {{0, from}, {seconds / 2, to}, {seconds, from}};
}

// Linear easing keeps the speed even, and a full turn ends where it began, so the loop shows no
// seam.
Clip Turning(Object& target, float seconds) {
  return Clip().Rotate(target, {{0, 0}, {seconds, -360, Ease::Linear}}).Loop();
}

Clip SpringUp(Object& target, float start) {
  return Clip()
      .ScaleX(target, {{start, 0}, {start + 0.3f, 1, Ease::OutQuad}})
      .ScaleY(target, {{start, 0}, {start + 0.22f, 1.18f, Ease::OutQuad}, {start + 0.36f, 0.94f}, {start + 0.5f, 1}});
}

// The rise waits 0.1 seconds for the crouch, and the squash to 0.9 follows the landing at 0.46.
Clip Jump(Object& target, float height) {
  return Clip()
      .MoveY(target, {{0.1f, 0}, {0.28f, height, Ease::OutQuad}, {0.46f, 0, Ease::InQuad}})
      .ScaleY(target, {{0, 1}, {0.1f, 0.84f}, {0.2f, 1.1f}, {0.44f, 1}, {0.5f, 0.9f}, {0.6f, 1}});
}

}  // namespace tavrin
