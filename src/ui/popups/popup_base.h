#pragma once

#include "core/pooling/lifecycle_interfaces.h"
#include "core/popups/popup_screen.h"
#include "engine/animation/animator.h"
#include "ui/popups/ui_shake.h"

namespace tavrin {

class IPopup : public virtual IReset {
 public:
  /// Between `Show` and `Hide`.
  virtual bool Showing() const = 0;
  virtual PopupScreen Type() const = 0;
  virtual void Init() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
  /// Makes the next show or hide skip its animation.
  virtual void SetQuick() = 0;
};

/// What every popup is made of.
struct PopupParts {
  PopupScreen myScreen{};
  /// On the popup's own object. It has the bool "Shown", the trigger "Quick", and a hidden state with one of the two
  /// behaviours below.
  Animator* animator = nullptr;
  UIShake* shakeEffect = nullptr;
};

/// A popup shows and hides itself when a popup signal carries its identity. Its animator deactivates it once it is
/// hidden; on its way there it still catches touches, but its controls no longer react.
///
/// Overrides of `Init`, `ResetObject`, `Show` and `Hide` call these.
class PopupBase : public Component, public IPopup {
 public:
  explicit PopupBase(const PopupParts& parts) : parts(parts) {}

  bool Showing() const final { return showing; }
  PopupScreen Type() const final { return parts.myScreen; }
  void SetQuick() final;

  void Init() override;
  /// Neither hides it nor takes it from the popups that are showing.
  void ResetObject() override;
  void Show() override;
  /// Also reaches popups that are not showing, through `HideAllPopupSignal`.
  void Hide() override;

 protected:
  Animator& GetAnimator() const { return *parts.animator; }

  virtual void OnShowPopupSignal(PopupScreen id);
  virtual void OnHidePopupSignal(PopupScreen id);
  virtual void OnQuickShowSignal(PopupScreen id);
  virtual void OnQuickHideSignal(PopupScreen id);

 private:
  void SetShowing(bool value);

  PopupParts parts;
  bool showing = false;
};

/// Deactivates the animator's object when it enters the state.
struct PopupHiddenBehaviour {
  static AnimatorState& AttachTo(AnimatorState& state);
};

/// Deactivates the animator's object when it leaves the state.
struct PopupExitHiddenBehaviour {
  static AnimatorState& AttachTo(AnimatorState& state);
};

/// The controller of a popup with these clips: a switch on "Shown" that "Quick" cuts short and that deactivates the
/// popup once it is off. Without clips it comes and goes at once.
AnimatorController PopupController(SwitchClips clips = {.fade = 0});

/// Gives `root` its animator, and a shake that moves `shaken` (by default the root).
PopupParts AddPopupParts(Object& root, PopupScreen id, AnimatorController controller, Object* shaken = nullptr);

}  // namespace tavrin
