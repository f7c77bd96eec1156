#include "state/saves/save_file_holder.h"

#include <fmt/format.h>

namespace tavrin::SaveSystem {

namespace {

constexpr const char* kDataEntry = "data";

}  // namespace

SaveFileHolder::SaveFileHolder(std::unique_ptr<SaveFile> saveFile, const std::filesystem::path& folder,
                               std::string password)
    : saveFile(std::move(saveFile)), password(std::move(password)), fileStore(folder, this->saveFile->ID()) {}

void SaveFileHolder::Init() {
  safeToSave = false;
  saveFile->Init([this] { Save(); });
  safeToSave = true;
}

void SaveFileHolder::Load() {
  bool loaded = false;
  try {
    loaded = fileStore.Load(password);
    if (loaded && !Merge(fileStore.Get(kDataEntry))) return;
  } catch (const std::exception& reason) {
    loaded = false;
    SetAside(reason);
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

void SaveFileHolder::SetAside(const std::exception& reason) {
  Console::Error(fmt::format("Cannot read the save file {}: {}", fileStore.Path().string(), reason.what()));
  // If it cannot be moved, it must not be written over either.
  safeToSave = Guarded([this] { Console::Warning("It is kept as " + fileStore.SetAside().string()); });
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

  fileStore.Set(kDataEntry, std::move(*payload));
  write = std::async(std::launch::async, [this] { fileStore.Save(password); });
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
    write.get();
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
}

void SaveFileHolder::ResetObject() {
  waitTween.Kill();
  retryTween.Kill();
  unsaved = false;
}

}  // namespace tavrin::SaveSystem
