#pragma once

#include "state/saves/save_files.h"

namespace tavrin {

/// The save files, with the saved values of every layer in them.
std::vector<std::unique_ptr<SaveFile>> AllSaveFiles();

}  // namespace tavrin
