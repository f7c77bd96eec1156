/*
 * Runs the save system against real files and checks when it writes, what it loads back and how it
 * deals with trouble. Start ends the run in progress, which writes what is pending, and begins
 * another over the same data folder with fresh settings, so a value seen afterwards was either
 * loaded or is the default. Two lists note the files saved and loaded, in order, with failures
 * marked. The cases spoil files or block the folder between runs. The last two parts check on
 * their own how errors map to a kind of trouble and how each merge method settles two values.
 */
#include "core/signals/application_signals.h"
#include "engine/time/time.h"
#include "platform/store/file_store.h"
#include "state/application/application_lifetime_manager.h"
#include "state/saves/save_file.h"
#include "state/saves/save_manager.h"
#include "state/saves/save_trouble.h"
#include "support/run_test.h"
#include "support/unchangeable.h"

namespace tavrin {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The defaults matter to the cases: coins at 10 after a start mean that no stored count was taken.
struct Purse {
  IntGameSetting coins{10};
  LongGameSetting stamp;
  BoolGameSetting music{true};
};

class SavesTest : public RunTest {
 protected:
  /// Starts the game anew, with the coins and the stamp in one file and the switch in another.
  void Start(NumbericMergeMethod coinsMethod = NumbericMergeMethod::Remote, bool virtualTime = true) {
    // The run has to end before the lists are cleared, because its last writes are still noted in
    // them.
    Restart();
    // Replaces the run by one on the real clock that uses the same data folder, so it finds the
    // same saves.
    if (!virtualTime) run.emplace(RunOptions{.dataFolder = data.Path()});
    saved.clear();
    loaded.clear();
    std::vector<std::unique_ptr<SaveFile>> files;
    files.push_back(std::make_unique<SaveFile>("Wallet"));
    files.back()->AddCount("coins", Live().coins, coinsMethod);
    files.back()->Add("stamp", Live().stamp);
    files.push_back(std::make_unique<SaveFile>("Switches"));
    files.back()->Add("music", Live().music);

    Scenes::Create(ScenesNames::Common);
    Object::Create("Lifetime").Add<ApplicationLifetimeManager>().Init();
    auto& manager = Object::Create("Saves").Add<Manager::SaveManager>(std::move(files));
    const auto noteIn = [](std::vector<std::string>& list) {
      return [&list](bool success, const SaveFile* file) { list.push_back(file->ID() + (success ? "" : " failed")); };
    };
    // Both listeners go in before Init, since loading happens there and its reports would
    // otherwise be lost.
    manager.System().OnFileSaved.AddListener(noteIn(saved));
    manager.System().OnFileLoaded.AddListener(noteIn(loaded));
    manager.Init();
  }
  // Quitting here, while the lists still exist, matters because the last writes are noted in them
  // through references.
  ~SavesTest() override {
    if (run) run->Quit();
  }

  // Each run gets its own purse, so nothing carries over between runs except through the files.
  static Purse& Live() { return PerRun<Purse>(); }

  std::filesystem::path wallet = data.Path() / "saves" / "Wallet";
  std::vector<std::string> saved;
  std::vector<std::string> loaded;
};

TEST_F(SavesTest, EachFileIsWrittenOneRealSecondAfterItsFirstChange) {
  Start();
  EXPECT_THAT(loaded, ElementsAre("Wallet failed", "Switches failed"));
  // With game time stopped, a write can still come due, because the delay is counted in real time.
  Time::SetScale(0);
  // The coins keep changing, yet the write stays due one second after the first change. If each
  // change pushed it back, the Wallet would not be written as early as it is expected below.
  for (int coins = 1; coins <= 10; ++coins) {
    Live().coins.SetValue(coins * 100);
    Frames(3);
  }
  Live().music.SetValue(false);
  // A silent change does not schedule a write. It still reaches the disk, because the write due
  // for the coins stores the whole file.
  Live().stamp.SetValueSilently(1LL << 40);
  Seconds(0.45);
  EXPECT_THAT(saved, IsEmpty());
  Seconds(0.1);
  EXPECT_THAT(saved, ElementsAre("Wallet"));
  Seconds(3);
  EXPECT_THAT(saved, ElementsAre("Wallet", "Switches"));

  Start();
  EXPECT_THAT(loaded, ElementsAre("Wallet", "Switches"));
  EXPECT_EQ(Live().coins.GetValue(), 1000);
  EXPECT_EQ(Live().stamp.GetValue(), 1LL << 40);
  EXPECT_FALSE(Live().music.GetValue());
  Seconds(2);
  EXPECT_THAT(saved, IsEmpty()) << "merging is no change";
}

TEST_F(SavesTest, PauseAndQuitWriteWhatTheClosingListenersChange) {
  Start();
  // The listener adds a coin each time the game closes. Losing focus makes 11 out of 10, and the
  // quit inside the next Start makes 12, so both must write after the listeners have run.
  Signal::Get<ApplicationClosedSignal>().AddListener([] { Live().coins.SetValue(Live().coins.GetValue() + 1); });
  run->SetFocus(false);
  EXPECT_THAT(saved, ElementsAre("Wallet"));
  // The change was written at once when focus was lost, so no second write follows when its delay
  // runs out.
  Seconds(2);
  EXPECT_THAT(saved, ElementsAre("Wallet"));
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 12);
}

