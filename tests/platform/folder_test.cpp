/*
 * Puts each kind of file system object at a name the game uses, then reads, writes and appends
 * there and checks what comes back, what is moved aside and what is told. The rows of kRows drive
 * the three FolderRule tests; SetUp builds an "outside" tree next to the data folder, so that a
 * link can lead out of it and any harm done there shows. The remaining tests stand alone: they
 * cover refused names, the pruning of set-aside copies, and the lock that lets one game at a time
 * use a data folder.
 */
#include "platform/files/folder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include <cstring>

#include "platform/files/folders.h"
#include "platform/files/whole_file.h"
#include "platform/store/data_folder_lock.h"

namespace tavrin {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// What is found at a name of the game's.
enum class Planted { Nothing, PlainFile, Folder, LinkToFile, LinkToFolder, Pipe, Socket, LinkToDevice, Large };

struct Row {
  const char* name;
  Planted planted;
  /// The part of "saves/Progress" that it stands at: the file's or the folder's.
  const char* at;
};

// The limit in bytes given to Read and Append. Planted::Large makes 1001 bytes, the smallest size
// beyond it.
constexpr std::int64_t kLargest = 1000;

const Row kRows[] = {
    {"nothing", Planted::Nothing, "saves/Progress"},
    {"a plain file", Planted::PlainFile, "saves/Progress"},
    {"a file too large", Planted::Large, "saves/Progress"},
    {"a folder", Planted::Folder, "saves/Progress"},
    {"a link to a file", Planted::LinkToFile, "saves/Progress"},
    {"a link to a folder", Planted::LinkToFolder, "saves/Progress"},
    {"a named pipe", Planted::Pipe, "saves/Progress"},
    {"a socket", Planted::Socket, "saves/Progress"},
    {"a link to a device", Planted::LinkToDevice, "saves/Progress"},
    {"a plain file for the folder", Planted::PlainFile, "saves"},
    {"a link to a folder for the folder", Planted::LinkToFolder, "saves"},
    {"a link to a file for the folder", Planted::LinkToFile, "saves"},
    {"a named pipe for the folder", Planted::Pipe, "saves"},
    {"a socket for the folder", Planted::Socket, "saves"},
};

class FolderRule : public testing::TestWithParam<Row> {
 protected:
  // Builds both trees anew for each row. Only the saves folder is made inside data, so a row that
  // plants at "saves/Progress" finds its parent there and the name free.
  void SetUp() override {
    fs::create_directories(outside / "inner");
    WriteWholeFile(outside / "file", AsBytes("precious"));
    fs::create_directories(data / "saves");
    const fs::path at = data / GetParam().at;
    // Links, pipes and sockets cannot be created at a name that exists, so the folder just made
    // gives way. It is still empty, which fs::remove needs.
    if (std::string_view(GetParam().at) == "saves") fs::remove(at);
    switch (GetParam().planted) {
      case Planted::Nothing:
        break;
      case Planted::PlainFile:
        WriteWholeFile(at, AsBytes("old"));
        break;
      case Planted::Large:
        WriteWholeFile(at, Bytes(kLargest + 1));
        break;
      case Planted::Folder:
        // The inner folder keeps this one from being empty, so a plain remove or a rename of a
        // file onto it would fail.
        fs::create_directories(at / "inside");
        break;
      case Planted::LinkToFile:
        fs::create_symlink(outside / "file", at);
        break;
      case Planted::LinkToFolder:
        fs::create_symlink(outside / "inner", at);
        break;
      case Planted::Pipe:
        // Opening a pipe to read normally blocks until a writer comes, so a reader that opened it
        // carelessly would hang the test.
        ASSERT_EQ(mkfifo(at.c_str(), 0600), 0);
        break;
      case Planted::Socket:
        Listen(at);
        break;
      case Planted::LinkToDevice:
        // This device never reaches an end, so a read that followed the link could not finish by
        // itself.
        fs::create_symlink("/dev/zero", at);
        break;
    }
    // The member progress was made from files before this call, so the listener has to reach
    // handles that already exist.
    files.TellWith([this](const std::string& text) { told.push_back(text); });
  }
  void TearDown() override {
    // Stays -1 unless the row planted a socket, and then there is nothing to close.
    if (listening >= 0) close(listening);
  }

  void Listen(const fs::path& at) {
    listening = socket(AF_UNIX, SOCK_STREAM, 0);
    // Zeroed first, and the copy below leaves the last byte alone, so the path always ends in a
    // zero. The path has to fit in sun_path, which is short, for the socket to appear at the
    // planted name.
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, at.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(listen(listening, 1), 0);
  }

