/*
 * Requests and state are kept apart here: the four show and hide calls only dispatch a signal,
 * while the queries read a list, one per run, that changes only through `SetToShown` and
 * `SetToHidden`.
 */
#include "core/popups/popup_screen.h"

#include <algorithm>

#include "core/signals/interface_signals.h"

namespace tavrin {
namespace {

struct ShownPopups {
  std::vector<PopupScreen> list;
};

std::vector<PopupScreen>& Shown() { return PerRun<ShownPopups>().list; }

}  // namespace

void PopupScreenExtensions::Show(PopupScreen popup) { Signal::Get<ShowPopupSignal>().Dispatch(popup); }
void PopupScreenExtensions::Hide(PopupScreen popup) { Signal::Get<HidePopupSignal>().Dispatch(popup); }
void PopupScreenExtensions::QuickShow(PopupScreen popup) { Signal::Get<QuickShowPopupSignal>().Dispatch(popup); }
void PopupScreenExtensions::QuickHide(PopupScreen popup) { Signal::Get<QuickHidePopupSignal>().Dispatch(popup); }

void PopupScreenExtensions::SetToShown(PopupScreen popup) {
  // A popup that is reported twice keeps its first place, so one erase is enough.
  if (!IsShowing(popup)) Shown().push_back(popup);
}
void PopupScreenExtensions::SetToHidden(PopupScreen popup) { std::erase(Shown(), popup); }

bool PopupScreenExtensions::IsShowing(PopupScreen popup) { return std::ranges::count(Shown(), popup) > 0; }
bool PopupScreenExtensions::IsAnyPopupShowing() { return !Shown().empty(); }
// This is the live list, so showing or hiding a popup while looping over it invalidates the
// iterators.
const std::vector<PopupScreen>& PopupScreenExtensions::ActivePopups() { return Shown(); }

}  // namespace tavrin