TEST_F(SavesTest, InRealTimeAWriteEndsBehindTheFramesAndAQuitWaitsForTheLast) {
  Start(NumbericMergeMethod::Remote, false);
  Live().coins.SetValue(1);
  while (saved.empty()) Frames();
  EXPECT_THAT(saved, ElementsAre("Wallet"));
  // The write of 2 may still be under way when the coins become 3, so the quit has to let it end
  // and then write the last value as well.
  Live().coins.SetValue(2);
  Frames(61);
  Live().coins.SetValue(3);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 3);
}

TEST_F(SavesTest, FilesOfTheFirstFormatStillLoadAndAreWrittenInTheNewOne) {
  // The run ends first, so that it cannot write to the folder after the old files are copied in.
  run->Quit();
  std::filesystem::create_directories(wallet.parent_path());
  for (const char* name : {"Wallet", "Switches"}) {
    std::filesystem::copy_file(std::filesystem::path(TAVRIN_OLD_SAVES) / name, data.Path() / "saves" / name);
  }
  Start();
  EXPECT_THAT(loaded, ElementsAre("Wallet", "Switches"));
  EXPECT_EQ(Live().coins.GetValue(), 1234);
  EXPECT_EQ(Live().stamp.GetValue(), 1LL << 40);
  EXPECT_FALSE(Live().music.GetValue());

  // Loading alone writes nothing, so a change is needed before the file takes on the new format.
  Live().coins.SetValue(1235);
  Seconds(2);
  // The first four bytes tell the new format from the old one.
  EXPECT_EQ(AsText(ByteSpan(ReadWholeFile(wallet).value()).first(4)), "TVS2");
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 1235);
  EXPECT_EQ(Live().stamp.GetValue(), 1LL << 40);
}

TEST_F(SavesTest, AnUnreadableFileIsReportedAndSetAsideUnread) {
  const std::string password = LoadTuning("saves")["password"].As<std::string>();
  const std::filesystem::path switches = wallet.parent_path() / "Switches";
  // Each entry pairs a phrase expected in the report with the act that causes it. A store knows
  // the name it was saved under, so a copy of Switches in the Wallet's place is refused. The last
  // act enlarges the file that the round before it wrote, so the order matters.
  const std::vector<std::pair<std::string, std::function<void()>>> spoilers = {
      {"it is not a store", [&] { WriteWholeFile(wallet, AsBytes("not a store")); }},
      {"it holds no saved values", [&] { FileStore(wallet.parent_path(), "Wallet").Save(password); }},
      {"belongs under another name",
       [&] {
         FileStore(wallet.parent_path(), "Switches").Save(password);
         std::filesystem::copy_file(switches, wallet, std::filesystem::copy_options::overwrite_existing);
         std::filesystem::remove(switches);
       }},
      {"far larger than it can be", [&] { std::filesystem::resize_file(wallet, (1 << 20) + 1); }},
  };
  int number = 0;
  for (const auto& [reason, spoil] : spoilers) {
    run->Quit();
    spoil();
    // The bytes are kept from before the start, to show that the file set aside is the very one
    // that could not be read.
    const auto spoilt = ReadWholeFile(wallet);
    Start();
    EXPECT_THAT(loaded, Contains("Wallet failed")) << reason;
    EXPECT_THAT(Console::TakeErrors(), Contains(AllOf(HasSubstr("Cannot read the save file"), HasSubstr(reason))));
    // With the bad file out of the way, the next change is written under the usual name.
    Live().coins.SetValue(5);
    Seconds(2);
    EXPECT_THAT(saved, ElementsAre("Wallet")) << reason;
    // The number in the name rises by one with each file set aside, so earlier ones are not
    // overwritten.
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.unreadable-{}", wallet.string(), ++number)), spoilt) << reason;
  }
}

