/*
 * Builds and drives two layers over the board: a veil that a signal fades in or out, and a frame
 * tinted like the ribbon being dragged. Both react only between Init and ResetObject. ResetObject
 * drops their listeners but leaves the look as it was.
 */
#include "gameplay/hud/board_overlays.h"

#include "engine/animation/animator.h"
#include "engine/canvas/graphic.h"
#include "engine/time/tween.h"
#include "gameplay/ribbon/ribbon.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "ui/theme/palette.h"

namespace tavrin {

void CoverLevel::Init() {
  // Clears a veil that the last level may have left up, since ResetObject does not fade it.
  Fade(false, {});
  Signal::Get<CoverLevelSignal>().AddListener(this, &CoverLevel::OnCoverSignal);
}

void CoverLevel::ResetObject() { Signal::RemoveListeners<CoverLevelSignal>(this); }

void CoverLevel::OnCoverSignal(const CoverLevelParameter& parameter) {
  // A fade out ignores the colour sent with it, so the veil leaves in the colour it had.
  if (parameter.visible) image.SetColor(parameter.color);
  Fade(parameter.visible, parameter.tweenParam);
}

void CoverLevel::Fade(bool visible, const TweenParamSet& param) {
  // An older fade would keep writing the same alpha against the new one.
  Tween::KillAll(canvasGroup);
  Tween::Fade(canvasGroup, visible ? 1 : 0, param);
  // Touches follow the wanted state at once, not the alpha: they are held from the start of a fade
  // in and let through from the start of a fade out.
  canvasGroup.SetBlocksRaycasts(visible);
  canvasGroup.SetInteractable(visible);
}

CoverLevel& AddCoverLevel(Object& parent) {
  Object& root = AddRect(parent, "Cover", Placement::Stretch()).SetCatchesTouches().GetObject();
  auto& group = root.Add<CanvasGroup>();
  group.SetAlpha(0);
  return root.Add<CoverLevel>(root.Add<Image>(), group);
}

void RibbonBorderUI::Init() {
  Signal::Get<TavrinStartedDragging>().AddListener(this,
                                                   [this](IRibbon& ribbon, const Finger&) { StartedDragging(ribbon); });
  Signal::Get<TavrinStoppedDragging>().AddListener(this, [this] { animator.SetBool(DRAGGING, false); });
}

void RibbonBorderUI::ResetObject() { Signal::RemoveListeners<TavrinStartedDragging, TavrinStoppedDragging>(this); }

void RibbonBorderUI::StartedDragging(const IRibbon& ribbon) {
  animator.SetBool(DRAGGING, true);
  for (Image* image : borderImages) image->SetColor(GetLightColor(ribbon.Color()));
}

RibbonBorderUI& AddRibbonBorderUI(Object& parent) {
  Image& frame = AddImage(parent, "ui/shape/round_frame", Placement::Stretch());
  Object& root = frame.GetObject();
  const Clip hidden = Clip().Alpha(root.Add<CanvasGroup>(), 0);
  auto& animator = root.Add<Animator>(AnimatorController().Switch(RibbonBorderUI::DRAGGING, {.off = hidden}));
  return root.Add<RibbonBorderUI>(animator, std::vector{&frame});
}

}  // namespace tavrin
