#pragma once

#include "core/scenes/singleton.h"

namespace tavrin {

/// Turns the host's focus and quit into signals, and then has the saves written, since no frame may follow.
class ApplicationLifetimeManager final : public Common::Singleton<ApplicationLifetimeManager> {
 public:
  void ResetObject() override;

 private:
  void InitManager() override;
  void OnFocus(bool hasFocus) override;
  void OnQuit() override;

  bool focusLostBecauseAd = false;
};

}  // namespace tavrin
