/*
 * Drives the game from launch to the splash screen's tap against a content server on the local
 * machine. Most tests publish a version text and the levels, choose a fault for the server,
 * launch, and then judge the result by texts, buttons, loaded scenes and files in the data folder.
 * The launch options carry the content address and data folder from one launch to the next, so
 * content and faults have to be set before the launch they are meant for, and a second launch in a
 * test finds what the first one cached. The last test checks version and size parsing without
 * starting a game.
 */
#include "app/common/saved_settings.h"
#include "app/loading/content_downloader.h"
#include "core/scenes/game_scenes_manager.h"
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "engine/input/input.h"
#include "engine/render/atlas_index.h"
#include "engine/render/atlas_preloads.h"
#include "engine/run/application.h"
#include "engine/time/time.h"
#include "platform/content/content_manifest.h"
#include "platform/store/data_folder_lock.h"
#include "state/content/content_library.h"
#include "state/progress/progress_settings.h"
#include "support/game_test.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class StartUpTest : public GameTest {
 protected:
  /// Serves the game's own levels, with any `extra` blocks, and this version text if there is one.
  void Publish(std::optional<std::string> versionText, const NamedBlocks& extra = {}) {
    // A missing version text still publishes a Version bundle, only without the version entry, so
    // that the game's handling of an absent entry can be tested apart from an absent bundle.
    NamedBlocks version;
    if (versionText)
      version[std::string(ContentLibrary::kVersionInfoAddress)].assign(versionText->begin(), versionText->end());
    NamedBlocks levels = UnpackBlocks(ReadWholeFile(AssetFolder() / "content" / "Levels.bundle").value());
    // Inserting keeps what is there, so an extra block adds to the levels and cannot replace one
    // of the same name.
    levels.insert(extra.begin(), extra.end());
    PublishContent(site.Path(), {{"Version", version}, {"Levels", levels}});
    options.launch.contentUrl = server.Url();
  }
  void AwaitTap() {
    Await("the tap", [this] { return CanClick("Canvas/Tap"); });
  }
  // The progress text shows that level bytes are on their way, past the version step, so a test
  // can act in the middle of the transfer.
  void AwaitBytes() {
    Await("the levels' bytes", [] {
      return std::ranges::any_of(Texts(), [](const std::string& text) { return text.starts_with("Downloading ("); });
    });
  }

  TemporaryFolder site;
  // Must stay below the folder: members are built in the order of declaration, and the server
  // takes the folder's path as it is built.
  LoopbackServer server{site.Path()};
};

TEST_F(StartUpTest, ReachesTheTapWithinFourSecondsAndIgnoresEarlierOnes) {
  Launch();
  // The listener shares ownership of the counter, so the count stays valid even if the signal
  // keeps the listener after the test body has ended.
  const auto closings = std::make_shared<int>();
  Signal::Get<SplashScreenClosedSignal>().AddListener([closings] { ++*closings; });
  Wait(0.8);
  Shot("logos");
  Wait(2.2);
  Shot("loading");
  // Comes 3 seconds in, before the splash asks for a tap. It must not be remembered, which the
  // zero count of closings below confirms a second after the button appears.
  Tap({270, 480});
  AwaitTap();
  EXPECT_LT(Time::Now(), 4);
  Wait(1);
  Shot("splash");
  EXPECT_EQ(*closings, 0);

  Click("Canvas/Tap");
  Wait(1.1);
  EXPECT_EQ(*closings, 1);
  // Names the scenes in order and in full, so a loading scene that stayed behind would fail here
  // too.
  EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Common", "MainMenu", "GameWorld", "Gameplay", "PoolScene"));
  for (const auto& file : AllSaveFiles()) EXPECT_TRUE(file->CheckDuplicates());
}

