/*
 * Ties a dot's image to one trigger at a time: binding shows the trigger's present state, and a
 * listener then follows its changes.
 */
#include "menu/dots/notification_dots.h"

#include "ui/kit/displays.h"

namespace tavrin {

void NotificationDotSprite::OnCreated() {
  // A dot bound before its creation keeps the state that `Init` has shown.
  if (!dotTrigger) UpdateDotImage(false);
}

void NotificationDotSprite::Init(INotificationDotTrigger& trigger) {
  // Leaves the former trigger first, or that one would go on switching the image too.
  ResetObject();
  dotTrigger = trigger;
  UpdateDotImage(trigger.Triggered());
  trigger.AddListener(this, &NotificationDotSprite::UpdateDotImage);
}

void NotificationDotSprite::ResetObject() {
  if (dotTrigger) dotTrigger->RemoveListener(this, &NotificationDotSprite::UpdateDotImage);
  dotTrigger = nullptr;
}

kit::Piece NotificationDot() {
  return kit::AlertDot().Then([](Object& object) { object.Add<NotificationDotSprite>(object.Get<Image>()); });
}

}  // namespace tavrin
