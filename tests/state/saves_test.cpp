#include "core/signals/application_signals.h"
#include "engine/time/time.h"
#include "platform/store/file_store.h"
#include "state/application/application_lifetime_manager.h"
#include "state/saves/save_file.h"
#include "state/saves/save_manager.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Purse {
  IntGameSetting coins{10};
  LongGameSetting stamp;
  BoolGameSetting music{true};
};

class SavesTest : public RunTest {
 protected:
  /// Starts the game anew, with the coins and the stamp in one file and the switch in another.
  void Start(NumbericMergeMethod coinsMethod = NumbericMergeMethod::Remote, bool virtualTime = true) {
    Restart();
    if (!virtualTime) run.emplace(RunOptions{.dataFolder = data.Path()});
    saved.clear();
    loaded.clear();
    std::vector<std::unique_ptr<SaveFile>> files;
    files.push_back(std::make_unique<SaveFile>("Wallet"));
    files.back()->Add("coins", Live().coins, coinsMethod);
    files.back()->Add("stamp", Live().stamp);
    files.push_back(std::make_unique<SaveFile>("Switches"));
    files.back()->Add("music", Live().music);

    Scenes::Create(ScenesNames::Common);
    Object::Create("Lifetime").Add<ApplicationLifetimeManager>().Init();
    auto& manager = Object::Create("Saves").Add<Manager::SaveManager>(std::move(files));
    const auto noteIn = [](std::vector<std::string>& list) {
      return [&list](bool success, const SaveFile* file) { list.push_back(file->ID() + (success ? "" : " failed")); };
    };
    manager.System().OnFileSaved.AddListener(noteIn(saved));
    manager.System().OnFileLoaded.AddListener(noteIn(loaded));
    manager.Init();
  }
  ~SavesTest() override {
    if (run) run->Quit();
  }

  static Purse& Live() { return PerRun<Purse>(); }

  std::filesystem::path wallet = data.Path() / "saves" / "Wallet";
  std::vector<std::string> saved;
  std::vector<std::string> loaded;
};

TEST_F(SavesTest, EachFileIsWrittenOneRealSecondAfterItsFirstChange) {
  Start();
  EXPECT_THAT(loaded, ElementsAre("Wallet failed", "Switches failed"));
  Time::SetScale(0);
  for (int coins = 1; coins <= 10; ++coins) {
    Live().coins.SetValue(coins * 100);
    Frames(3);
  }
  Live().music.SetValue(false);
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
  Signal::Get<ApplicationClosedSignal>().AddListener([] { Live().coins.SetValue(Live().coins.GetValue() + 1); });
  run->SetFocus(false);
  EXPECT_THAT(saved, ElementsAre("Wallet"));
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
  Live().coins.SetValue(2);
  Frames(61);
  Live().coins.SetValue(3);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 3);
}

TEST_F(SavesTest, AnUnreadableFileIsReportedAndSetAside) {
  const auto garble = [&] { WriteWholeFile(wallet, AsBytes("not a store")); };
  const auto emptyTheStore = [&] {
    FileStore(wallet.parent_path(), "Wallet").Save(LoadTuning("saves")["password"].As<std::string>());
  };
  int number = 0;
  for (const std::function<void()>& spoil : {std::function<void()>(garble), {emptyTheStore}}) {
    run->Quit();
    spoil();
    const auto spoilt = ReadWholeFile(wallet);
    Start();
    EXPECT_THAT(loaded, Contains("Wallet failed"));
    EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr("Cannot read the save file")));
    Live().coins.SetValue(5);
    Seconds(2);
    EXPECT_THAT(saved, ElementsAre("Wallet"));
    EXPECT_EQ(ReadWholeFile(fmt::format("{}.unreadable-{}", wallet.string(), ++number)), spoilt);
  }
}

TEST_F(SavesTest, AFileWhoseMergeFailsIsLeftAsItIs) {
  Start();
  Live().coins.SetValue(77);
  Start(static_cast<NumbericMergeMethod>(9));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("Merge not implemented for 9")));
  EXPECT_THAT(loaded, ElementsAre("Switches failed"));
  Live().coins.SetValue(1);
  Seconds(2);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 77);
}

TEST_F(SavesTest, AFailedWriteIsReportedAndTriedAgainAtTheQuit) {
  Start();
  // A folder in the file's place, with something in it, cannot be replaced.
  const std::filesystem::path obstacle = wallet;
  std::filesystem::remove(obstacle);
  std::filesystem::create_directories(obstacle / "in the way");
  Live().coins.SetValue(42);
  Seconds(3);
  EXPECT_THAT(saved, ElementsAre("Wallet failed"));
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("cannot replace")));
  std::filesystem::remove_all(obstacle);
  Start();
  EXPECT_EQ(Live().coins.GetValue(), 42);
}

/// What a setting holds after the merge, and how often it said so.
template <class T, class Remote, class Method>
std::pair<T, int> Merged(T local, Remote remote, Method method) {
  BaseGameSetting<T> setting(local);
  int notifications = 0;
  SettingSavedValue<T, Method> value("id", setting, method);
  value.Init([&] { ++notifications; });
  value.Merge(StoredValue::Of(remote));
  return {setting.GetValue(), notifications};
}

TEST(MergeRules, EachMethodKeepsItsSideAndNotifiesOnlyWhenItStores) {
  using std::pair;
  using Number = NumbericMergeMethod;
  EXPECT_EQ(Merged(0, 250, Number::Higher), pair(250, 1));
  EXPECT_EQ(Merged(10, 3, Number::Higher), pair(10, 0));
  EXPECT_EQ(Merged(5, 5, Number::Lower), pair(5, 0));
  EXPECT_EQ(Merged(5, 5, Number::Remote), pair(5, 1));
  EXPECT_EQ(Merged(5, 6, Number::Local), pair(5, 0));
  EXPECT_EQ(Merged(1.0f, NAN, Number::Lower), pair(1.0f, 0));
  EXPECT_EQ(Merged(5, true, Number::Remote), pair(5, 0));

  using Flag = BoolMergeMethod;
  EXPECT_EQ(Merged(true, false, Flag::Or), pair(true, 1));
  EXPECT_EQ(Merged(false, false, Flag::Or), pair(false, 0));
  EXPECT_EQ(Merged(true, false, Flag::And), pair(false, 1));
  EXPECT_EQ(Merged(false, true, Flag::And), pair(false, 0));
  EXPECT_EQ(Merged(BoolMask({true, false, false}), BoolMask({false, true, false, true}), Flag::Or),
            pair(BoolMask({true, true, false}), 1));

  using namespace std::string_literals;
  EXPECT_EQ(Merged("abc"s, "äöü"s, StringMergeMethod::Longer), pair("abc"s, 0));
  EXPECT_EQ(Merged("abc"s, "🚂"s, StringMergeMethod::Shorter), pair("🚂"s, 1));
  EXPECT_EQ(Merged("ab"s, "🚂"s, StringMergeMethod::Shorter), pair("ab"s, 0));

  const auto counts = [](int walls, int doors) {
    MechanicsCount record;
    record.SetCount("Wall", walls);
    record.SetCount("Door", doors);
    return record;
  };
  EXPECT_EQ(Merged(counts(2, 4), counts(5, 1), Number::Higher), pair(counts(5, 4), 0));
  EXPECT_EQ(Merged(MechanicsCount(), counts(5, 1), Number::Lower), pair(counts(0, 0), 0));
}

}  // namespace
}  // namespace tavrin
