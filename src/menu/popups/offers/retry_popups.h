#pragma once

#include <functional>

#include "core/events/game_event.h"
#include "engine/canvas/button.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

using Retry = std::function<void()>;

/// A retry that runs a click again, unless its owner is gone by then.
template <class T, class Click>
Retry RetryOf(T* owner, Click click) {
  return [owner = Handle<T>(owner), click] {
    if (owner) std::invoke(click, *owner);
  };
}

/// Says that something has failed, and offers to try it again.
class RetryPopup : public PopupBase {
 public:
  struct Config {
    Button* cancelButton = nullptr;
    Button* tryAgainButton = nullptr;
  };

  RetryPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void CancelClicked() { Hide(); }
  void TryAgainClicked();

  /// Follows each retry.
  GameEvent tryAgainEvent;

 protected:
  /// Each popup keeps the retry of its last caller.
  static void ShowWith(PopupScreen id, Retry retry);

 private:
  Config config;
};

class IAPErrorPopup final : public RetryPopup {
 public:
  using RetryPopup::RetryPopup;
  using RetryPopup::Show;

  static void Show(Retry retry) { ShowWith(PopupScreen::IAPError, std::move(retry)); }
};

class AdErrorPopup final : public RetryPopup {
 public:
  using RetryPopup::RetryPopup;
  using RetryPopup::Show;

  static void Show(Retry retry) { ShowWith(PopupScreen::AdError, std::move(retry)); }
};

Template<IAPErrorPopup> IAPErrorPopupTemplate();
Template<AdErrorPopup> AdErrorPopupTemplate();

}  // namespace tavrin
