/*
 * Fades the logo pictures in, holds them and fades them out, while an animator on their parent
 * brings them into place.
 */
#include "app/loading/logos.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"

namespace tavrin::LoadingScene {

Routine Logos::Show() {
  // Awaiting the whole sequence keeps the caller from going on until the fade-out is over.
  co_await Tween::Sequence(this)
      .Append(Tween::Fade(*config.logoGroup, 1, config.fadeInParam))
      .AppendInterval(config.visibleDuration)
      .Append(Tween::Fade(*config.logoGroup, 0, config.fadeOutParam));
}

Logos& AddLogos(Object& canvas) {
  Object& root = AddRect(canvas, "Logos", Placement::Stretch()).GetObject();
  // The binding needs `kLogoPictures` to have exactly two elements, the mark first.
  const auto [markPicture, namePicture] = kLogoPictures;
  Object& mark = AddPicture(root, markPicture, {0, 110}).GetObject();
  UIRect& name = AddPicture(root, namePicture, {0, -190}).GetRect();
  root.Add<Animator>(AnimatorController().Always(Clip()
                                                     .Scale(mark, {{0, 0.6f}, {0.55f, 1, Ease::OutBack}})
                                                     .Rotate(mark, {{0, 24}, {0.7f, 0, Ease::OutBack}})
                                                     .MoveY(name, {{0, -50}, {0.6f, 0, Ease::OutCubic}})));
  // The group sits on the parent of both pictures, so one fade covers them together.
  return root.Add<Logos>({.logoGroup = &root.Add<CanvasGroup>()});
}

}  // namespace tavrin::LoadingScene
