#pragma once

#include "engine/scene/template.h"
#include "engine/time/task.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Covers the screen while an advertisement or a purchase runs.
class ActionLoadingPopup final : public PopupBase {
 public:
  using PopupBase::PopupBase;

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
};

Template<ActionLoadingPopup> ActionLoadingPopupTemplate();

}  // namespace tavrin