TEST_F(StartUpTest, AFailedDownloadCanBeRetriedOrLeft) {
  Publish(R"({"minSupportedVersion": "0.1"})");
  server.SetFault(LoopbackServer::Fault::CutOff);
  Launch();
  Click("Canvas/Retry");
  Wait(1);
  Shot("retry");
  // The server still cuts everything off, so the retry gets no further than the version step.
  EXPECT_THAT(Texts(), Contains("Verifying game version"));

  server.SetFault(LoopbackServer::Fault::None);
  // With only the levels' bundle moved away, the version step passes and the next one fails. The
  // changed text shows that a retry moves on to the step that is now in the way.
  std::filesystem::rename(site.Path() / "Levels.bundle", site.Path() / "away");
  Click("Canvas/Retry");
  Wait(1);
  EXPECT_THAT(Texts(), Contains("Checking for updates"));
  EXPECT_FALSE(Scenes::IsLoaded("Common"));

  // The same launch recovers once the file is back; no restart is needed between the failures and
  // the tap.
  std::filesystem::rename(site.Path() / "away", site.Path() / "Levels.bundle");
  Click("Canvas/Retry");
  AwaitTap();

  // Without a manifest the copy cached a moment ago would do.
  std::filesystem::remove_all(options.launch.dataFolder / "content");
  // Points the next launch at a folder the server does not have, so that it ends at the error
  // panel and the way out can be tried.
  options.launch.contentUrl += "/nowhere";
  Launch();
  Click("Canvas/Exit");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(StartUpTest, AFailedDownloadCanBePlayedWithTheLevelsTheGameHas) {
  Publish(R"({"minSupportedVersion": "0.1"})");
  server.SetFault(LoopbackServer::Fault::CutOff);
  Launch();
  Await("the error panel", [this] { return CanClick("Canvas/Play"); });
  Shot("choice");
  // Taken after the failure and compared after the tap, so one more bundle request during the rest
  // of the start would show.
  const int served = server.BundlesServed();
  Click("Canvas/Play");
  AwaitTap();
  EXPECT_EQ(server.BundlesServed(), served) << "offline once, offline for the rest of the start";
  EXPECT_TRUE(ContentLibrary::Load("Data/Levels/NormalModeList").has_value());
  // The transfer that was cut off must not leave a file under the cached bundle's name, where a
  // later launch could take it for a whole one.
  EXPECT_FALSE(std::filesystem::exists(options.launch.dataFolder / "content" / "Levels.bundle"));
}

// Runs two downloads: one that speeds up before the offline offer is due, and one that stays slow
// until the player takes the offer.
TEST_F(StartUpTest, ASlowDownloadCanBeLeftWhileItRunsForTheLevelsTheGameHas) {
  using LoadingScene::ContentDownloader;
  Publish(R"({"minSupportedVersion": "0.1"})");
  server.SetFault(LoopbackServer::Fault::Trickle, "Levels.bundle");
  Launch();
  AwaitBytes();
  Wait(ContentDownloader::kOfferOfflineAfter - 0.5);
  EXPECT_FALSE(CanClick("Canvas/PlayOffline")) << "not before the download has taken a while";
  // One that ends before then never offers it.
  server.SetFault(LoopbackServer::Fault::None);
  // Polls by hand instead of calling AwaitTap, because the offer has to be absent at each step on
  // the way and not just at the end. The 20 seconds keep a start that hangs from looping forever.
  for (double waited = 0; !CanClick("Canvas/Tap"); waited += 0.05) {
    ASSERT_LT(waited, 20) << "the tap";
    ASSERT_FALSE(CanClick("Canvas/PlayOffline"));
    Wait(0.05);
  }
  const std::filesystem::path cached = options.launch.dataFolder / "content" / "Levels.bundle";
  // Keeps the bytes of the finished download, to compare once the second one has been abandoned.
  const Bytes good = ReadWholeFile(cached).value();

  // The extra block makes the published bundle differ from the cached one, so the second launch
  // has something to download. Its name also tells the downloaded levels from the game's own
  // further down.
  Publish(R"({"minSupportedVersion": "0.1"})", {{"only downloaded", {1}}});
  server.SetFault(LoopbackServer::Fault::Trickle, "Levels.bundle");
  Launch();
  AwaitBytes();
  Wait(ContentDownloader::kOfferOfflineAfter - 0.5);
  EXPECT_FALSE(CanClick("Canvas/PlayOffline"));
  // Half a second is left until the offer is due, and the limit of 1 second allows as much again
  // for it to appear.
  Await("the offer", [this] { return CanClick("Canvas/PlayOffline"); }, 1);
  Wait(0.5);
  Shot("offer");
  EXPECT_THAT(Texts(), Contains(HasSubstr("Downloading (")));
  const int served = server.BundlesServed();
  Click("Canvas/PlayOffline");
  // Two frames at 60 a second: the switch to the game's own levels has to be immediate and may not
  // wait for the transfer to end.
  Wait(2.0 / 60);
  EXPECT_THAT(Texts(), Not(Contains(HasSubstr("Downloading ("))));
  EXPECT_TRUE(ContentLibrary::Load("Data/Levels/NormalModeList").has_value());
  EXPECT_FALSE(ContentLibrary::Load("only downloaded").has_value());
  AwaitTap();
  Click("Canvas/Tap");
  Await("the town", [] { return !Scenes::IsLoaded("Loading"); });
  Wait(1);
  Shot("offline");
  EXPECT_EQ(server.BundlesServed(), served) << "offline once, offline for the rest of the start";
  // Leaving the second download must not touch the copy that the first one cached.
  EXPECT_EQ(ReadWholeFile(cached), good);
}

TEST_F(StartUpTest, QuittingDuringADownloadDoesNotWaitForIt) {
  Publish(R"({"minSupportedVersion": "0.1"})");
  for (const auto fault : {LoopbackServer::Fault::Trickle, LoopbackServer::Fault::Stall}) {
    server.SetFault(fault, "Levels.bundle");
    Launch();
    AwaitBytes();
    // Real time, not the game's clock, since the question is how long the quit blocks the process.
    const auto start = std::chrono::steady_clock::now();
    Quit();
    // A transfer that went on to the end of its own patience would hold the quit up for a minute or more.
    EXPECT_LT(std::chrono::steady_clock::now() - start, DownloadPatience{}.stall);
    // Also what the second round relies on: with no cached bundle, its launch has to download the
    // levels again.
    EXPECT_FALSE(std::filesystem::exists(options.launch.dataFolder / "content" / "Levels.bundle"));
  }
}

TEST_F(StartUpTest, AnOutdatedGameStopsAtTheUpdatePanel) {
  // The first minimum is the game's own version with one more part, which ranks just above it, as
  // 1.2.0 does above 1.2. The second has a first part too large for 64 bits and must still count
  // as newer.
  for (const std::string& minimum :
       {fmt::format("{}.0", Application::Version()), std::string("99999999999999999999.0")}) {
    Publish(fmt::format(R"({{"minSupportedVersion": "{}"}})", minimum));
    Launch();
    const auto opened = std::make_shared<std::string>();
    Application::UrlOpened().AddListener([opened](const std::string& url) { *opened = url; });
    // Stands in for the platform and reports success at once, so the test takes the path where the
    // store page did open.
    Application::SetLinkOpener([](std::string) {
      const TaskSource<bool> answer;
      answer.SetResult(true);
      return answer.GetTask();
    });
    Wait(4);
    Shot("update");
    Click("Canvas/Update");
    Wait(5);
    EXPECT_EQ(*opened, "market://details?id=com.brisvane.tavrin") << minimum;
    EXPECT_THAT(Scenes::LoadedNames(), ElementsAre("Loading"));
    // Once the link has opened there is nothing left to press, so an outdated game cannot be
    // played past the panel.
    EXPECT_TRUE(driver->Buttons().empty()) << minimum;
  }
}

TEST_F(StartUpTest, AnUpdateLinkThatNothingOpensLeavesTheWayOut) {
  Publish(R"({"minSupportedVersion": "99.0"})");
  Launch();
  Wait(4);
  // The way out is offered only after the link has failed. Update stays clickable beside it, so
  // the player can also try again.
  EXPECT_FALSE(CanClick("Canvas/Exit"));
  Click("Canvas/Update");
  Wait(1);
  Shot("update_cannot_open");
  EXPECT_THAT(Texts(), Contains(HasSubstr("could open the game's store page")));
  EXPECT_TRUE(CanClick("Canvas/Update"));
  Click("Canvas/Exit");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(StartUpTest, AVersionTextThatCannotBeReadIsLoggedAndPassed) {
  // In turn: no entry, broken JSON, JSON without the field, and a version of one part, which
  // ParseVersion rejects. All of them let the start go on.
  for (const auto& text :
       std::initializer_list<std::optional<std::string>>{std::nullopt, "{", "{}", R"({"minSupportedVersion": "9"})"}) {
    Publish(text);
    Launch();
    AwaitTap();
    // Exactly one error is expected in each round, so a failure that is logged twice is caught as
    // well.
    EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("Cannot load version info"))) << text.value_or("none");
  }
}