TEST_F(SavesTest, AStoredValueOfTheWrongFormOrANegativeCountIsLeftOutAndTheRestLoads) {
  const std::string password = LoadTuning("saves")["password"].As<std::string>();
  // A stored value is a pair of type name and content. These are a wrong type, a bare number, a
  // text where a number belongs, nothing at all, a negative count and a type without content.
  const std::vector<ObjectTree> spoilt = {ObjectTree::array({"string", "many"}), ObjectTree(7),
                                          ObjectTree::array({"int32", "many"}),  ObjectTree(),
                                          ObjectTree::array({"int32", -5}),      ObjectTree::array({"int32"})};
  for (const ObjectTree& coins : spoilt) {
    run->Quit();
    ObjectTree values = ObjectTree::object();
    values["coins"] = coins;
    values["stamp"] = ObjectTree::array({"int64", 1LL << 40});
    ObjectTree payload = ObjectTree::object();
    payload["data"] = values;
    FileStore store(wallet.parent_path(), "Wallet");
    // The store is built by hand in the layout that the loader expects: a CBOR pair of type name
    // and payload, under the key data.
    store.Set("data", tree::ToCbor(ObjectTree::array({"SaveFileData", payload})));
    store.Save(password);

    Start();
    EXPECT_THAT(loaded, Contains("Wallet")) << coins;
    // The bad coins fall back to the default of 10 while the stamp beside them is loaded as usual.
    EXPECT_EQ(Live().coins.GetValue(), 10) << coins;
    EXPECT_EQ(Live().stamp.GetValue(), 1LL << 40) << coins;
    Live().stamp.SetValue(1);
    Seconds(2);
    EXPECT_THAT(saved, ElementsAre("Wallet")) << "the file stays writable";
  }
}

TEST_F(SavesTest, AFileWhoseMergeFailsIsLeftAsItIs) {
  Start();
  Live().coins.SetValue(77);
  // No merge method has the number 9, so merging the coins throws although the file itself can be
  // read.
  Start(static_cast<NumbericMergeMethod>(9));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("Merge not implemented for 9")));
  // The Wallet appears neither as loaded nor as failed. Switches fails because it was never
  // changed and so never written.
  EXPECT_THAT(loaded, ElementsAre("Switches failed"));
  // This change must not reach the disk. The values in memory were never merged with the file, so
  // writing them would replace the 77 that it still holds.
  Live().coins.SetValue(1);
  Seconds(2);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 77);
}

TEST_F(SavesTest, AFailedWriteIsReportedAndTriedAgainAtTheQuit) {
  Start();
  // A file where the data folder should be: the folder that the player named is never set aside, so nothing can be
  // written.
  const std::filesystem::path obstacle = data.Path();
  std::filesystem::remove_all(obstacle);
  WriteWholeFile(obstacle, AsBytes("in the way"));
  Live().coins.SetValue(42);
  // Three seconds allow for the write and its failure but not for the retry, so one failure is
  // noted.
  Seconds(3);
  EXPECT_THAT(saved, ElementsAre("Wallet failed"));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr(obstacle.string() + " is a plain file")));
  // With the way clear, the quit inside Start tries once more and saves the 42.
  std::filesystem::remove_all(obstacle);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 42);
}

TEST_F(SavesTest, AFailedWriteIsTriedAgainEveryFewSecondsAndAtTheNextChangeAndTheTroubleIsShown) {
  Start();
  // Where the data folder should be, a file: every write fails, whatever it is called on the way.
  const std::filesystem::path folder = data.Path();
  std::filesystem::remove_all(folder);
  WriteWholeFile(folder, AsBytes("in the way"));
  Live().coins.SetValue(42);
  // The write comes due after one second and fails. The retry falls within the five seconds that
  // follow, so a second failure is noted there.
  Seconds(1.5);
  EXPECT_THAT(saved, ElementsAre("Wallet failed"));
  EXPECT_EQ(Saving().trouble.GetValue(), SaveTrouble::CannotWrite);
  Seconds(5);
  EXPECT_THAT(saved, ElementsAre("Wallet failed", "Wallet failed"));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr(folder.string()))) << "a retry that fails alike is quiet";

  // Nothing changes the settings after this, so the write that succeeds is a retry, and its
  // success clears the trouble.
  std::filesystem::remove(folder);
  Seconds(5);
  EXPECT_THAT(saved, ElementsAre("Wallet failed", "Wallet failed", "Wallet"));
  EXPECT_EQ(Saving().trouble.GetValue(), SaveTrouble::None);

  std::filesystem::remove_all(folder);
  WriteWholeFile(folder, AsBytes("in the way"));
  saved.clear();
  Live().coins.SetValue(43);
  Seconds(1.5);
  std::filesystem::remove(folder);
  // The failure came about half a second before this change, so the retry is still seconds away.
  // The new change is written after its own delay of one second, within the 1.2 seconds allowed.
  Live().coins.SetValue(44);
  Seconds(1.2);
  EXPECT_THAT(saved, ElementsAre("Wallet failed", "Wallet")) << "the change did not wait for the retry";
  Console::TakeErrors();
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 44);
}

