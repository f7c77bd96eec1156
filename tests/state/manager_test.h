#pragma once

#include "state/saves/save_files.h"
#include "state/saves/save_manager.h"
#include "support/run_test.h"

namespace tavrin {

/// A run with the common scene, to which a test adds the managers that it is about.
class ManagerTest : public RunTest {
 protected:
  template <class... Managers>
  static void Start() {
    if (!Scenes::IsLoaded(ScenesNames::Common)) Scenes::Create(ScenesNames::Common);
    (Object::Create("Manager").Add<Managers>().Init(), ...);
  }

  /// Writes what is pending, and begins another run that has loaded the saves.
  void Relaunch(double secondsLater = 0) {
    if (const auto saves = Manager::SaveManager::Instance()) saves->Flush();
    clock.Advance(secondsLater);
    Restart();
    Start<>();
    Object::Create("Saves").Add<Manager::SaveManager>(SaveFiles().Take()).Init();
  }
};

}  // namespace tavrin