TEST_F(StartUpTest, TheTownsManagersAndTheServicesStartInTheirFixedOrder) {
  LaunchPastSplash();
  // Each manager of the common scene has an object of its own, made in the order of the `Init` calls.
  std::vector<std::string> started;
  for (const auto& object : Scenes::Find(ScenesNames::Common)->Root().Children()) started.push_back(object->Name());
  const std::vector<std::string> order{
      "GiftBoxManager",      "DataCollector",       "GameAreaGoalsManager",        "GlobalLeaderboardManager",
      "AnimationSequencer",  "CloudSdkInitializer", "AnalyticsServiceInitializer", "AdsManager",
      "PurchasingManager",   "AttributionManager",  "LocalNotificationManager",    "SocialSdkManager",
      "RemoteConfigManager", "RuntimeDebugManager"};
  // Looks for the names as a subsequence: other objects may stand between them, but each search
  // begins at the previous match. If AdsManager came before DataCollector, the search for it would
  // run to the end and fail.
  auto next = started.begin();
  for (const std::string& name : order) {
    next = std::find(next, started.end(), name);
    ASSERT_NE(next, started.end()) << name << " is missing or out of order in " << testing::PrintToString(started);
  }
}

TEST_F(StartUpTest, OnlyANewPlayersSplashBringsInTheBoard) {
  // A new player goes from the splash to the first lesson; anyone else sees the town, where the board's pictures
  // would only take room until the level's cover brings them in.
  Launch();
  AwaitTap();
  EXPECT_TRUE(IsPreloading("board"));
  // Preloaded for both kinds of player, which shows that the second launch leaves out the board
  // and not preloading as a whole.
  EXPECT_TRUE(IsPreloading("pelko"));
  Progress().packIndex.SetValue(3);
  Wait(2);

  Launch();
  AwaitTap();
  EXPECT_FALSE(IsPreloading("board"));
  EXPECT_TRUE(IsPreloading("pelko"));
}

