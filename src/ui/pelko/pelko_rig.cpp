/*
 * Builds a character as a tree of canvas objects and returns pointers to the parts that clips
 * move. `AddPelkoRig` makes a square root with a scaled joint under it, and `AddFigure` hangs
 * spines, torso, head, arms and feet below the roll pivot. The rig is filled in on the way and
 * later steps read it, so the signs of the sides, the roll pivot and the torso must be set before
 * the parts that need them. Among the children of one parent, a later call draws on top of an
 * earlier one.
 */
#include "ui/pelko/pelko_rig.h"

namespace tavrin {
namespace {

constexpr float kRadius = PelkoRig::kArtSize / 2;
constexpr float kBallArtRadius = 206;
constexpr float kArmRestDegrees = 30;

Object& AddJoint(Object& parent, std::string name, Vector2 position = {}) {
  return AddRect(parent, std::move(name), {.position = position}).GetObject();
}

/// A joint whose x axis points outwards on the side of `sign`.
Object& AddMirror(Object& parent, float sign, Vector2 position) {
  Object& mirror = AddJoint(parent, sign < 0 ? "Left" : "Right", {sign * position.x, position.y});
  mirror.SetLocalScale({sign, 1});
  return mirror;
}

/// Clear as well as inactive, so that a cross-fade into a clip that shows it fades it in.
Image& AddHidden(Object& parent, Sprite sprite, Vector2 position = {}) {
  Image& image = AddPicture(parent, sprite, position, Color::White().WithAlpha(0));
  image.GetObject().SetActive(false);
  return image;
}

void AddEye(Object& face, PelkoRig::Side& side) {
  const Vector2 centre(side.sign * 50, 14);
  side.eye = &AddPicture(face, "pelko/eye", centre);
  side.eye->GetObject().SetLocalScale({-side.sign, 1});
  side.pupil = &AddPicture(face, "pelko/pupil", {side.sign * 47, 12});
  side.lid = &AddHidden(face, "pelko/lid", centre);
  // The negated sign turns the x axis towards the nose: the left brow gets 1 and stands at -52,
  // the right one gets -1 and stands at 52.
  side.brow = &AddPicture(AddMirror(face, -side.sign, {-52, 58}), "pelko/brow").GetObject();
}

void AddHead(PelkoRig& rig) {
  rig.head = &AddPicture(*rig.torso, "pelko/head", {0, 22}).GetObject();
  rig.face = &AddJoint(*rig.head, "Face");
  for (PelkoRig::Side& side : rig.sides) AddEye(*rig.face, side);
  rig.mouth = &AddPicture(*rig.face, "pelko/mouth_smile", {0, -52});
  rig.nose = &AddPicture(*rig.face, "pelko/nose", {0, -22}).GetObject();
  rig.whistle = &AddHidden(*rig.face, "pelko/prop/whistle", {22, -68});
  rig.cap = &AddPicture(*rig.head, "pelko/cap", {0, 98}).GetObject();
  rig.cap->SetLocalRotation(4);
}

void AddArm(PelkoRig& rig, PelkoRig::Side& side) {
  side.shoulder = &AddJoint(AddMirror(*rig.torso, side.sign, {102, -104}), "Shoulder");
  side.shoulder->SetLocalRotation(kArmRestDegrees);
  if (side.sign > 0) {
    // What he holds is upright while the arm points straight out.
    Object& paw = AddJoint(*side.shoulder, "Paw", {0, -80});
    // The arm hangs down at 0 degrees, so a raise of 90 and this -90 cancel out. At the resting 30
    // degrees a prop would lean by -60.
    paw.SetLocalRotation(-90);
    rig.flag = &AddHidden(paw, "pelko/prop/flag");
    rig.hammer = &AddHidden(paw, "pelko/prop/hammer");
    rig.teaCup = &AddHidden(paw, "pelko/prop/tea_cup", {0, 26});
  }
  // Added after the paw, so that the arm is drawn over what the paw holds.
  side.arm = &AddPicture(*side.shoulder, "pelko/arm");
}

void AddFigure(PelkoRig& rig) {
  // Lowered by the radius to put its origin between the feet. `centre` takes that back for spines
  // and torso, which therefore turn about the middle of the ball.
  rig.figure = &AddJoint(*rig.rollPivot, "Figure", {0, -kRadius});
  const Vector2 centre(0, kRadius);
  rig.spines = &AddPicture(*rig.figure, "pelko/spines_back", centre).GetObject();
  AddPicture(*rig.spines, "pelko/spines_front");

  rig.torso = &AddJoint(*rig.figure, "Torso", centre);
  AddPicture(*rig.torso, "pelko/body", {0, -94});
  AddPicture(*rig.torso, "pelko/scarf", {0, -84});
  AddHead(rig);
  rig.knot = &AddPicture(*rig.torso, "pelko/knot", {56, -98}).GetObject();
  for (PelkoRig::Side& side : rig.sides) {
    AddArm(rig, side);
    // Feet hang from the figure, so that moving the torso leaves them standing.
    side.foot = &AddPicture(AddMirror(*rig.figure, -side.sign, {-54, 18}), "pelko/foot").GetObject();
  }
  for (Image*& mark : rig.marks) mark = &AddHidden(*rig.torso, "pelko/mark/drop");
}

}  // namespace

PelkoRig AddPelkoRig(Object& parent, Placement placement) {
  const float height = placement.size.y > 0 ? placement.size.y : PelkoRig::kArtSize;
  // The height alone decides the size; a width in `placement` is overwritten.
  placement.size = Vector2(height);

  PelkoRig rig{};
  rig.sides[0].sign = -1;
  rig.sides[1].sign = 1;
  rig.root = &AddRect(parent, "Pelko", placement);
  Object& art = AddJoint(rig.root->GetObject(), "Art");
  // From here down, distances are art pixels: at a height of 220 the scale is 0.5, and an offset
  // of 22 covers 11 units of the root.
  art.SetLocalScale(height / PelkoRig::kArtSize);

  // Kept outside the roll pivot, so that it stays on the ground while he turns.
  rig.shadow = &AddPicture(art, "pelko/shadow", {0, 2 - kRadius});
  rig.rollPivot = &AddJoint(art, "RollPivot");
  AddFigure(rig);
  rig.ball = &AddPicture(*rig.rollPivot, "pelko/ball");
  // Stretches the drawn radius of 206 to 220, about 1.07 times, so that the ball fills the square.
  rig.ball->GetObject().SetLocalScale(kRadius / kBallArtRadius);
  rig.ball->GetObject().SetActive(false);
  return rig;
}

}  // namespace tavrin
