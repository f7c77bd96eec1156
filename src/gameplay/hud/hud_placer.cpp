/*
 * Moves parts of the HUD to the shared places that the board's fit sets, checking for a change in
 * each late update.
 */
#include "gameplay/hud/hud_placer.h"

#include "engine/canvas/placement.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin {

void HudPlacer::OnLateUpdate() {
  if (CurrentHudPlaces() != placed) Place();
}

void HudPlacer::Place() {
  placed = CurrentHudPlaces();
  config.hint->SetAnchoredPosition(kHintButtonPosition + Vector2(placed.hintX, 0));
  const Vector2 corner = placed.restartOnLeft ? Anchor::BottomLeft : Anchor::BottomRight;
  config.restart->SetAnchors(corner, corner);
  // The offset is mirrored with the corner: -124 from the right edge becomes 124 from the left
  // one.
  config.restart->SetAnchoredPosition(
      placed.restartOnLeft ? Vector2(-kRestartButtonPosition.x, kRestartButtonPosition.y) : kRestartButtonPosition);
  config.dots->SetAnchoredPosition(Vector2(placed.dotsX, 0) + kDotsBelowBar);
}

void FollowsHintButton::OnLateUpdate() {
  // `placedX` starts empty, so the first update places the rect even where hintX is 0.
  if (placedX == CurrentHudPlaces().hintX) return;
  placedX = CurrentHudPlaces().hintX;
  rect.SetAnchoredPosition(kHintButtonPosition + Vector2(CurrentHudPlaces().hintX, 0) + offset);
}

}  // namespace tavrin
