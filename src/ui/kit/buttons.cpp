/*
 * Builds the kit's buttons, which come in two kinds. The coloured ones all end in `Painted`, which
 * puts a `Button`, its haptic, a `Paint` and a `ButtonFeel` on an object around a stretched face.
 * The link and the close button go through `Tappable`, which adds only a `Button` and a
 * `ButtonFeel` around a face that keeps its own look. Sizes, tones and words are settled when a
 * function is called; the components come into being in the lambdas, once there is an object to
 * put them on.
 */
#include "ui/kit/buttons.h"

#include "ui/haptics/button_haptic.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"

namespace tavrin::kit {
namespace {

const Vector2 kPrimarySize{560, 168};
const Vector2 kSecondarySize{480, 144};
const Vector2 kSmallSize{260, 128};

/// Its tone comes from the button's paint.
Piece Label(const Words& words, float size) { return Number(words, size).Named("Label"); }

// The icon is a fifth larger than the text: beside text of 50 it measures 60.
Piece Labelled(std::string name, Tone tone, Vector2 size, float textSize, const Words& label, Sprite icon) {
  return ToneButton(std::move(name), tone, size, Row({Icon(icon, textSize * 1.2f), Label(label, textSize)}, 16));
}

// The face goes in first, because `Paint` takes the `Image` on its top object; a face without one
// there cannot be used. The lambda copies what it needs, as it runs after the arguments of this
// call are gone.
Piece Painted(std::string name, const std::string& family, Tone tone, Vector2 size, const Piece& face) {
  return {std::move(name), {.size = size}, [=](Object& object) {
            Object& faceObject = face.Named("Face").Stretched().AddTo(object);
            object.Add<ButtonHaptic>({.button = &object.Add<Button>()});
            Paint& paint = object.Add<Paint>({.surface = &faceObject.Get<Image>(), .family = family, .tone = tone});
            object.Add<ButtonFeel>({.face = &faceObject, .paint = &paint});
          }};
}

}  // namespace

Piece ToneButton(std::string name, Tone tone, Vector2 size, const Piece& content) {
  // The lip and the shadow take the bottom, so the content sits above the middle.
  const Piece face = Surface("ui/button/grey", {26, 4, 26, 28}, content);
  return Painted(std::move(name), "ui/button/", tone, size, face);
}

Piece PrimaryButton(std::string name, const Words& label, Sprite icon) {
  return Labelled(std::move(name), Tone::Green, kPrimarySize, 72, label, icon);
}

Piece SecondaryButton(std::string name, const Words& label, Sprite icon) {
  return Labelled(std::move(name), Tone::Blue, kSecondarySize, 58, label, icon);
}

Piece SmallButton(std::string name, const Words& label, Sprite icon) {
  return Labelled(std::move(name), Tone::Green, kSmallSize, 50, label, icon);
}

// Only the width depends on the label, 640 with one and 400 without; the height stays that of a
// primary button, 168.
Piece PriceButton(std::string name, const Words& label, Sprite currency, const Words& price) {
  const Piece cost = Row({Icon(currency, 80), Number(price).Named("Price")}, 8);
  return ToneButton(std::move(name), Tone::Green, {label ? 640 : 400, kPrimarySize.y}, Row({Label(label, 64), cost}));
}

Piece WatchAdButton(std::string name, const Words& label) {
  return Labelled(std::move(name), Tone::Blue, {640, kPrimarySize.y}, 64, label, "ui/icon/ad");
}

Piece LinkButton(std::string name, const Words& label) {
  const Piece words = Text(label, HeadingStyle(48, kQuietInk)).Named("Label");
  return Tappable(std::move(name), Padded(Padding::Sides(32, 0), words).Height(kSmallestTarget));
}

// Taller than wide by 16: the usual 136 gives a button of 136 by 152 with an icon of 81.6.
Piece IconButton(std::string name, Sprite icon, float size) {
  return ToneButton(std::move(name), Tone::Blue, {size, size + 16}, Icon(icon, size * 0.6f));
}

Piece RoundButton(std::string name, Sprite icon) {
  const Sprite disc = "ui/button/round_blue";
  // The icon is anchored at the disc's pivot and not at the middle of the picture, so moving the
  // pivot in the sprite moves the icon with it.
  const Piece face = Picture(disc).With(Icon(icon, 72).At(disc.Pivot()));
  return Painted(std::move(name), "ui/button/round_", Tone::Blue, disc.PixelSize(), face);
}

Piece CloseButton(std::string name) { return Tappable(std::move(name), Picture("ui/button/close")).Sound("ui/close"); }

Piece Tappable(std::string name, const Piece& face) {
  const Placement& own = face.GetPlacement();
  // A large face that squashed as far as a button does would seem to jump.
  const float squash = own.flexible.x > 0 || own.size.x > 400 ? 0.04f : 0.1f;
  // The new object takes over the placement of the face, and the face then gets a flexible one, so
  // that the column layout spreads it over the button. Without that swap a change of the button's
  // size would not reach the face.
  return Piece(std::move(name), own, [face, squash](Object& object) {
    object.Add<ColumnLayout>();
    Object& faceObject = face.AddTo(object);
    UIRect::Of(faceObject).SetPlacement({.flexible = {1, 1}});
    object.Add<Button>();
    object.Add<ButtonFeel>({.face = &faceObject, .squash = squash});
  });
}

}  // namespace tavrin::kit