  bool PlantedAtTheFile() const { return std::string_view(GetParam().at) == "saves/Progress"; }
  // True where a write has nothing to move away. A plain file counts only at the file's own name;
  // at "saves" it stands where a folder is needed.
  bool Usable() const {
    const Planted planted = GetParam().planted;
    return planted == Planted::Nothing || (PlantedAtTheFile() && planted == Planted::PlainFile);
  }

  /// What lies outside is as it was, and nothing was added there.
  void ExpectOutsideUntouched() const {
    EXPECT_EQ(AsText(ReadWholeFile(outside / "file").value()), "precious");
    // With "saves" linked to this folder, a write that followed the link would leave a Progress
    // here.
    EXPECT_TRUE(fs::is_empty(outside / "inner"));
  }

  /// What was planted is kept under a name of its own, and that was told.
  void ExpectSetAside() const {
    // A file that is too large is still a plain file: a write replaces it and an append moves it
    // to Progress.1, and neither is told.
    if (Usable() || GetParam().planted == Planted::Large) {
      EXPECT_THAT(told, testing::IsEmpty());
      return;
    }
    const fs::path aside = data / (std::string(GetParam().at) + ".unreadable-1");
    // Looks at the name itself without following it, so a moved link counts as present wherever it
    // leads. For a row at "saves" the name is "saves.unreadable-1"; each row has a fresh folder,
    // so the number is 1.
    EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << aside;
    // One message even after two appends, as the second finds a usable file. Stopping here also
    // keeps told[0] from being read in an empty list.
    ASSERT_EQ(told.size(), 1);
    EXPECT_THAT(told[0], HasSubstr((data / GetParam().at).string()));
  }

  // These members are initialized in the order they stand, each from the ones above it, so the
  // order must be kept. The data folder does not exist yet when files and progress are made.
  const TemporaryFolder folder;
  const fs::path outside = folder.Path() / "outside";
  const fs::path data = folder.Path() / "data";
  const Folder files{data};
  const FileAt progress = files.In("saves").File("Progress");
  std::vector<std::string> told;
  int listening = -1;
};

INSTANTIATE_TEST_SUITE_P(Kinds, FolderRule, testing::ValuesIn(kRows), [](const auto& row) {
  // "a named pipe" becomes "a_named_pipe". GoogleTest takes only letters, digits and underscores
  // here, and no name twice.
  std::string name = row.param.name;
  std::ranges::replace(name, ' ', '_');
  return name;
});

TEST_P(FolderRule, ReadsOnlyAPlainFileOfItsSizeWithoutAWaitAndNamesWhatElseItFound) {
  const Planted planted = GetParam().planted;
  if (planted == Planted::Nothing) {
    EXPECT_EQ(progress.Read(kLargest), std::nullopt);
  } else if (Usable()) {
    EXPECT_EQ(AsText(progress.Read(kLargest).value()), "old");
  } else if (planted == Planted::Large) {
    EXPECT_THROW(progress.Read(kLargest), OversizedFile);
  } else {
    // A link is refused even if it leads to a readable plain file. The message must hold the path
    // of the planted part, whether that is the file or its folder.
    EXPECT_THAT([&] { progress.Read(kLargest); },
                testing::ThrowsMessage<NotAPlainFile>(HasSubstr((data / GetParam().at).string())));
  }
  ExpectOutsideUntouched();
  // A read moves nothing aside and reports by its result or exception alone, so the listener hears
  // nothing.
  EXPECT_THAT(told, testing::IsEmpty());
}

TEST_P(FolderRule, WritesSetAsideWhatStandsInTheWayAndWriteInsideTheFolder) {
  progress.Write(AsBytes("new"));
  EXPECT_EQ(AsText(progress.Read(kLargest).value()), "new");
  // The status is taken without following links; otherwise a link left in place and written
  // through would pass as a regular file.
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(data / "saves" / "Progress")));
  EXPECT_TRUE(fs::is_directory(fs::symlink_status(data / "saves")));
  ExpectOutsideUntouched();
  ExpectSetAside();
}

TEST_P(FolderRule, AppendsSetAsideWhatStandsInTheWayAndAppendInsideTheFolder) {
  // Appended twice, so that the second call meets the file the first one left, whatever had to be
  // moved away before.
  progress.Append(AsBytes("line\n"), kLargest);
  progress.Append(AsBytes("line\n"), kLargest);
  const Planted planted = GetParam().planted;
  const std::string_view before = Usable() && planted == Planted::PlainFile ? "old" : "";
  // The predecessor still has 1001 bytes after both appends, so the second one, onto a short new
  // file, did not replace it.
  if (planted == Planted::Large && PlantedAtTheFile()) {
    // Full: it became the one predecessor.
    EXPECT_EQ(fs::file_size(data / "saves" / "Progress.1"), kLargest + 1);
  } else {
    EXPECT_EQ(AsText(progress.Read(kLargest).value()), std::string(before) + "line\nline\n");
  }
  ExpectOutsideUntouched();
  ExpectSetAside();
}