TEST_F(SavesTest, AFileThatCannotBeSetAsideKeepsTheNoticeUpUntilItIsWritten) {
  const std::filesystem::path saves = wallet.parent_path();
  Start();
  // A proper write comes first, so that the folder exists before it is made read-only.
  Live().coins.SetValue(5);
  Seconds(2);
  run->Quit();
  WriteWholeFile(wallet, AsBytes("not a store"));
  // A file is renamed by changing its folder, so a read-only folder keeps the bad Wallet where it
  // is.
  Unchangeable readOnly(saves);
  if (!readOnly.Made()) GTEST_SKIP() << "this file system cannot make a folder read-only";
  Start();
  EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr("cannot be set aside")));
  // Writing now would replace a file that could not be set aside, so the write is reported as
  // failed.
  Live().coins.SetValue(7);
  Seconds(2);
  EXPECT_THAT(saved, Contains("Wallet failed"));
  EXPECT_EQ(Saving().trouble.GetValue(), SaveTrouble::ReadOnly);

  // Once the folder can be written, the unreadable file goes aside and the values take its place.
  readOnly.Undo();
  // Six seconds are enough for the next retry to come round.
  Seconds(6);
  EXPECT_EQ(saved.back(), "Wallet");
  EXPECT_EQ(Saving().trouble.GetValue(), SaveTrouble::None);
  EXPECT_EQ(AsText(ReadWholeFile(wallet.string() + ".unreadable-1").value()), "not a store");
  Console::TakeErrors();
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 7);
}

TEST_F(SavesTest, AFileThatCannotBeSetAsideWhereOthersCanBeWrittenIsWrittenUnderItsSecondName) {
  Start();
  run->Quit();
  WriteWholeFile(wallet, AsBytes("not a store"));
  // Here the file alone is fixed and its folder stays writable. The optional lets the case lift
  // the restriction halfway through.
  std::optional<Unchangeable> fixed(std::in_place, wallet);
  if (!fixed->Made()) GTEST_SKIP() << "this file system cannot fix a file in place";
  Start();
  EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr("cannot be set aside")));
  Live().coins.SetValue(7);
  Seconds(2);
  // The write counts as a success of the Wallet even though it went to the second name, so no
  // trouble is shown.
  EXPECT_THAT(saved, ElementsAre("Wallet"));
  EXPECT_EQ(Saving().trouble.GetValue(), SaveTrouble::None);
  EXPECT_TRUE(std::filesystem::exists(wallet.string() + ".2"));
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 7) << "the newer file, under the second name, is loaded";
  // The bad file is still in its place, so each start reports it again.
  EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr("cannot be set aside")));

  // Once it can be set aside, the values take the file's own name again, and the second goes.
  fixed.reset();
  Live().coins.SetValue(8);
  Seconds(2);
  EXPECT_EQ(AsText(ReadWholeFile(wallet.string() + ".unreadable-1").value()), "not a store");
  EXPECT_FALSE(std::filesystem::exists(wallet.string() + ".2"));
  Console::TakeErrors();
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 8);
}

