#pragma once

#include <memory>

#include "core/scenes/singleton.h"

namespace tavrin {

class SaveFile;

namespace SaveSystem {

class SaveFileHolder;

/// Loads the save files from the run's data folder, and writes each a second after it changes.
class SaveManager final : public Tracked, public IReset {
 public:
  SaveManager(std::vector<std::unique_ptr<SaveFile>> files, const std::string& password);
  ~SaveManager() override;

  /// When it returns, every saved setting holds its merged value.
  void Init();
  /// Writes every pending change, and returns when they are on the disk. False if one of them could not be written.
  bool Flush();
  /// Drops the pending writes.
  void ResetObject() override;

  /// Each carries whether it succeeded.
  Event<bool, const SaveFile*> OnFileSaved;
  Event<bool, const SaveFile*> OnFileLoaded;

 private:
  /// Publishes the trouble of the first file that cannot be written, for the player to be told.
  void ShowTrouble() const;

  std::vector<std::unique_ptr<SaveFileHolder>> saveFiles;
};

}  // namespace SaveSystem

namespace Manager {

/// The save system's place among the managers.
class SaveManager final : public Common::Singleton<SaveManager> {
 public:
  /// The password is the one in the tuning folder.
  explicit SaveManager(std::vector<std::unique_ptr<SaveFile>> files);

  SaveSystem::SaveManager& System() { return saveManager; }
  bool Flush() { return saveManager.Flush(); }
  void ResetObject() override { saveManager.ResetObject(); }

 private:
  void InitManager() override { saveManager.Init(); }

  SaveSystem::SaveManager saveManager;
};

}  // namespace Manager

}  // namespace tavrin
