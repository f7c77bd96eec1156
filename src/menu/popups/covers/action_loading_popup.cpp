#include "menu/popups/covers/action_loading_popup.h"

#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

Clip TurnInSteps(Object& spinner) {
  constexpr int kSpokes = 10;
  std::vector<ClipKeys<float>::Key> keys;
  for (float step = 0; step < kSpokes; ++step) {
    keys.emplace_back(step / kSpokes, -360 * step / kSpokes);
    keys.emplace_back((step + 1) / kSpokes, -360 * step / kSpokes);
  }
  return Clip().Rotate(spinner, keys).Loop();
}

}  // namespace

Template<ActionLoadingPopup> ActionLoadingPopupTemplate() {
  return {"ActionLoading", [](Object& root) -> ActionLoadingPopup& {
            const PopupView view =
                Overlay(root, {.content = {Column({Picture("ui/fx/spinner").Animated(TurnInSteps),
                                                   Headline(Keys::Popup_ActionLoading_Loading, 60)})}});
            return root.Add<ActionLoadingPopup>(view.Parts(PopupScreen::ActionLoading));
          }};
}

}  // namespace tavrin
