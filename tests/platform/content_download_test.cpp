/*
 * Runs real downloads of one content group, from a loopback server or a file URL into a cache
 * folder, and checks what comes out, what stays in the cache and which cause is reported. The
 * fixture publishes a site whose block is filled with its edition number, so one byte tells which
 * edition a download gave. `Download` runs a download to its end and copies its counters, fault
 * and warnings into the fixture, where the next call overwrites them. Many tests build on the
 * cache that their earlier calls left, so the order of the calls matters.
 */
#include "platform/content/content_download.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/content/content_manifest.h"
#include "platform/content/fetch.h"
#include "platform/files/folders.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using Fault = LoopbackServer::Fault;
using testing::ElementsAre;

class ContentDownloadTest : public testing::Test {
 protected:
  ContentDownloadTest() { Publish(1); }

  // All 300,000 bytes of the block equal `edition`, and 0 is kept free to mean a failed download.
  // Publishing again makes an earlier cached copy stale.
  void Publish(std::uint8_t edition) { PublishContent(site, {{"Levels", {{"level", Bytes(300'000, edition)}}}}); }

  /// The edition that a download from `url` gives, or 0 if it fails.
  int Download(const std::string& url, DownloadPatience patience = {}) {
    // The results are copied out because `download` ends with this call; they are read only once
    // it is done, when they no longer change.
    ContentDownload download(url, cache, "Levels", patience);
    download.WaitUntilDone();
    total = download.TotalBytes();
    downloaded = download.DownloadedBytes();
    fault = download.Fault();
    error = download.Error();
    warnings = download.Warnings();
    return download.Status() == DownloadStatus::Succeeded ? download.TakeAssets().Find("level")->back() : 0;
  }

  /// An address on the loopback where nothing answers: its port is taken, and never listened on.
  std::string Unreachable() {
    // The socket can be bound only once, so later calls return the address found by the first.
    if (!unreachable.empty()) return unreachable;
    // The port is left at zero, which lets the system pick a free one; `getsockname` then tells
    // which.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(silent, generic, size) != 0 || getsockname(silent, generic, &size) != 0) throw std::runtime_error("bind");
    unreachable = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    return unreachable;
  }

  TemporaryFolder folder;
  // The space and the `#` have to be escaped in a file URL, so tests that use `FileUrl(site)` try
  // that too.
  std::filesystem::path site = folder.Path() / "a site #1";
  std::filesystem::path cache = folder.Path() / "data" / "cache";
  LoopbackServer server{site};
  std::int64_t total = 0;
  std::int64_t downloaded = 0;
  DownloadFault fault = DownloadFault::None;
  std::string error;
  std::vector<std::string> warnings;
  // Held open for the whole test, so that no other program can take the port and answer on it.
  const int silent = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  std::string unreachable;

  ~ContentDownloadTest() override { close(silent); }
};

TEST_F(ContentDownloadTest, FetchesOnlyWhatIsMissingStaleOrDamaged) {
  EXPECT_EQ(Download(server.Url()), 1);
  EXPECT_GT(total, 300'000);
  EXPECT_EQ(Download(server.Url() + "/"), 1);
  // A total of 0 means that there was nothing to fetch: the cached bundle matched the manifest.
  // The trailing slash must not change the address either.
  EXPECT_EQ(total, 0);
  EXPECT_EQ(server.BundlesServed(), 1);

  Publish(2);
  EXPECT_EQ(Download(server.Url()), 2);
  WriteWholeFile(cache / "Levels.bundle", AsBytes("damaged"));
  EXPECT_EQ(Download(FileUrl(site)), 2);
  // Both the old and the repaired copy are edition 2, so only the total shows that the damaged
  // bundle was fetched again.
  EXPECT_GT(total, 0);
}

TEST_F(ContentDownloadTest, WhatCameReadsTheSameWhateverThenHappensToTheCache) {
  const Bytes large(300'000, 7);
  const Bytes small{1, 2, 3};
  PublishContent(site, {{"Levels", {{"large", large}, {"small", small}}}});
  const auto obtain = [&](const std::string& url) {
    ContentDownload download(url, cache, "Levels");
    download.WaitUntilDone();
    return download.TakeAssets();
  };
  // Initialised from left to right: the first is fetched, the second comes from the cache by the
  // manifest, and the third from the cache with no manifest. One bundle served confirms it.
  PackedBlocks kept[] = {obtain(server.Url()), obtain(server.Url()), obtain(Unreachable())};
  EXPECT_EQ(server.BundlesServed(), 1);

  WriteWholeFile(cache / "Levels.bundle", AsBytes("replaced"));
  std::filesystem::remove(cache / "Levels.bundle");
  for (const PackedBlocks& assets : kept) {
    EXPECT_EQ(assets.Find("large"), large);
    EXPECT_EQ(assets.Find("small"), small);
    EXPECT_EQ(assets.Find("none"), std::nullopt);
    EXPECT_THAT(assets.Names(), ElementsAre("large", "small"));
  }
}

TEST(PackedBlocksTest, AFileFindsEachBlockByNameAndTheLaterOfTwoWithOneName) {
  const TemporaryFolder folder;
  Bytes packed = PackBlocks({{"level 10", {1}}, {"level 2", {2, 2}}, {"level", {}}});
  // "level 10" is now in both packs, and the later {3, 3, 3} must win over {1}. "level" is empty,
  // yet must be found as an empty block, not as a missing one.
  Append(packed, PackBlocks({{"level 10", {3, 3, 3}}, {"a", {4}}}));
  WriteWholeFile(folder.Path() / "blocks", packed);

  const PackedBlocks blocks = PackedBlocks::Open(folder.Path() / "blocks");
  EXPECT_THAT(blocks.Names(), ElementsAre("a", "level", "level 10", "level 2"));
  for (const auto& [name, block] :
       {std::pair<std::string, Bytes>{"level 10", {3, 3, 3}}, {"level 2", {2, 2}}, {"level", {}}, {"a", {4}}}) {
    EXPECT_EQ(blocks.Find(name), block) << name;
  }
  // Near misses: "level 1" is the start of a stored name and "level 20" goes on past one, so a
  // search that compares only a common beginning would be caught.
  for (const char* missing : {"", "level 1", "level 20", "b"}) EXPECT_EQ(blocks.Find(missing), std::nullopt) << missing;
}

TEST_F(ContentDownloadTest, AFailedTransferLeavesTheGoodCopy) {
  ASSERT_EQ(Download(server.Url()), 1);
  const auto good = ReadWholeFile(cache / "Levels.bundle");
  Publish(2);
  for (const Fault fault : {Fault::CutOff, Fault::Damage}) {
    server.SetFault(fault);
    // 0 and not 1: the manifest can be read and asks for edition 2, so the old copy stays on the
    // disk but does not stand in for the new one.
    EXPECT_EQ(Download(server.Url()), 0);
    EXPECT_EQ(ReadWholeFile(cache / "Levels.bundle"), good);
  }
  // Abandoned while it trickles: it ends at the next byte, long before its patience would end it.
  server.SetFault(Fault::Trickle);
  {
    ContentDownload download(server.Url(), cache, "Levels");
    // False means still running, so the abandoning below meets a transfer that is truly under way.
    EXPECT_FALSE(download.WaitFor(std::chrono::milliseconds(200)));
    EXPECT_GT(download.DownloadedBytes(), 0);
    download.Abandon();
    EXPECT_TRUE(download.WaitFor(DownloadPatience{}.stall));
    EXPECT_EQ(download.Status(), DownloadStatus::Failed);
    EXPECT_THAT(download.Error(), testing::HasSubstr("Levels.bundle cannot be fetched"));
  }
  EXPECT_EQ(ReadWholeFile(cache / "Levels.bundle"), good);
  // Without a manifest, the good copy is all there is.
  EXPECT_EQ(Download(server.Url() + "/nowhere"), 1);
  server.SetFault(Fault::None);
  EXPECT_EQ(Download(server.Url()), 2);
}

TEST_F(ContentDownloadTest, EachFailureNamesItsCause) {
  // Nothing is cached yet, and that matters: a good copy would be used when the manifest cannot be
  // had, and no fault would be seen. A server that answers without a manifest counts as a
  // connection fault, a missing folder as a disk fault.
  const std::pair<std::string, DownloadFault> failures[] = {{Unreachable(), DownloadFault::Connection},
                                                            {server.Url() + "/nowhere", DownloadFault::Connection},
                                                            {FileUrl(folder.Path() / "gone"), DownloadFault::Disk}};
  for (const auto& [url, cause] : failures) {
    EXPECT_EQ(Download(url), 0) << url;
    EXPECT_EQ(fault, cause) << url;
  }
  server.SetFault(Fault::Damage);
  EXPECT_EQ(Download(server.Url()), 0);
  EXPECT_EQ(fault, DownloadFault::Damaged);
  // Cut-short JSON: a manifest that arrives but cannot be parsed counts as damaged, not as a
  // failed connection.
  WriteWholeFile(site / "manifest.json", AsBytes("{"));
  EXPECT_EQ(Download(server.Url()), 0);
  EXPECT_EQ(fault, DownloadFault::Damaged);
}

TEST_F(ContentDownloadTest, ASlowServerIsGivenUpByItsDeadlineOrItsStallRule) {
  using std::chrono::seconds;
  // The bundle is a little over 300,000 bytes. At 1 << 30 bytes a second that is under a
  // millisecond, so `least` gives the time; at 150,000 it is just over 2 s, which is more than
  // `least`. The last case has a `least` of 60 s, so that the silence of 1 s ends it first.
  const struct {
    Fault fault;
    DownloadPatience patience;
    const char* rule;
  } cases[] = {
      {Fault::Trickle, {.stall = seconds(2), .least = seconds(1), .slowestBytesPerSecond = 1 << 30}, "had not ended"},
      {Fault::Trickle, {.stall = seconds(2), .least = seconds(1), .slowestBytesPerSecond = 150'000}, "had not ended"},
      {Fault::Stall, {.stall = seconds(1), .least = seconds(60)}, "silent for 1 s"},
  };
  for (const auto& [kind, patience, rule] : cases) {
    server.SetFault(kind);
    EXPECT_EQ(Download(server.Url(), patience), 0) << rule;
    EXPECT_EQ(fault, DownloadFault::Connection) << rule;
    EXPECT_THAT(error, testing::HasSubstr(rule));
    EXPECT_THAT(error, testing::HasSubstr("Levels.bundle"));
    EXPECT_GE(downloaded, total / 2) << "every byte that came is counted";
  }
  server.SetFault(Fault::None);
  EXPECT_EQ(Download(server.Url(), {.stall = seconds(1), .least = seconds(1)}), 1) << "a swift one is in time";
}

TEST_F(ContentDownloadTest, ACacheThatCannotBeWrittenCostsOnlyAWarning) {
  // Whatever the disk does, full or read-only, the cache folder cannot be made when a file holds its name.
  std::filesystem::create_directories(cache.parent_path());
  // The file stands where the cache folder should be, so creating the folder fails even for a user
  // whom permissions would not stop.
  WriteWholeFile(cache, AsBytes("in the way"));
  EXPECT_EQ(Download(server.Url()), 1);
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr(cache.string() + " is a plain file")));
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("cannot be cached, and is used from memory")));
  EXPECT_EQ(Download(server.Url()), 1);
  // Nothing could be kept, so the second download had to fetch the bundle again.
  EXPECT_EQ(server.BundlesServed(), 2);
}

TEST_F(ContentDownloadTest, WithoutTheManifestACachedCopyIsUsedOnlyWhileItsSumsMatch) {
  const std::string offline = Unreachable();
  // With no copy to fall back on, an unreachable server is a plain failure.
  EXPECT_EQ(Download(offline), 0);
  ASSERT_EQ(Download(server.Url()), 1);
  EXPECT_EQ(Download(offline), 1);
  EXPECT_EQ(fault, DownloadFault::None);
  EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("the cached copy is used")));
  EXPECT_EQ(Download(FileUrl(folder.Path() / "gone")), 1);

  // Changed in place, size and all: the copy is summed again, and found out.
  Bytes changed = ReadWholeFile(cache / "Levels.bundle").value();
  // One bit of the last byte is flipped, so the size still fits and only the sums can tell.
  changed.back() ^= 1;
  WriteWholeFile(cache / "Levels.bundle", changed);
  EXPECT_EQ(Download(offline), 0);
  // The fault is that of the missing manifest, not of the spoiled copy, since the connection is
  // what kept the download from repairing it.
  EXPECT_EQ(fault, DownloadFault::Connection);

  // A copy cached before sums were kept is proven against the manifest, and gains its sums.
  ASSERT_EQ(Download(server.Url()), 1);
  std::filesystem::remove(cache / "Levels.sums");
  // Without its sums the copy cannot be proven offline, and is not used although its bytes are
  // good.
  EXPECT_EQ(Download(offline), 0);
  EXPECT_EQ(Download(server.Url()), 1);
  // One bundle for the first download and one for the changed copy. The copy without sums was only
  // checked against the manifest, not fetched again.
  EXPECT_EQ(server.BundlesServed(), 2);
  EXPECT_EQ(Download(offline), 1);
}

TEST_F(ContentDownloadTest, ACachedCopyFarTooLargeIsSetAsideUnread) {
  ASSERT_EQ(Download(server.Url()), 1);
  const auto bundle = cache / "Levels.bundle";
  // Only a stale copy, which the download replaces.
  std::filesystem::resize_file(bundle, std::filesystem::file_size(bundle) + 100);
  EXPECT_EQ(Download(server.Url()), 1);
  EXPECT_THAT(warnings, testing::IsEmpty());
  EXPECT_FALSE(std::filesystem::exists(cache / "Levels.bundle.unreadable-1"));
  int number = 0;
  // Each pass starts from the good bundle that the download before it put back, and the copies set
  // aside are numbered on, 1 and then 2, without replacing each other.
  for (const std::uintmax_t size : {std::uintmax_t{8} << 30, std::uintmax_t{4} << 30}) {
    // Sparse: it takes no room, and would take seconds and gigabytes to read.
    std::filesystem::resize_file(bundle, size);
    EXPECT_EQ(Download(server.Url()), 1);
    EXPECT_THAT(warnings, ElementsAre(testing::HasSubstr("set aside unread")));
    EXPECT_EQ(std::filesystem::file_size(cache / fmt::format("Levels.bundle.unreadable-{}", ++number)), size);
  }
  std::filesystem::resize_file(bundle, std::uintmax_t{8} << 30);
  // Offline the huge copy is set aside as well, as number 3, and nothing is left to use.
  EXPECT_EQ(Download(Unreachable()), 0);
  EXPECT_EQ(std::filesystem::file_size(cache / "Levels.bundle.unreadable-3"), std::uintmax_t{8} << 30);
}

TEST_F(ContentDownloadTest, CountsBytesAsTheyComeAndCanBeAbandoned) {
  server.SetFault(Fault::Stall);
  {
    // The server falls silent halfway and the default patience applies, so the download is still
    // running when this scope ends and its destructor has to stop it.
    const ContentDownload download(server.Url(), cache, "Levels");
    // The loop below also stops when the download is done, so that an early failure shows in the
    // checks instead of hanging the test.
    const auto half = std::ssize(ReadWholeFile(site / "Levels.bundle").value()) / 2;
    while (download.DownloadedBytes() < half && !download.IsDone()) std::this_thread::yield();
    EXPECT_EQ(download.DownloadedBytes(), download.TotalBytes() / 2);
    EXPECT_EQ(download.Status(), DownloadStatus::None);
  }
  EXPECT_FALSE(std::filesystem::exists(cache / "Levels.bundle"));
}

TEST_F(ContentDownloadTest, AManifestThatLiesOrPointsElsewhereIsRefused) {
  const auto manifest = nlohmann::json::parse(ReadWholeFile(site / "manifest.json").value());
  // Puts a real bundle where "../Levels.bundle" points, so that the refusal is due to the path and
  // not to a missing file.
  std::filesystem::copy(site / "Levels.bundle", folder.Path());
  const std::pair<const char*, nlohmann::json> lies[] = {
      {"file", "../Levels.bundle"}, {"file", "./Levels.bundle"}, {"size", -1}, {"size", 100}, {"sha256", nullptr}};
  for (const auto& [field, value] : lies) {
    // A fresh copy of the true manifest each time, so that a single field lies. "./Levels.bundle"
    // names the right file and is still refused, as only a bare name will do.
    auto changed = manifest;
    changed["groups"]["Levels"][field] = value;
    WriteWholeFile(site / "manifest.json", AsBytes(changed.dump()));
    EXPECT_EQ(Download(FileUrl(site)), 0) << field << " = " << value;
  }
  // Not even the parent of the cache was made: the manifest is refused before anything is written.
  EXPECT_FALSE(std::filesystem::exists(cache.parent_path()));
}

}  // namespace
}  // namespace tavrin
