/*
 * Passes focus changes and quitting on as signals, then flushes the saves. The ad signals set and
 * clear a flag, so that losing focus to an ad is not announced as the application closing.
 */
#include "state/application/application_lifetime_manager.h"

#include "core/signals/ad_signals.h"
#include "core/signals/application_signals.h"
#include "engine/run/application.h"
#include "state/saves/save_manager.h"

namespace tavrin {

namespace {

void FlushSaves() {
  // Without a save manager there is nothing to flush.
  if (const auto saves = Manager::SaveManager::Instance()) saves->Flush();
}

}  // namespace

void ApplicationLifetimeManager::InitManager() {
  focusLostBecauseAd = false;
  Signal::Get<AdClosedSignal>().AddListener(this, [this] { focusLostBecauseAd = false; });
  Signal::Get<AdStartedSignal>().AddListener(this, [this] { focusLostBecauseAd = true; });
  Signal::Get<CloseApplicationSignal>().AddListener(this, [] { Application::Quit(); });
}

void ApplicationLifetimeManager::ResetObject() {
  Signal::Get<AdClosedSignal>().RemoveListeners(this);
  Signal::Get<AdStartedSignal>().RemoveListeners(this);
  Signal::Get<CloseApplicationSignal>().RemoveListeners(this);
}

// A listener that throws must not cost the player the pending write, hence the guards.

void ApplicationLifetimeManager::OnFocus(bool hasFocus) {
  Guarded([&] {
    Signal::Get<ApplicationFocusSignal>().Dispatch(hasFocus);
    // This relies on `AdStartedSignal` arriving before the focus goes. While the flag is set only
    // the focus signal is sent, but the saves are still flushed below.
    if (!hasFocus && !focusLostBecauseAd) Signal::Get<ApplicationClosedSignal>().Dispatch();
  });
  if (!hasFocus) FlushSaves();
}

void ApplicationLifetimeManager::OnQuit() {
  Guarded([] { Signal::Get<ApplicationClosedSignal>().Dispatch(); });
  FlushSaves();
}

}  // namespace tavrin
