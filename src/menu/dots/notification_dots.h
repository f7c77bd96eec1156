#pragma once

#include <map>
#include <memory>
#include <string>

#include "core/events/notification_dot_trigger.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/graphic.h"
#include "engine/run/run.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// Keeps the trigger of each id, from the first request to the end of the run.
class NotificationTriggerFactory final {
 public:
  static bool Has(std::string_view id) { return TriggerList().contains(std::string(id)); }

  /// Throws if there is none of that id, or if it is not a `T`.
  template <class T = INotificationDotTrigger>
  static T& Get(std::string_view id) {
    return dynamic_cast<T&>(*TriggerList().at(std::string(id)));
  }

  /// Takes the place of any of that id.
  template <class T>
  static T& Create(std::string_view id) {
    TriggerList()[std::string(id)] = std::make_unique<T>();
    return Get<T>(id);
  }

  template <class T>
  static T& GetOrCreate(std::string_view id) {
    return Has(id) ? Get<T>(id) : Create<T>(id);
  }

 private:
  using Triggers = std::map<std::string, std::unique_ptr<INotificationDotTrigger>>;

  static Triggers& TriggerList() { return PerRun<NotificationTriggerFactory>().triggers; }

  Triggers triggers;
};

/// The picture of a dot. It is hidden until it is bound, and keeps its last look when it is reset.
class NotificationDotSprite final : public Component, public virtual IReset {
 public:
  explicit NotificationDotSprite(Image& dotImage) : dotImage(dotImage) {}

  void Init(INotificationDotTrigger& trigger);
  void ResetObject() override;
  void UpdateDotImage(bool isTriggered) { dotImage.SetEnabled(isTriggered); }

 private:
  void OnCreated() override;

  Image& dotImage;
  Handle<INotificationDotTrigger> dotTrigger;
};

/// The kit's dot with a `NotificationDotSprite`; give it to `With`.
kit::Piece NotificationDot();

/// Binds a dot to the trigger of an id, and that to a parent, from its construction until it is reset.
template <class T>
class NotificationDotHandler final : public virtual IReset {
 public:
  NotificationDotHandler(std::string_view myID, NotificationDotSprite& dotSprite)
      : myTrigger(NotificationTriggerFactory::GetOrCreate<T>(myID)), dotSprite(dotSprite) {
    dotSprite.Init(*myTrigger);
  }

  NotificationDotHandler(std::string_view parentID, std::string_view myID, NotificationDotSprite& dotSprite)
      : NotificationDotHandler(myID, dotSprite) {
    parentTrigger = NotificationTriggerFactory::GetOrCreate<NotificationDotDependentTrigger>(parentID);
    parentTrigger->AddTrigger(*myTrigger);
    AnnounceParent();
  }

  /// These two are null after a reset.
  NotificationDotDependentTrigger* ParentTrigger() const { return parentTrigger.Get(); }
  T* MyTrigger() const { return myTrigger.Get(); }
  NotificationDotSprite& DotSprite() const { return dotSprite; }

  /// The triggers keep their state.
  void ResetObject() override {
    if (parentTrigger && myTrigger) {
      parentTrigger->RemoveTrigger(*myTrigger);
      AnnounceParent();
    }
    dotSprite.ResetObject();
    myTrigger = nullptr;
    parentTrigger = nullptr;
  }

 private:
  /// A parent says nothing of its own accord when a child comes or goes.
  void AnnounceParent() const { parentTrigger->Dispatch(parentTrigger->Triggered()); }

  Handle<NotificationDotDependentTrigger> parentTrigger;
  Handle<T> myTrigger;
  NotificationDotSprite& dotSprite;
};

}  // namespace tavrin