TEST_F(StartUpTest, ATownThatCanStartALevelBringsInTheTrainOfTheLevelsCoverAhead) {
  // The cover slides in as the level's play is pressed, and its train would come in while it does.
  LaunchPastSplash();
  // Preloading is asked about by atlas page, so the picture is first looked up to find the page it
  // lies on.
  EXPECT_TRUE(IsPreloadingPage(AtlasIndex::Get().Find("story/train")->texture.index));
}

TEST_F(StartUpTest, ASecondGameOnTheSameDataFolderDoesNotStart) {
  // Holds the folder for the whole test, as a running game would; the launch has to fail with a
  // message that says why.
  const DataFolderLock first(data.Path());
  EXPECT_THAT([this] { Launch(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(StartUpTest, TheLanguageKeyWorksOnlyOnAMachineMarkedForDebugging) {
  for (const auto& [mark, language] :
       {std::pair("another.game", GameLanguage::Unknown), {"com.brisvane.tavrin", GameLanguage::English}}) {
    setenv("TAVRIN_DEBUG_APP_ID", mark, 1);
    LaunchPastSplash();
    Set("language", 19);
    // Unknown doubles as the sign that no signal came, which is the expected outcome for another
    // game's mark.
    const auto asked = std::make_shared<GameLanguage>(GameLanguage::Unknown);
    Signal::Get<ChangeGameLanguage>().AddListener([asked](GameLanguage next) { *asked = next; });
    Input::Queue(Key::F2);
    Wait(0.1);
    EXPECT_EQ(*asked, language);
  }
  // The environment belongs to the process, so a mark left behind would reach tests that run later
  // in it.
  unsetenv("TAVRIN_DEBUG_APP_ID");
}

TEST(LoadingScene, VersionsAndSizesAreReadStrictly) {
  using LoadingScene::VersionVerifier::ParseVersion;
  // Parts compare as numbers, so 10 is above 9, although it would sort lower as text. A missing
  // part ranks below a zero, and leading zeros do not count.
  EXPECT_LT(ParseVersion("1.9.5"), ParseVersion("1.10"));
  EXPECT_LT(ParseVersion("1.2"), ParseVersion("1.2.0"));
  EXPECT_EQ(ParseVersion("01.002"), ParseVersion("1.2"));
  EXPECT_LT(ParseVersion("1.2.3"), ParseVersion("1.99999999999"));
  EXPECT_LT(ParseVersion("9999999999999999999.9"), ParseVersion("99999999999999999999.0"));
  // Covers too few parts, empty ones, signs, spaces, letters and a fifth part.
  for (const char* text : {"", "1", "1.", ".1", "1..2", "1.-2", "-1.2", "1.+2", "1. 2", "1.2b", "1.2.3.4.5"}) {
    EXPECT_THROW(ParseVersion(text), DataError) << text;
  }
  // One byte short of a megabyte is 0.999999 MB and is cut to 0.99, not rounded up to 1. A whole
  // number prints without decimals.
  EXPECT_EQ(fmt::format("{}", LoadingScene::ContentDownloader::GetMBSize((1 << 20) - 1)), "0.99");
  EXPECT_EQ(fmt::format("{}", LoadingScene::ContentDownloader::GetMBSize(10 << 20)), "10");
}

}  // namespace
}  // namespace tavrin
