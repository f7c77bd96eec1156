/*
 * Tests the encrypted store and the whole-file reads and writes beneath it, with the journal and
 * the lock of the data folder, against damage, failing system calls, oversized files and planted
 * links. System calls go through `FileOperations`, which the tests replace to fail one chosen call
 * or to slip a link in just before a file is created. `Store` writes through the fixture's store,
 * and `Stored` reads through a new one, so what it returns comes from the disk and not from
 * memory.
 */
#include "platform/store/file_store.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include "platform/files/folders.h"
#include "platform/services/event_journal.h"
#include "platform/store/data_folder_lock.h"

namespace tavrin {
namespace {

using testing::AnyOf;
using testing::HasSubstr;
using testing::Not;

/// Writes 40 bytes at a time, and fails the call of one number.
class FailingOperations final : public FileOperations {
 public:
  // Counts from 0 over all the operations together. With 2, the first two calls pass, the third
  // finds 0 and fails, and the count stays negative, so later calls pass again.
  explicit FailingOperations(int failAt) : callsLeft(failAt) {}

  bool HasFailed() const { return callsLeft < 0; }

  int OpenAt(int folder, const char* name, int flags) const override {
    return Fails() ? -1 : FileOperations::OpenAt(folder, name, flags);
  }
  long Write(int file, ByteSpan bytes) const override {
    // A short write is legal, so the caller has to loop until all the bytes are out; this also
    // gives more calls that can fail.
    return Fails() ? -1 : FileOperations::Write(file, bytes.first(std::min<std::size_t>(bytes.size(), 40)));
  }
  int Sync(int file) const override { return Fails() ? -1 : FileOperations::Sync(file); }
  int Close(int file) const override {
    // The file is really closed before a failure is reported, or each simulated one would leak a
    // descriptor.
    const int result = FileOperations::Close(file);
    return Fails() ? -1 : result;
  }
  int RenameAt(int folder, const char* from, const char* to) const override {
    return Fails() ? -1 : FileOperations::RenameAt(folder, from, to);
  }

 private:
  bool Fails() const {
    // Set on every call, but it counts only when this call fails. `Close` asks after the real
    // close, so that this error is the one left standing.
    errno = ENOSPC;
    return callsLeft-- == 0;
  }

  mutable int callsLeft;
};

class FileStoreTest : public testing::Test {
 protected:
  void Store(std::string_view text, const FileOperations& system = {}) {
    store.Set("data", Bytes(text.begin(), text.end()));
    store.Save("password", system);
  }
  std::string Stored(const std::string& password = "password") {
    FileStore reader(folder.Path(), "Wallet");
    return reader.Load(password) ? std::string(AsText(reader.Get("data"))) : "no file";
  }

