/*
 * Builds the flash as a ring and eight stars driven by a single one-shot clip, which `Play`
 * triggers. The clip and the wait in `PlayRoutine` share `kSeconds`, so they end together.
 */
#include "ui/effects/ui_explosion_effect.h"

#include "engine/canvas/graphic.h"

namespace tavrin {

Routine UIExplosionEffect::PlayRoutine() {
  Play();
  co_await WaitSeconds(kSeconds);
}

UIExplosionEffect& AddExplosionEffect(Object& parent, Color color, const Placement& placement) {
  constexpr float kEnd = UIExplosionEffect::kSeconds;
  Object& root = AddRect(parent, "Explosion", placement).GetObject();
  auto& group = root.Add<CanvasGroup>();
  // Hidden until the first trigger; the clip then jumps to full alpha and fades back to 0.
  group.SetAlpha(0);

  Clip clip;
  clip.Alpha(group, {{0, 1}, {kEnd, 0, Ease::InCubic}});
  clip.Scale(AddPicture(root, "ui/shape/ring", {}, color).GetObject(), {{0, 0.2f}, {kEnd, 1.4f, Ease::OutCubic}});
  // Steps of 45 degrees give eight stars, each ending 190 from the middle.
  for (float degrees = 0; degrees < 360; degrees += 45) {
    Object& star = AddPicture(root, "ui/fx/star", {}, color).GetObject();
    clip.Move(star, {{0, {0, 0}}, {kEnd, UnitVectorAt(degrees) * 190.0f, Ease::OutCubic}});
    clip.Rotate(star, {{0, 0}, {kEnd, 140, Ease::OutQuad}});
  }
  return root.Add<UIExplosionEffect>(
      root.Add<Animator>(AnimatorController().OneShot(UIExplosionEffect::TRIGGER, std::move(clip))));
}

}  // namespace tavrin
