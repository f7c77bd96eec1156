#include "state/saves/save_file_holder.h"

#include <fmt/format.h>

namespace tavrin::SaveSystem {

namespace {

constexpr const char* kDataEntry = "data";
/// Added to a file's name for its second name.
constexpr const char* kSecondName = ".2";

/// The time of the file's last write; none if it has no plain file.
std::optional<std::timespec> WrittenAt(const FileStore& store) {
  try {
    const FileStatus status = store.File().Status();
    if (status.kind == FileStatus::Kind::File) return status.status.st_mtim;
  } catch (const std::exception&) {
  }
  return std::nullopt;
}

bool Later(const std::timespec& a, const std::timespec& b) {
  return std::pair(a.tv_sec, a.tv_nsec) > std::pair(b.tv_sec, b.tv_nsec);
}

}  // namespace

SaveFileHolder::SaveFileHolder(std::unique_ptr<SaveFile> saveFile, const Folder& folder, std::string password)
    : saveFile(std::move(saveFile)),
      password(std::move(password)),
      fileStore(folder, this->saveFile->ID()),
      secondStore(folder, this->saveFile->ID() + kSecondName) {}

void SaveFileHolder::Init() {
  safeToSave = false;
  saveFile->Init([this] { Save(); });
  safeToSave = true;
}

void SaveFileHolder::Load() {
  const auto unreadable = [this](FileStore& store, const std::exception& reason) {
    if (!SetAside(store, reason) && &store == &fileStore) asideDue = true;
    // Set aside, or else to be set aside before it is written over: either way nothing is lost by writing.
    safeToSave = true;
    return false;
  };
  const auto load = [&](FileStore& store) {
    try {
      return store.Load(password);
    } catch (const std::exception& reason) {
      return unreadable(store, reason);
    }
  };
  const bool first = load(fileStore);
  // A second file is only ever written after the first, so it is the newer unless the first was written since.
  if (load(secondStore)) {
    const std::optional<std::timespec> firstAt = WrittenAt(fileStore);
    const std::optional<std::timespec> secondAt = WrittenAt(secondStore);
    secondWritten = !first || !firstAt || (secondAt && Later(*secondAt, *firstAt));
  }
  FileStore& chosen = secondWritten ? secondStore : fileStore;
  bool loaded = secondWritten || first;
  try {
    if (loaded && !Merge(chosen.Get(kDataEntry))) return;
  } catch (const std::exception& reason) {
    loaded = unreadable(chosen, reason);
    secondWritten = false;
  }
  OnFileLoaded.Dispatch(loaded, saveFile.get());
}

bool SaveFileHolder::Merge(const Bytes& data) {
  safeToSave = false;
  try {
    saveFile->Merge(StoredValue::Of(data));
    safeToSave = true;
  } catch (const SaveFile::Unreadable&) {
    throw;
  } catch (const std::exception& error) {
    Console::Exception(error);
  }
  return safeToSave;
}

bool SaveFileHolder::SetAside(FileStore& store, const std::exception& reason) {
  Console::Error(fmt::format("Cannot read the save file {}: {}", store.Path().string(), reason.what()));
  try {
    Console::Warning("It is kept as " + store.SetAside().string());
    return true;
  } catch (const std::exception& error) {
    // It must not be written over, so the values go under the second name until it can be moved.
    Console::Error(fmt::format("It cannot be set aside, and is kept in its place: {}", error.what()));
    return false;
  }
}

std::string SaveFileHolder::Write(const Bytes& data) {
  std::string note;
  if (asideDue) {
    try {
      // Whatever stands in the way of the folder itself goes first.
      fileStore.File().Place().Make();
      if (fileStore.File().Status().kind != FileStatus::Kind::Missing) {
        note = fmt::format("The unreadable save file {} is kept as {}", fileStore.Path().string(),
                           fileStore.SetAside().string());
      }
      asideDue = false;
    } catch (const std::exception&) {
      // Still in the way: the second name takes the values.
    }
  }
  if (asideDue) {
    secondStore.Set(kDataEntry, data);
    secondStore.Save(password);
    if (!std::exchange(secondWritten, true)) {
      note = fmt::format("The save file {} is written as {} until the unreadable one can be set aside", saveFile->ID(),
                         secondStore.Path().string());
    }
    return note;
  }
  fileStore.Set(kDataEntry, data);
  fileStore.Save(password);
  // The older values must not come back at the next start.
  if (std::exchange(secondWritten, false)) {
    try {
      secondStore.Delete();
    } catch (const std::exception&) {
      // Older than the file just written, it loses to it at the next start.
    }
  }
  return note;
}

void SaveFileHolder::Save() {
  if (!safeToSave) return;
  unsaved = true;
  if (waitTween.IsActive()) return;
  waitTween = Tween::DelayedCall(this, kSaveDelay, [this] { SaveData(); });
}

void SaveFileHolder::SaveData() {
  FinishWrite();
  waitTween = Tween();
  retryTween.Kill();
  unsaved = false;
  std::optional<Bytes> payload = saveFile->GetValue().As<Bytes>();
  if (!payload || payload->empty()) return ReportWrite(false);

  write = std::async(std::launch::async, [this, data = std::move(*payload)] { return Write(data); });
  if (Run::Current().GetOptions().virtualTime) {
    FinishWrite();
  } else {
    WatchWrite();
  }
}

Task<> SaveFileHolder::WatchWrite() {
  co_await WaitWhile(
      [this] { return write.valid() && write.wait_for(std::chrono::seconds(0)) != std::future_status::ready; });
  FinishWrite();
}

void SaveFileHolder::FinishWrite() {
  if (!write.valid()) return;
  try {
    if (const std::string note = write.get(); !note.empty()) Console::Warning(note);
  } catch (const std::exception& error) {
    return WriteFailed(error);
  }
  if (std::exchange(trouble, SaveTrouble::None) != SaveTrouble::None) {
    Console::Log(fmt::format("The save file {} is written again", saveFile->ID()));
  }
  ReportWrite(true);
}

void SaveFileHolder::WriteFailed(const std::exception& error) {
  const SaveTrouble cause = TroubleOf(error);
  // Tried every few seconds, it would say the same again and again.
  if (std::exchange(trouble, cause) != cause) Console::Exception(error);
  if (!retryTween.IsActive()) retryTween = Tween::DelayedCall(this, kRetryDelay, [this] { SaveData(); });
  ReportWrite(false);
}

void SaveFileHolder::ReportWrite(bool success) {
  if (!success) unsaved = true;
  OnFileSaved.Dispatch(success, saveFile.get());
}

void SaveFileHolder::Flush() {
  FinishWrite();
  if (!unsaved) return;
  waitTween.Kill();
  retryTween.Kill();
  SaveData();
  FinishWrite();
}

void SaveFileHolder::Delete() {
  FinishWrite();
  fileStore.Delete();
  secondStore.Delete();
}

void SaveFileHolder::ResetObject() {
  waitTween.Kill();
  retryTween.Kill();
  unsaved = false;
}

}  // namespace tavrin::SaveSystem
