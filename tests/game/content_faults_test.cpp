/*
 * Starts the game against content that is missing, damaged, unreachable or unplayable, and checks
 * that it still plays or says what is wrong. Publish writes bundles to a folder that the loopback
 * server serves and points the launch options at it, so it must run before the launch that should
 * see them. The data folder carries over from one launch to the next within a test, which is how a
 * cached copy from one start is met by another.
 */
#include "engine/canvas/canvas_system.h"
#include "gameplay/flow/level_timer.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "platform/content/content_manifest.h"
#include "state/content/content_library.h"
#include "state/levels/level_databases.h"
#include "state/progress/level_pack_manager.h"
#include "support/board_game_test.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// A pack of four levels, with no lesson.
constexpr int kPack = 5;

/// The game's own content served from a loopback server, after a change to its levels.
class ContentFaultsTest : public BoardGameTest {
 protected:
  // Unpacks the built-in bundles, lets the caller alter the level blocks, and publishes the result
  // beside an unaltered Version. With no change given, the empty function must not be called,
  // hence the test.
  void Publish(const std::function<void(NamedBlocks&)>& change = {}) {
    const auto builtIn = [](const char* group) {
      return UnpackBlocks(ReadWholeFile(AssetFolder() / "content" / fmt::format("{}.bundle", group)).value());
    };
    NamedBlocks levels = builtIn("Levels");
    if (change) change(levels);
    PublishContent(site.Path(), {{"Version", builtIn("Version")}, {"Levels", levels}});
    options.launch.contentUrl = server.Url();
  }

  void AwaitPanelSaying(std::string_view words) {
    Await("the error panel", [this] { return CanClick("Canvas/Retry"); });
    EXPECT_THAT(Texts(), Contains(HasSubstr(words)));
  }

  std::filesystem::path Cached(const char* name) const { return options.launch.dataFolder / "content" / name; }

  // Declared before the server, whose initialiser asks for this folder's path. Members are
  // destroyed in reverse order, so the folder also outlasts the server.
  TemporaryFolder site;
  LoopbackServer server{site.Path()};
};

TEST_F(ContentFaultsTest, AFirstStartThatCannotCacheTheContentPlaysFromMemory) {
  // As on a full or read-only disk: the folder of the cache can never be made.
  WriteWholeFile(options.launch.dataFolder / "content", AsBytes("in the way"));
  // The data folder stays obstructed in both rounds: first without a published site, then with
  // one.
  for (const bool served : {false, true}) {
    if (served) Publish();
    LaunchPastSplash();
    EXPECT_TRUE(Scenes::IsLoaded("GameWorld")) << served;
  }
}

TEST_F(ContentFaultsTest, OfflineTheCachedCopyIsUsedWhileItsSumsMatch) {
  Publish();
  LaunchPastSplash();
  Quit();
  // This socket is bound but never listens, so connections to it are refused. Keeping it open
  // reserves the port, so no other program can answer there. Port 0 lets the system choose, and
  // getsockname reads the choice back.
  const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), size), 0);
  getsockname(silent, reinterpret_cast<sockaddr*>(&address), &size);
  options.launch.contentUrl = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
  LaunchPastSplash();
  Quit();

  // The bundle is still cached, but without its sums it cannot be checked, so the offline start
  // must stop at the panel.
  std::filesystem::remove(Cached("Levels.sums"));
  Launch();
  AwaitPanelSaying("Check your connection");
  Quit();
  close(silent);

  // With the cached bundle gone too, the game depends on the download, which the server now
  // spoils. Retry then has to recover within the same run.
  std::filesystem::remove(Cached("Levels.bundle"));
  Publish();
  server.SetFault(LoopbackServer::Fault::Damage);
  Launch();
  AwaitPanelSaying("arrived damaged");
  server.SetFault(LoopbackServer::Fault::None);
  Click("Canvas/Retry");
  Await("the tap", [this] { return CanClick("Canvas/Tap"); });
}

TEST_F(ContentFaultsTest, LevelsThatCannotBePlayedAreReplacedByTheGamesOwn) {
  // Spoils three of the pack's four levels in different ways: a block far off at (200, -7), a
  // block with no ribbon, and 40 bytes that are no saved level. Index 3 is left as it was. Two
  // entries outside the pack are removed as well.
  Publish([](NamedBlocks& levels) {
    const auto store = [&](int index, const Level& level) {
      // For index 0 the key ends in packs/005/0. Looking it up with at() throws if there is no
      // such block, so a changed layout cannot silently leave the level unspoilt.
      levels.at(fmt::format("Data/Levels/campaign/packs/{:03}/{}", kPack, index)) =
          BinaryByteSerializer<LevelSave>().Serializer(LevelSave::CreateInstance(level, 1)).value();
    };
    store(0, {.ribbons = {{{{200, -7}}, static_cast<RibbonColor>(9)}}, .blocks = {{{200, -7}}}});
    store(1, {.blocks = {{{0, 0}}}});
    levels.at(fmt::format("Data/Levels/campaign/packs/{:03}/2", kPack)) = Bytes(40, 0xa5);
    levels.erase(LevelAddresses::kNormalModeList);
    levels.erase(LevelAddresses::kInfinite);
  });
  LaunchPastSplash();
  EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr(LevelAddresses::kNormalModeList)));
  Set("packIndex", kPack);
  // Kept to show at the end that replacing levels costs the player no heart.
  const auto hearts = Get("hearts");

  LevelPackManager::StartLatestLevelPack();
  for (int level = 0; !LevelPackManager::IsCurrentPackCompleted(); ++level) {
    // Stops a pack that never completes from looping for ever; four levels stay well below ten.
    ASSERT_LT(level, 10);
    Await("the clock", [] { return InGameReferenceManager::LevelTimer().Active(); });
    Wait(1);
    Solve();
    if (!LevelPackManager::IsCurrentPackCompleted()) Click("PuzzleComplete/Continue");
  }
  EXPECT_THAT(Console::TakeErrors(), Contains(HasSubstr("cannot be played")));
  Wait(3);
  EXPECT_EQ(Get("packIndex"), kPack + 1);
  EXPECT_EQ(Get("hearts"), hearts);
}

}  // namespace
}  // namespace tavrin
