/*
 * Runs one SaveFileHolder for each save file and passes their events on as its own. Init loads the
 * files one after another in the order given. After each reported write the state of all holders
 * is boiled down to one published trouble, and Flush gathers the same reports into a single
 * result.
 */
#include "state/saves/save_manager.h"

#include <algorithm>

#include "core/data/json_field.h"
#include "engine/run/application.h"
#include "state/saves/save_file_holder.h"

namespace tavrin {

namespace SaveSystem {

SaveManager::SaveManager(std::vector<std::unique_ptr<SaveFile>> files, const std::string& password) {
  for (auto& file : files) {
    saveFiles.push_back(std::make_unique<SaveFileHolder>(std::move(file), Application::Data().In("saves"), password));
  }
}

SaveManager::~SaveManager() = default;

void SaveManager::Init() {
  try {
    // Once for all the files: what stands in the folder's place is set aside, and told of, before any is read.
    Application::Data().In("saves").Make();
  } catch (const std::exception&) {
    // As on a read-only disk: each file tells of it when it is read and written.
  }
  for (const auto& holder : saveFiles) {
    holder->OnFileSaved.AddListener(this, [this](bool success, const SaveFile* file) {
      // Comes before the dispatch, so that listeners already find the new trouble published.
      ShowTrouble();
      OnFileSaved.Dispatch(success, file);
    });
    holder->OnFileLoaded.AddListener(
        this, [this](bool success, const SaveFile* file) { OnFileLoaded.Dispatch(success, file); });
    // Init puts the settings back to their first values and Load merges the file into them; the
    // other way round, the loaded values would be lost.
    holder->Init();
    holder->Load();
  }
}

bool SaveManager::Flush() {
  bool written = true;
  const Tracked duringFlush;
  // The listener refers to a local variable, so it is removed again before this returns.
  OnFileSaved.AddListener(&duringFlush, [&](bool success, const SaveFile*) { written &= success; });
  for (const auto& holder : saveFiles) {
    if (!Guarded([&] { holder->Flush(); })) written = false;
  }
  OnFileSaved.RemoveListeners(&duringFlush);
  return written;
}

void SaveManager::ShowTrouble() const {
  // The order of the files decides: if the second is ReadOnly and the third DiskFull, ReadOnly is
  // published.
  const auto failing =
      std::ranges::find_if(saveFiles, [](const auto& holder) { return holder->Trouble() != SaveTrouble::None; });
  const SaveTrouble trouble = failing == saveFiles.end() ? SaveTrouble::None : (*failing)->Trouble();
  if (Saving().trouble.GetValue() != trouble) Saving().trouble.SetValue(trouble);
}

void SaveManager::ResetObject() {
  for (const auto& holder : saveFiles) {
    holder->ResetObject();
    holder->OnFileSaved.RemoveListeners(this);
    holder->OnFileLoaded.RemoveListeners(this);
  }
}

}  // namespace SaveSystem

Manager::SaveManager::SaveManager(std::vector<std::unique_ptr<SaveFile>> files)
    : saveManager(std::move(files), LoadTuning("saves")["password"].As<std::string>()) {}

}  // namespace tavrin
