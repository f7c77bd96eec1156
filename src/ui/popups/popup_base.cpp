/*
 * Runs a popup's life from signals: each handler compares the identity it is sent with its own and
 * passes on to `Show` or `Hide`. Those two set the flag, the animator's bool and the reaction to
 * touches together through `SetShowing`. Hiding only starts the way out; the object is switched
 * off later, by the callback that `PopupController` puts on the animator's "Off" state. `Init` and
 * `ResetObject` have to be called in pairs, since they add and remove the same listeners.
 */
#include "ui/popups/popup_base.h"

#include "core/animation/animator_constants.h"
#include "core/signals/interface_signals.h"
#include "engine/canvas/ui_rect.h"

namespace tavrin {
namespace {

void Deactivate(Animator& animator) { animator.GetObject().SetActive(false); }

}  // namespace

void PopupBase::SetQuick() { parts.animator->SetTrigger(AnimatorConstants::Quick); }

void PopupBase::Init() {
  showing = false;
  parts.shakeEffect->Init();
  GetObject().SetActive(false);
  parts.animator->SetKeepsState(true);
  // `SetShowing` reaches the controls through this group, so a popup that was built without one is
  // given it here.
  if (!GetObject().Find<CanvasGroup>()) GetObject().Add<CanvasGroup>();

  Signal::Get<HideAllPopupSignal>().AddListener(this, &PopupBase::Hide);
  Signal::Get<ShowPopupSignal>().AddListener(this, &PopupBase::OnShowPopupSignal);
  Signal::Get<HidePopupSignal>().AddListener(this, &PopupBase::OnHidePopupSignal);
  Signal::Get<QuickShowPopupSignal>().AddListener(this, &PopupBase::OnQuickShowSignal);
  Signal::Get<QuickHidePopupSignal>().AddListener(this, &PopupBase::OnQuickHideSignal);
}

// Each listener added in `Init` needs its counterpart here, or signals would go on calling a popup
// that has been reset.
void PopupBase::ResetObject() {
  parts.shakeEffect->ResetObject();
  Signal::Get<HideAllPopupSignal>().RemoveListener(this, &PopupBase::Hide);
  Signal::Get<ShowPopupSignal>().RemoveListener(this, &PopupBase::OnShowPopupSignal);
  Signal::Get<HidePopupSignal>().RemoveListener(this, &PopupBase::OnHidePopupSignal);
  Signal::Get<QuickShowPopupSignal>().RemoveListener(this, &PopupBase::OnQuickShowSignal);
  Signal::Get<QuickHidePopupSignal>().RemoveListener(this, &PopupBase::OnQuickHideSignal);
}

void PopupBase::Show() {
  SetShowing(true);
  // The "Off" state has switched the object off, so it must be made active again for the popup to
  // be seen.
  GetObject().SetActive(true);
  SetToShown(parts.myScreen);
}

void PopupBase::Hide() {
  SetShowing(false);
  SetToHidden(parts.myScreen);
}

// Goes through the virtual `Show`, so that an override in a subclass also runs for signals.
void PopupBase::OnShowPopupSignal(PopupScreen id) {
  if (id == parts.myScreen) Show();
}

void PopupBase::OnHidePopupSignal(PopupScreen id) {
  if (id == parts.myScreen) Hide();
}

void PopupBase::OnQuickShowSignal(PopupScreen id) {
  // Leaves before the trigger is set, so that a signal for another popup does not cut short this
  // one's next animation.
  if (id != parts.myScreen) return;
  SetQuick();
  Show();
}

void PopupBase::OnQuickHideSignal(PopupScreen id) {
  if (id != parts.myScreen) return;
  SetQuick();
  Hide();
}

void PopupBase::SetShowing(bool value) {
  showing = value;
  parts.animator->SetBool(AnimatorConstants::Shown, value);
  // Otherwise a second tap on a closing popup would pay or start again.
  if (CanvasGroup* group = GetObject().Find<CanvasGroup>()) group->SetInteractable(value);
}

AnimatorState& PopupHiddenBehaviour::AttachTo(AnimatorState& state) { return state.OnEnter(&Deactivate); }

AnimatorState& PopupExitHiddenBehaviour::AttachTo(AnimatorState& state) { return state.OnExit(&Deactivate); }

AnimatorController PopupController(SwitchClips clips) {
  clips.quick = AnimatorConstants::Quick;
  AnimatorController controller;
  controller.Switch(AnimatorConstants::Shown, std::move(clips));
  // `LastLayer` is the one that `Switch` has just added, so this has to come after it.
  PopupHiddenBehaviour::AttachTo(controller.LastLayer().From("Off"));
  return controller;
}

PopupParts AddPopupParts(Object& root, PopupScreen id, AnimatorController controller, Object* shaken) {
  // The animator always goes on `root`, because its object is what gets deactivated; only the
  // shake may sit elsewhere.
  return {.myScreen = id,
          .animator = &root.Add<Animator>(std::move(controller)),
          .shakeEffect = &(shaken ? *shaken : root).Add<UIShake>()};
}

}  // namespace tavrin
