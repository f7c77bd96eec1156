#pragma once

#include <exception>

#include "core/settings/game_setting.h"

namespace tavrin {

/// Why the saves cannot be written, while they cannot.
enum class SaveTrouble { None, DiskFull, ReadOnly, CannotWrite };

struct SaveStatus {
  /// The trouble of the first save file that its last write failed to write; `None` once every file is written.
  BaseGameSetting<SaveTrouble> trouble{SaveTrouble::None};
};
inline SaveStatus& Saving() { return PerRun<SaveStatus>(); }

/// The trouble that a failed write met, as a player would put it.
SaveTrouble TroubleOf(const std::exception& error);

}  // namespace tavrin
