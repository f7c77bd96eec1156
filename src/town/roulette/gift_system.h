#pragma once

#include <optional>
#include <vector>

#include "core/data/enum_names.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/run/event.h"
#include "town/roulette/gift_items.h"
#include "town/roulette/gifts.h"
#include "ui/haptics/haptic.h"

namespace tavrin {

class Button;

enum class GiftUIState { Scrolling, Stopping, Stopped, Finished };
TAVRIN_ENUM_NAMES(GiftUIState, Scrolling, Stopping, Stopped, Finished)

/// The reel: its items slide left in a loop, and when told to stop it slows down over a distance and settles with one
/// item on the marker, at x 0.
class GiftScroller final : public Component {
 public:
  GiftScroller(float spacing, float minSpeed = 50) : spacing(spacing), minSpeed(minSpeed) {}

  const std::vector<BaseGiftItemUI*>& Children() const { return children; }
  bool IsActive() const { return isActive; }
  GiftUIState State() const { return state; }
  float Speed() const { return speed; }
  float CurrentSpeed() const { return currentSpeed; }
  float StopAtDistance() const { return stopAtDistance; }
  float CurrentDistance() const { return currentDistance; }
  float LeftMostPoint() const { return leftMostPoint; }

  /// The items, in the order of the gifts. They are children of the reel.
  void SetChildren(std::vector<BaseGiftItemUI*> items) { children = std::move(items); }
  /// Lines them up, left to right, around the middle.
  void PlaceChildren();
  /// Units a second.
  void StartMoving(float startSpeed);
  /// Runs on for `items` items past the middle one. False if there is nothing to stop on.
  bool Stop(int items);
  void Deactivate();

  /// The item that it settled on, the one on the marker, and its place among the gifts.
  Event<BaseGiftItemUI&, int> OnCompleteStop;

 private:
  void OnUpdate() override;
  /// Null without items.
  BaseGiftItemUI* MiddleChild() const;

  float spacing;
  float minSpeed;
  std::vector<BaseGiftItemUI*> children;
  float leftMostPoint = 0;
  bool isActive = false;
  GiftUIState state = GiftUIState::Stopped;
  float speed = 0;
  float currentSpeed = 0;
  float stopAtDistance = 0;
  float currentDistance = 0;
};

class GiftSystem;

/// One of the roulette's three buttons, which shows itself in the states where it can be used.
class GiftButton final : public Component, public virtual IReset {
 public:
  enum class Kind { Stop, Reroll, Done };

  GiftButton(Button& button, Kind kind) : button(button), kind(kind) {}

  void Init(GiftSystem& system, std::function<void()> onClick);
  void ResetObject() override;
  void StateChanged(GiftUIState state);

  Event<> OnClick;

 private:
  Button& button;
  Kind kind;
  GiftSystem* system = nullptr;
};

/// Bursts and buzzes when the reel settles, in gold for the gold gift. Its animator has the trigger "Explode" and the
/// bool "IsGold".
class GiftSelectedEffect final : public Component, public virtual IReset {
 public:
  GiftSelectedEffect(Animator& uiExplosion, Haptic selectedHaptic)
      : uiExplosion(uiExplosion), selectedHaptic(selectedHaptic) {}

  void Init(GiftScroller& scroller);
  void ResetObject() override;
  void GiftSelected(BaseGiftItemUI& item, int index);

 private:
  Animator& uiExplosion;
  Haptic selectedHaptic;
  GiftScroller* scroller = nullptr;
};

/// Draws the gifts, runs the reel and hands over the one that it stops on.
class GiftSystem final : public Component, public virtual IReset {
 public:
  struct Config {
    GiftButton* stopButton = nullptr;
    GiftButton* rerollButton = nullptr;
    GiftButton* doneButton = nullptr;
    GiftSelectedEffect* selectedEffect = nullptr;
    GiftScroller* scroller = nullptr;
    /// Hundreds of units a second.
    float scrollSpeed = 5;
    int stopAfterItems = 15;
    int randomRangeForStop = 1;
  };

  GiftSystem(const Config& config, GiftsPack giftPack) : config(config), giftPack(std::move(giftPack)) {}

  const IGift* SelectedGift() const { return selectedGift; }
  const std::vector<const IGift*>& Gifts() const { return giftList; }
  const std::vector<BaseGiftItemUI*>& Items() const { return giftUIList; }
  GiftUIState State() const { return state; }

  void Init();
  void ResetObject() override;
  void Stop();
  void Reroll();
  void Done();

  Event<GiftUIState> OnStateChanged;

 private:
  void OnScrollerStop(BaseGiftItemUI& item, int index);
  void StartMoving();
  void SetState(GiftUIState value);

  Config config;
  GiftsPack giftPack;
  std::vector<const IGift*> giftList;
  std::vector<BaseGiftItemUI*> giftUIList;
  const IGift* selectedGift = nullptr;
  GiftUIState state = GiftUIState::Finished;
};

}  // namespace tavrin