TEST(SaveTroubles, AreTheCausesThatAPlayerCanMend) {
  const auto of = [](std::errc code) { return TroubleOf(std::system_error(std::make_error_code(code), "write")); };
  EXPECT_EQ(of(std::errc::no_space_on_device), SaveTrouble::DiskFull);
  EXPECT_EQ(of(std::errc::file_too_large), SaveTrouble::DiskFull);
  // The standard list of error conditions has no entry for an exceeded disk quota, so the system's
  // own number is used.
  EXPECT_EQ(TroubleOf(std::system_error(EDQUOT, std::generic_category())), SaveTrouble::DiskFull);
  EXPECT_EQ(of(std::errc::read_only_file_system), SaveTrouble::ReadOnly);
  EXPECT_EQ(of(std::errc::permission_denied), SaveTrouble::ReadOnly);
  // A filesystem error is a kind of system error, so it is judged by its code in the same way.
  EXPECT_EQ(
      TroubleOf(std::filesystem::filesystem_error("create", std::make_error_code(std::errc::read_only_file_system))),
      SaveTrouble::ReadOnly);
  EXPECT_EQ(of(std::errc::io_error), SaveTrouble::CannotWrite);
  // An exception without an error code gives no cause to name and falls under the general trouble.
  EXPECT_EQ(TroubleOf(std::runtime_error("too large")), SaveTrouble::CannotWrite);
}

/// What a setting holds after the merge, and how often it said so.
template <class T, class Remote, class Method>
std::pair<T, int> Merged(T local, Remote remote, Method method) {
  BaseGameSetting<T> setting(local);
  int notifications = 0;
  SettingSavedValue<T, Method> value("id", setting, method);
  // Init comes before the merge so that a notification raised by the merge is counted.
  value.Init([&] { ++notifications; });
  value.Merge(StoredValue::Of(remote));
  return {setting.GetValue(), notifications};
}

TEST(MergeRules, EachMethodKeepsItsSideAndNotifiesOnlyWhenItStores) {
  using std::pair;
  using Number = NumbericMergeMethod;
  EXPECT_EQ(Merged(0, 250, Number::Higher), pair(250, 1));
  EXPECT_EQ(Merged(10, 3, Number::Higher), pair(10, 0));
  // Equal numbers are not stored under Lower, so nothing is announced, while Remote stores the
  // loaded value even when it is the same.
  EXPECT_EQ(Merged(5, 5, Number::Lower), pair(5, 0));
  EXPECT_EQ(Merged(5, 5, Number::Remote), pair(5, 1));
  EXPECT_EQ(Merged(5, 6, Number::Local), pair(5, 0));
  // Comparisons with NaN are false, so it does not count as lower and the local value stays.
  EXPECT_EQ(Merged(1.0f, NAN, Number::Lower), pair(1.0f, 0));
  // A bool is not taken for an int, so even Remote leaves the local number alone.
  EXPECT_EQ(Merged(5, true, Number::Remote), pair(5, 0));

  using Flag = BoolMergeMethod;
  // Or stores and announces true even though the setting held it already, while two false values
  // cause no store.
  EXPECT_EQ(Merged(true, false, Flag::Or), pair(true, 1));
  EXPECT_EQ(Merged(false, false, Flag::Or), pair(false, 0));
  EXPECT_EQ(Merged(true, false, Flag::And), pair(false, 1));
  EXPECT_EQ(Merged(false, true, Flag::And), pair(false, 0));
  // The flags are joined position by position and the local length of three is kept, so the fourth
  // loaded flag is dropped.
  EXPECT_EQ(Merged(BoolMask({true, false, false}), BoolMask({false, true, false, true}), Flag::Or),
            pair(BoolMask({true, true, false}), 1));

  using namespace std::string_literals;
  // Length is not counted in bytes: these three letters take six in UTF-8 but are no longer than
  // abc.
  EXPECT_EQ(Merged("abc"s, "äöü"s, StringMergeMethod::Longer), pair("abc"s, 0));
  EXPECT_EQ(Merged("abc"s, "🚂"s, StringMergeMethod::Shorter), pair("🚂"s, 1));
  // The emoji counts as two, its number of UTF-16 units, so it is shorter than abc but not shorter
  // than ab.
  EXPECT_EQ(Merged("ab"s, "🚂"s, StringMergeMethod::Shorter), pair("ab"s, 0));

  const auto counts = [](int walls, int doors) {
    MechanicsCount record;
    record.SetCount("Wall", walls);
    record.SetCount("Door", doors);
    return record;
  };
  // Records merge name by name: walls take 5 over 2 and doors keep 4 over 1. The result is
  // expected without a notification.
  EXPECT_EQ(Merged(counts(2, 4), counts(5, 1), Number::Higher), pair(counts(5, 4), 0));
  // A name that the local record lacks counts as 0, which is the lower value for both.
  EXPECT_EQ(Merged(MechanicsCount(), counts(5, 1), Number::Lower), pair(counts(0, 0), 0));
}

}  // namespace
}  // namespace tavrin
