#pragma once

#include <future>

#include "engine/time/task.h"
#include "engine/time/tween.h"
#include "platform/store/file_store.h"
#include "state/saves/save_file.h"
#include "state/saves/save_trouble.h"

namespace tavrin::SaveSystem {

/// Keeps one save file and its stored form in step. The values are read on the main thread; encrypting and waiting for
/// the disk happen on another, so that no frame stalls.
class SaveFileHolder final : public Tracked, public IReset {
 public:
  /// Real seconds from the first change to the write, however many changes follow.
  static constexpr float kSaveDelay = 1;
  /// Real seconds from a write that failed to the next try, unless a change or the quit comes first.
  static constexpr float kRetryDelay = 5;

  SaveFileHolder(std::unique_ptr<SaveFile> saveFile, const Folder& folder, std::string password);

  void Init();
  /// Merges the stored values, of the file under its own name or, if that is newer, under its second name. A file that
  /// cannot be read is set aside; one whose merge fails is never written.
  void Load();
  /// Schedules a write, unless one is pending.
  void Save();
  /// Starts a write now.
  void SaveData();
  /// Writes what is not on the disk yet, and returns when it is.
  void Flush();
  void Delete();
  /// Drops a pending write.
  void ResetObject() override;

  /// Why the last write failed; `None` if it did not.
  SaveTrouble Trouble() const { return trouble; }

  /// Each carries whether it succeeded.
  Event<bool, const SaveFile*> OnFileSaved;
  Event<bool, const SaveFile*> OnFileLoaded;

 private:
  bool Merge(const Bytes& data);
  /// Whether it was set aside.
  bool SetAside(FileStore& store, const std::exception& reason);
  /// On the writing thread: sets aside the unreadable file if it is still due, and writes under the file's own name,
  /// or else under its second name. Returns what the log should say of it.
  std::string Write(const Bytes& data);
  Task<> WatchWrite();
  void FinishWrite();
  void ReportWrite(bool success);
  /// Logs a failure of another cause than the last, and tries again later.
  void WriteFailed(const std::exception& error);

  std::unique_ptr<SaveFile> saveFile;
  std::string password;
  /// The writing thread's alone while `write` is valid, as are the two below.
  FileStore fileStore;
  /// Where the file is written while its own name holds a file that cannot be read and cannot be set aside.
  FileStore secondStore;
  /// The file under the file's own name could not be read, and is still to be set aside before it is written over.
  bool asideDue = false;
  /// The newest values are under the second name.
  bool secondWritten = false;
  Tween waitTween;
  Tween retryTween;
  bool safeToSave = false;
  /// There are changes that no write has taken, or the last write failed.
  bool unsaved = false;
  SaveTrouble trouble = SaveTrouble::None;
  /// Last, so that it is waited for before the rest goes.
  std::future<std::string> write;
};

}  // namespace tavrin::SaveSystem