TEST(Folder, NamesThatLeaveTheirFolderAreRefused) {
  const TemporaryFolder folder;
  const Folder files(folder.Path());
  // "./x" would stay inside the folder and is refused all the same. The refusal comes from File,
  // before anything is read or written.
  for (const char* name : {"..", "saves/../../x", "./x", ""}) {
    EXPECT_THROW(files.File(name), std::invalid_argument) << name;
  }
}

TEST(Folder, SetAsideCopiesKeepOnlyTheNewest) {
  const TemporaryFolder folder;
  const FileAt file = Folder(folder.Path()).File("store.json");
  // As an earlier version set it aside.
  WriteWholeFile(folder.Path() / "store.json.unreadable", AsBytes("oldest"));
  // Going past 9 matters: as text "10" sorts before "9", so the newest copies have to be told by
  // their number. Numbers continue after old copies are dropped, and the copy without a number
  // counts as older than all of these.
  for (int start = 1; start <= 13; ++start) {
    file.Write(AsBytes(std::to_string(start)));
    EXPECT_EQ(file.SetAside(), fmt::format("store.json.unreadable-{}", start));
  }
  std::set<std::string> left;
  for (const auto& entry : fs::directory_iterator(folder.Path())) left.insert(entry.path().filename());
  EXPECT_THAT(left,
              testing::ElementsAre("store.json.unreadable-11", "store.json.unreadable-12", "store.json.unreadable-13"));
  EXPECT_EQ(AsText(ReadWholeFile(folder.Path() / "store.json.unreadable-13").value()), "13");
}

/// Whether a second game could take the folder now.
bool SecondGameAdmitted(const fs::path& data) {
  // Asks by trying to take the lock. Both games are objects of one process here, so the lock must
  // also hold between two owners in the same process. An error with any other text fails the test
  // instead of passing as a refusal.
  try {
    DataFolderLock second{Folder(data)};
    return true;
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), HasSubstr("already running"));
    return false;
  }
}

TEST(DataFolderLock, StaysOneGamesWhateverHappensToTheLockOrTheFolder) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  const Folder files(data);
  const FileAt coins = files.In("saves").File("Wallet");
  // The handle coins was made from files before the lock was taken, yet its writes have to notice
  // a lost lock.
  DataFolderLock first(files);
  EXPECT_FALSE(SecondGameAdmitted(data));

  // Each way of losing the lock, followed by a write of the first game's.
  const std::vector<std::pair<const char*, std::function<void()>>> losses = {
      {"the lock deleted", [&] { fs::remove(data / "lock"); }},
      {"the lock replaced", [&] { fs::rename(folder.Path() / "other", data / "lock"); }},
      {"the folder deleted", [&] { fs::remove_all(data); }},
      {"the folder replaced",
       [&] {
         fs::rename(data, folder.Path() / "moved");
         fs::create_directory(data);
       }},
  };
  for (const auto& [name, lose] : losses) {
    // Made again each round, as the second loss moves it onto the lock.
    WriteWholeFile(folder.Path() / "other", {});
    lose();
    // This write is what takes the lock back, so a second game is tried only after it. The loss's
    // name is the content, so a file left by an earlier round cannot satisfy the check.
    coins.Write(AsBytes(name));
    EXPECT_EQ(AsText(ReadWholeFile(data / "saves" / "Wallet").value()), name);
    EXPECT_FALSE(SecondGameAdmitted(data)) << name;
    fs::remove_all(folder.Path() / "moved");
  }

  // A game that took the folder while it was unlocked keeps it, and the first writes no more.
  fs::remove(data / "lock");
  DataFolderLock second{Folder(data)};
  // The write is refused before it changes the wallet, which keeps the text of the last round.
  EXPECT_THAT([&] { coins.Write(AsBytes("lost")); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
  EXPECT_EQ(AsText(ReadWholeFile(data / "saves" / "Wallet").value()), "the folder replaced");
}

TEST(DataFolderLock, ALockThatIsNotAPlainFileIsSetAsideAndTheFolderLocked) {
  const TemporaryFolder folder;
  const fs::path data = folder.Path() / "data";
  fs::create_directories(data / "lock" / "inside");
  // The folder named "lock" has to be moved away before a lock file can take its name. The lock
  // object stays alive while the second game tries.
  std::optional<DataFolderLock> first{Folder(data)};
  EXPECT_TRUE(fs::is_directory(data / "lock.unreadable-1"));
  EXPECT_FALSE(SecondGameAdmitted(data));
}

}  // namespace
}  // namespace tavrin
