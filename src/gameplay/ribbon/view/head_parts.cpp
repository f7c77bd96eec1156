/*
 * Builds and drives two parts of a ribbon's head: a disc with an emblem, and a blob that stretches
 * towards a finger. Init gives the blob its ribbon's colour and makes a level restart let go of
 * the finger. After that FollowFinger and StopFollowing decide what writes the blob's x scale:
 * OnLateUpdate while a finger is held, and a short tween once it is let go.
 */
#include "gameplay/ribbon/view/head_parts.h"

#include <fmt/format.h>

#include "core/geometry/rotation_extensions.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/board/gameplay_layering.h"
#include "gameplay/level/input_receiver.h"

namespace tavrin {
namespace {

constexpr float kCollapseSeconds = 0.1f;

// `order` is an offset from the head's own order: the blob takes 1 and the disc's sprites 2 to 4.
SpriteRenderer& AddHeadSprite(Object& parent, Sprite sprite, int order, Vector2 position = {}) {
  return AddSprite(parent, sprite,
                   {.position = position, .order = PieceOrder::kHead + order, .sortingLayer = SortingLayers::kPieces});
}

SetSpriteColorFromPallet& Tinted(SpriteRenderer& sprite) {
  return sprite.GetObject().Add<SetSpriteColorFromPallet>(sprite, ColorPallet::DarkGrey);
}

}  // namespace

HeadDisc& HeadDisc::AddTo(Object& parent) {
  Object& disc = parent.AddChild("Disc");
  auto& rim = Tinted(AddHeadSprite(disc, "board/track/head", 2));
  AddHeadSprite(disc, "board/track/head_trim", 3);
  return disc.Add<HeadDisc>(rim, Tinted(AddHeadSprite(disc, "board/emblem/1", 4, {0, 0.01f})));
}

// The number of the colour picks the sprite, so value 3 loads board/emblem/3, and renumbering the
// colours would swap their emblems.
void HeadDisc::SetRibbonColor(RibbonColor color) {
  rim.SetColorPallet(ToLightColorPallet(color));
  emblem.SetColorPallet(ToDarkColorPallet(color));
  emblem.GetTarget().SetSprite(IsRibbonColor(color) ? fmt::format("board/emblem/{}", static_cast<int>(color)) : "");
}

RibbonFakeMetaball& RibbonFakeMetaball::AddTo(Object& parent) {
  SpriteRenderer& blob = AddHeadSprite(parent, "board/track/blob", 1);
  blob.GetObject().SetLocalScale({0, 1});
  return blob.GetObject().Add<RibbonFakeMetaball>({.main = &Tinted(blob), .maxDistance = 0.7f});
}

void RibbonFakeMetaball::Init(IRibbonRenderer& renderer) {
  config.main->SetColorPallet(ToLightColorPallet(renderer.GetRibbon()->Color()));
  Signal::Get<RestartLevelSignal>().AddListener(this, &RibbonFakeMetaball::StopFollowing);
}

void RibbonFakeMetaball::ResetObject() {
  finger = {};
  collapse.Kill();
  ScaleAxisOf<0>(Blob()).Set(0);
  Signal::RemoveListeners<RestartLevelSignal>(this);
}

void RibbonFakeMetaball::FollowFinger(const Finger& value) {
  finger = value;
  // Otherwise a tween still running from the last drag would shrink the scale that OnLateUpdate
  // now sets.
  collapse.Kill();
}

void RibbonFakeMetaball::StopFollowing() {
  // The exchange clears the finger and yields the old one, so a restart with nothing dragged
  // starts no tween.
  if (std::exchange(finger, {})) collapse = Tween::To(ScaleAxisOf<0>(Blob()), 0, kCollapseSeconds);
}

void RibbonFakeMetaball::OnLateUpdate() {
  if (!finger) return;
  const Vector2 reach = BoardPositionOf(finger) - Blob().Position();
  Blob().SetRotation(RotationExtensions::LookTowards2D(reach));
  // With a maxDistance of 0.7 and a maxExtent of 1, a finger 0.35 cells away gives a scale of 0.5,
  // and from 0.7 cells on it stays at 1.
  ScaleAxisOf<0>(Blob()).Set(config.maxExtent * Clamp01(glm::length(reach) / config.maxDistance));
}

Object& RibbonFakeMetaball::Blob() const { return config.main->GetTarget().GetObject(); }

}  // namespace tavrin
