/*
 * Builds the common frame of the town's large buttons: a root that carries the animator, and a
 * body inside it that holds the button and an optional badge.
 */
#include "menu/town_hud/town_button_look.h"

#include "core/animation/animator_constants.h"

namespace tavrin {

using namespace kit;

Object& TownButtonLook::Add(Object& parent, std::string name, Tone tone, const Piece& content, const Piece& badge) {
  // The size is read once, so the parent must have its own before this call.
  const Vector2 size = UIRect::Of(parent).SizeDelta();
  Object& root = Layers(size).Named(name + "Button").AddTo(parent);
  Piece button = ToneButton(std::move(name), tone, size, content).Silent();
  // The animator switches the body and not the root, so it stays active and can bring a hidden
  // button back.
  Object& body = Layers(size, {badge ? button.With(badge) : button}).AddTo(root);

  const Clip arrive = Clip().Active(body, true).With(PopIn(body), 0.2f);
  root.Add<Animator>(AnimatorController()
                         .Switch(AnimatorConstants::Shown,
                                 {.off = Clip().Active(body, false), .turnOn = arrive, .turnOff = PopOut(body)})
                         .Switch(ANIM_BOUNCE, {.on = Pulse(body)})
                         .OneShot(ANIM_IMPACT, Bump(body)))
      .SetKeepsState(true);
  return root;
}

}  // namespace tavrin
