#pragma once

#include "state/saves/save_file.h"

namespace tavrin {

/// The game's save files. What must stay in step after a crash, such as a purchase and its price, shares a file.
struct SaveFiles {
  /// With the values of this layer in them. The application adds those of the layers above.
  SaveFiles();

  /// In the order of loading.
  std::vector<std::unique_ptr<SaveFile>> Take();

  std::unique_ptr<SaveFile> preferences = std::make_unique<SaveFile>("Preferences");
  /// Wallets, packs, the town, unlocks, offers.
  std::unique_ptr<SaveFile> progress = std::make_unique<SaveFile>("Progress");
  /// What is large or changes often, and can be lost without harm: simulated players, analytics.
  std::unique_ptr<SaveFile> records = std::make_unique<SaveFile>("Records");
};

}  // namespace tavrin