  TemporaryFolder folder;
  FileStore store{folder.Path(), "Wallet"};
};

TEST_F(FileStoreTest, OnlyThePasswordOpensItAndAnyChangeIsNoticed) {
  EXPECT_EQ(Stored(), "no file");
  Store("a secret");
  EXPECT_EQ(Stored(), "a secret");
  EXPECT_THROW(Stored("another"), std::runtime_error);

  const Bytes file = ReadWholeFile(store.Path()).value();
  EXPECT_THAT(AsText(file), Not(HasSubstr("secret")));
  // Each index is used twice: as the byte to change and as the length to cut to. Cutting at 0
  // leaves an empty file, which must be reported as damaged and not taken for a missing one.
  for (const std::size_t index : {0uL, 10uL, 30uL, 50uL, file.size() - 1}) {
    Bytes changed = file;
    changed[index] ^= 1;
    WriteWholeFile(store.Path(), changed);
    EXPECT_THROW(Stored(), std::runtime_error) << "changed at " << index;
    WriteWholeFile(store.Path(), ByteSpan(file).first(index));
    EXPECT_THROW(Stored(), std::runtime_error) << "cut at " << index;
  }
}

TEST_F(FileStoreTest, AFileOpensOnlyUnderItsOwnNameAndNoneIsReadOrWrittenThatIsTooLarge) {
  Store("mine");
  // The bytes and the password are right and only the name differs, so the file must carry the
  // name that it was saved under.
  std::filesystem::copy_file(store.Path(), folder.Path() / "Purse");
  EXPECT_THAT([&] { FileStore(folder.Path(), "Purse").Load("password"); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("another name")));

  std::filesystem::resize_file(store.Path(), FileStore::kLargestFile + 1);
  EXPECT_THROW(Stored(), OversizedFile);
  // The data alone fills the limit, so whatever the store adds takes the file over it. The save
  // must notice this before it replaces the old file.
  store.Set("data", Bytes(static_cast<std::size_t>(FileStore::kLargestFile)));
  EXPECT_THROW(store.Save("password"), OversizedFile);
  EXPECT_EQ(static_cast<std::int64_t>(std::filesystem::file_size(store.Path())), FileStore::kLargestFile + 1)
      << "the old file stays";
}

TEST_F(FileStoreTest, WhicheverOperationFailsTheFileIsOldOrNew) {
  std::set<std::string> found;
  // Each round fails one operation later than the round before, and the loop ends when a save
  // finishes before its failing call comes up.
  for (int failAt = 0;; ++failAt) {
    Store("old");
    const FailingOperations system(failAt);
    bool reported = false;
    try {
      Store("new", system);
    } catch (const std::system_error&) {
      reported = true;
    }
    // A failure must be neither swallowed nor invented, even when it comes after the new file is
    // already in place.
    EXPECT_EQ(reported, system.HasFailed()) << failAt;
    // One entry means that no temporary file stays behind after a failed save.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1) << failAt;
    if (!system.HasFailed()) break;
    ASSERT_THAT(Stored(), AnyOf("old", "new")) << failAt;
    found.insert(Stored());
  }
  EXPECT_THAT(found, testing::ElementsAre("new", "old")) << "failures came both before and after the rename";
  EXPECT_EQ(Stored(), "new");
}

TEST_F(FileStoreTest, SettingAsideNeverReplacesAnEarlierCopyAndKeepsOnlyTheNewest) {
  std::vector<std::filesystem::path> copies;
  // Goes past 9 on purpose: with names compared as text, "9" would count as newer than "13" and
  // the wrong copies would be kept.
  for (int start = 0; start < 13; ++start) {
    Store(std::to_string(start));
    copies.push_back(store.SetAside());
  }
  EXPECT_EQ(Stored(), "no file");
  std::set<std::string> left;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) left.insert(entry.path().filename());
  EXPECT_THAT(left, testing::ElementsAre("Wallet.unreadable-11", "Wallet.unreadable-12", "Wallet.unreadable-13"));
  FileStore newest(folder.Path(), "Wallet");
  std::filesystem::rename(copies.back(), folder.Path() / "Wallet");
  // The starts count from 0 and the copies from 1, so copy 13 holds "12".
  EXPECT_EQ(Stored(), "12");
}

/// Plants a link to `target` at the name of the first file that it is asked to create, just before it is created.
class LinkPlanter final : public FileOperations {
 public:
  explicit LinkPlanter(std::filesystem::path target) : target(std::move(target)) {}

  int OpenAt(int folder, const char* name, int flags) const override {
    // Only a creating open is met, and only the first, so a second try under another name can
    // succeed.
    if ((flags & O_CREAT) && !planted) {
      planted = true;
      symlinkat(target.c_str(), folder, name);
    }
    return FileOperations::OpenAt(folder, name, flags);
  }

