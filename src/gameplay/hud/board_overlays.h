#pragma once

#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "core/signals/view_signals.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/component.h"

namespace tavrin {

class Animator;
class CanvasGroup;
class Image;
class IRibbon;

/// Veils the board, and keeps touches from it, on `CoverLevelSignal`.
class CoverLevel final : public Component, public virtual IReset {
 public:
  CoverLevel(Image& image, CanvasGroup& canvasGroup) : image(image), canvasGroup(canvasGroup) {}

  void Init();
  void ResetObject() override;

 private:
  void OnCoverSignal(const CoverLevelParameter& parameter);
  void Fade(bool visible, const TweenParamSet& param);

  Image& image;
  CanvasGroup& canvasGroup;
};

CoverLevel& AddCoverLevel(Object& parent);

/// A frame around the screen, in the colour of the ribbon that is dragged. The HUD does without it.
class RibbonBorderUI final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter DRAGGING{"Dragging"};

  RibbonBorderUI(Animator& animator, std::vector<Image*> borderImages)
      : animator(animator), borderImages(std::move(borderImages)) {}

  void Init();
  void ResetObject() override;

 private:
  void StartedDragging(const IRibbon& ribbon);

  Animator& animator;
  std::vector<Image*> borderImages;
};

RibbonBorderUI& AddRibbonBorderUI(Object& parent);

}  // namespace tavrin
