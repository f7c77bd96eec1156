/*
 * Starts the developers' modules where DebugEnabledCheck passes, and later resets only those that
 * were started. QuickChangeLanguage, one such module, listens for a key from its `Init` until its
 * ResetObject.
 */
#include "app/common/runtime_debug.h"

#include <cstdlib>

#include "core/signals/interface_signals.h"
#include "engine/input/input.h"
#include "engine/run/application.h"
#include "state/application/preferences.h"

namespace tavrin {

bool DebugEnabledCheck::Check() {
  const char* debugAppId = std::getenv("TAVRIN_DEBUG_APP_ID");
  // getenv returns null for an unset variable, and null must not reach the comparison.
  return debugAppId && debugAppId == Application::kIdentifier;
}

void RuntimeDebugManager::Init() {
  // `modules` stays empty here, so ResetObject then has nothing to reset.
  if (!DebugEnabledCheck::Check()) return;
  modules.assign(config.componentModules.begin(), config.componentModules.end());
  for (IDebugModule* module : modules) module->Init();
}

void RuntimeDebugManager::ResetObject() {
  for (IDebugModule* module : modules) module->ResetObject();
}

void QuickChangeLanguage::Init() {
  Input::OnKeyDown().AddListener(this, [](Key key) {
    if (key != Key::F2) return;
    const int current = Preferences().language.GetValue();
    // The last language, or a value out of range, leads back to 0: with three languages, 0 gives
    // 1, while 2 and -1 both give 0.
    const bool hasNext = current >= 0 && current < LanguageExtensions::GetCount() - 1;
    Signal::Get<ChangeGameLanguage>().Dispatch(static_cast<GameLanguage>(hasNext ? current + 1 : 0));
  });
}

void QuickChangeLanguage::ResetObject() { Input::OnKeyDown().RemoveListeners(this); }

}  // namespace tavrin
