/*
 * Sets the target frame rate from the saved power-save switch, once at the start and again at each
 * change.
 */
#include "state/application/performance_manager.h"

#include "engine/run/application.h"
#include "state/application/preferences.h"

namespace tavrin {

void PerformanceManager::InitManager() {
  // The saved value is applied directly, without waiting for a change to be reported.
  SetPerformance(Preferences().powerSaveMode.GetValue());
  Preferences().powerSaveMode.OnChange.AddListener(this, &PerformanceManager::SetPerformance);
}

void PerformanceManager::SetPerformance(bool powerSaveMode) {
  Application::SetTargetFrameRate(powerSaveMode ? 30 : 60);
}

void PerformanceManager::ResetObject() { Preferences().powerSaveMode.OnChange.RemoveListeners(this); }

}  // namespace tavrin
