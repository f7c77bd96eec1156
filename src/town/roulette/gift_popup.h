#pragma once

#include "engine/animation/animator.h"
#include "engine/scene/template.h"
#include "town/roulette/gift_system.h"

namespace tavrin {

/// The roulette's screen. `ShowGiftPopupSignal` brings it up with a fresh draw; taking a gift sends it away. Its
/// animator has the bool "Show".
class GiftPopupUI final : public Component, public virtual IReset {
 public:
  GiftPopupUI(Animator& animator, GiftSystem& giftSystem) : animator(animator), giftSystem(giftSystem) {}

  GiftSystem& System() const { return giftSystem; }
  bool IsShown() const { return animator.GetBool(AnimatorConstants::Show); }

  void Init();
  void ResetObject() override;
  void Show();
  /// At the end of the hide animation.
  void HiddenCompletely() { giftSystem.ResetObject(); }

 private:
  void StateChanged(GiftUIState state);

  Animator& animator;
  GiftSystem& giftSystem;
};

/// Over the whole of its parent, drawing from `pack`, by default the gifts of `tuning/gift_roulette.json`.
Template<GiftPopupUI> GiftPopupTemplate();
Template<GiftPopupUI> GiftPopupTemplate(GiftsPack pack);

}  // namespace tavrin
