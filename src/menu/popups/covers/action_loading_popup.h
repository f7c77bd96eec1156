#pragma once

#include "engine/canvas/ui_rect.h"
#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Covers the screen while an advertisement or a purchase runs. While the store or the advert shows a screen of its
/// own over the game, the cover still holds the input but shows no card: one frame at a time asks for the player's eye.
class ActionLoadingPopup final : public PopupBase {
 public:
  ActionLoadingPopup(const PopupParts& parts, CanvasGroup& card) : PopupBase(parts), card(card) {}

  /// Shows the cover until `task` has ended in any way, and then ends as it did. Read the result from `task`.
  template <class T>
  static Task<> ShowUntil(Task<T> task) {
    tavrin::Show(PopupScreen::ActionLoading);
    try {
      co_await task;
    } catch (...) {
      tavrin::Hide(PopupScreen::ActionLoading);
      throw;
    }
    tavrin::Hide(PopupScreen::ActionLoading);
  }

 private:
  void OnUpdate() override;

  CanvasGroup& card;
};

Template<ActionLoadingPopup> ActionLoadingPopupTemplate();

}  // namespace tavrin
