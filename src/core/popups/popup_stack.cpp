/*
 * Keeps one stack of popup identities per run, reached through static calls; the same identity may
 * be pushed more than once.
 */
#include "core/popups/popup_stack.h"

#include "engine/run/run.h"

namespace tavrin {

bool PopupStack::IsFilled() { return !PerRun<PopupStack>().stack.empty(); }

PopupScreen PopupStack::Current() {
  if (!IsFilled()) throw std::runtime_error("PopupStack is empty");
  return PerRun<PopupStack>().stack.back();
}

PopupScreen PopupStack::Pop() {
  // Goes first because it throws on an empty stack, where `pop_back` would be undefined.
  const PopupScreen top = Current();
  PerRun<PopupStack>().stack.pop_back();
  return top;
}

void PopupStack::Push(PopupScreen screen) { PerRun<PopupStack>().stack.push_back(screen); }
void PopupStack::Reset() { PerRun<PopupStack>().stack.clear(); }

void PopupStack::ResetAndPush(PopupScreen screen) {
  Reset();
  Push(screen);
}

}  // namespace tavrin