 private:
  std::filesystem::path target;
  mutable bool planted = false;
};

TEST(WholeFile, WritesNeverFollowAPlantedLinkAndLeaveNothingBehind) {
  const TemporaryFolder folder;
  const auto outside = folder.Path() / "outside";
  const auto file = folder.Path() / "data" / "Progress";
  WriteWholeFile(outside, AsBytes("precious"));
  std::filesystem::create_directories(file.parent_path());
  // A link at a name that a writer might easily choose for its temporary file; writing through it
  // would overwrite `outside`.
  std::filesystem::create_symlink(outside, file.string() + ".tmp");
  // Stands for a write that was killed midway. The check at the end expects a later write to have
  // cleared it away.
  WriteWholeFile(std::filesystem::path(file.string() + ".abcdefgh.tmp"), AsBytes("left by a kill"));

  WriteWholeFile(file, AsBytes("first"));
  WriteWholeFile(file, AsBytes("second"), LinkPlanter(outside));
  EXPECT_EQ(AsText(ReadWholeFile(file).value()), "second");
  EXPECT_EQ(AsText(ReadWholeFile(outside).value()), "precious");
  std::set<std::string> left;
  // The planted links may stay, so only other entries are counted.
  for (const auto& entry : std::filesystem::directory_iterator(file.parent_path()))
    if (!entry.is_symlink()) left.insert(entry.path().filename());
  EXPECT_THAT(left, testing::ElementsAre("Progress"));
}

TEST(WholeFile, AFileIsMeasuredBeforeItIsRead) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "large";
  WriteWholeFile(file, Bytes(100));
  // The limit is inclusive: 100 bytes pass a limit of 100.
  EXPECT_EQ(ReadWholeFile(file, 100).value().size(), 100);
  // Sparse, so it takes no room on the disk, but reading it before checking its size would take
  // gigabytes of memory.
  std::filesystem::resize_file(file, std::uintmax_t{8} << 30);
  EXPECT_THROW(ReadWholeFile(file, 100), OversizedFile);
  EXPECT_EQ(ReadWholeFile(folder.Path() / "none", 100), std::nullopt);
}

TEST(WholeFile, WhatIsNotAPlainFileIsRefusedWithoutAWait) {
  const TemporaryFolder folder;
  const auto pipe = folder.Path() / "Progress";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  // Nobody writes to the pipe: an ordinary open would wait for ever.
  EXPECT_THROW(ReadWholeFile(pipe), NotAPlainFile);
  EXPECT_THROW(ReadWholeFile(folder.Path()), NotAPlainFile);
}

TEST(WholeFile, TheJournalAndTheLockNeverGoThroughAPlantedLink) {
  const TemporaryFolder folder;
  const auto outside = folder.Path() / "outside";
  WriteWholeFile(outside, AsBytes("precious"));
  const auto data = folder.Path() / "data";
  std::filesystem::create_directories(data / "services");
  std::filesystem::create_symlink(outside, data / "services" / "events.jsonl");
  // This link points at nothing, so an ordinary creating open would make the file "made" at its
  // far end.
  std::filesystem::create_symlink(folder.Path() / "made", data / "lock");

  const ManualWallClock clock(WallTime{});
  const Folder files(data);
  EventJournal(files.File("services/events.jsonl"), clock).Append({{"name", "planted"}});
  EXPECT_NO_THROW(DataFolderLock{files});
  EXPECT_EQ(AsText(ReadWholeFile(outside).value()), "precious");
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "made"));
  // The link is moved aside under a numbered name, and a real lock file takes its place.
  EXPECT_TRUE(std::filesystem::is_symlink(data / "lock.unreadable-1"));
  EXPECT_TRUE(std::filesystem::is_regular_file(data / "lock"));
}

TEST(DataFolderLock, AdmitsOneGameAtATime) {
  const TemporaryFolder folder;
  // This folder does not exist yet, so taking the lock has to create it.
  const auto data = folder.Path() / "new";
  std::optional<DataFolderLock> first(data);
  EXPECT_THAT([&] { DataFolderLock second(data); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  // Destroying the holder frees the lock, and the next one gets it at once.
  first.reset();
  EXPECT_NO_THROW(DataFolderLock{data});
}

}  // namespace
}  // namespace tavrin
