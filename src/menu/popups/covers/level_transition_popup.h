#pragma once

#include "engine/animation/animator_parameter.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Covers the change between town and board, in either direction. Whoever shows it hides it again.
class LevelTransitionPopup final : public PopupBase {
 public:
  static constexpr AnimatorParameter ANIM_TOWN{"ToTown"};

  LevelTransitionPopup(const PopupParts& parts, Animator& typeAnimator)
      : PopupBase(parts), typeAnimator(typeAnimator) {}

  void Show() override;
  void ResetObject() override;

  /// Shows the cover on its way to a board, also if it comes from one.
  static void ShowOutward();
  /// Shows the cover, and `delay` real seconds later leaves the level and lifts it. Killing the tween calls that off.
  static Tween ReturnToTown(const Tracked& owner, float delay);

 private:
  void OnCreated() override;

  Animator& typeAnimator;
};

Template<LevelTransitionPopup> LevelTransitionPopupTemplate();

}  // namespace tavrin
