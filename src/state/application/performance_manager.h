#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {

/// Halves the frame rate while the power-save switch is on.
class PerformanceManager final : public Common::Singleton<PerformanceManager> {
 public:
  void SetPerformance(bool powerSaveMode);
  void ResetObject() override;

 private:
  void InitManager() override;
};

}  // namespace tavrin
