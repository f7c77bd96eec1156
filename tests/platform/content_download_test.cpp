#include "platform/content/content_download.h"

#include <gtest/gtest.h>

#include "platform/content/content_manifest.h"
#include "platform/content/fetch.h"
#include "platform/files/folders.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using Fault = LoopbackServer::Fault;

class ContentDownloadTest : public testing::Test {
 protected:
  ContentDownloadTest() { Publish(1); }

  void Publish(std::uint8_t edition) { PublishContent(site, {{"Levels", {{"level", Bytes(300'000, edition)}}}}); }

  /// The edition that a download from `url` gives, or 0 if it fails.
  int Download(const std::string& url) {
    ContentDownload download(url, cache, "Levels");
    download.WaitUntilDone();
    total = download.TotalBytes();
    return download.Status() == DownloadStatus::Succeeded ? download.TakeAssets().at("level").back() : 0;
  }

  TemporaryFolder folder;
  std::filesystem::path site = folder.Path() / "a site #1";
  std::filesystem::path cache = folder.Path() / "data" / "cache";
  LoopbackServer server{site};
  std::int64_t total = 0;
};

TEST_F(ContentDownloadTest, FetchesOnlyWhatIsMissingStaleOrDamaged) {
  EXPECT_EQ(Download(server.Url()), 1);
  EXPECT_GT(total, 300'000);
  EXPECT_EQ(Download(server.Url() + "/"), 1);
  EXPECT_EQ(total, 0);
  EXPECT_EQ(server.BundlesServed(), 1);

  Publish(2);
  EXPECT_EQ(Download(server.Url()), 2);
  WriteWholeFile(cache / "Levels.bundle", AsBytes("damaged"));
  EXPECT_EQ(Download(FileUrl(site)), 2);
  EXPECT_GT(total, 0);
}

TEST_F(ContentDownloadTest, AFailedTransferLeavesTheGoodCopy) {
  ASSERT_EQ(Download(server.Url()), 1);
  const auto good = ReadWholeFile(cache / "Levels.bundle");
  Publish(2);
  for (const Fault fault : {Fault::CutOff, Fault::Damage}) {
    server.SetFault(fault);
    EXPECT_EQ(Download(server.Url()), 0);
    EXPECT_EQ(ReadWholeFile(cache / "Levels.bundle"), good);
  }
  EXPECT_EQ(Download(server.Url() + "/nowhere"), 0);
  server.SetFault(Fault::None);
  EXPECT_EQ(Download(server.Url()), 2);
}

TEST_F(ContentDownloadTest, CountsBytesAsTheyComeAndCanBeAbandoned) {
  server.SetFault(Fault::Stall);
  {
    const ContentDownload download(server.Url(), cache, "Levels");
    const auto half = std::ssize(ReadWholeFile(site / "Levels.bundle").value()) / 2;
    while (download.DownloadedBytes() < half && !download.IsDone()) std::this_thread::yield();
    EXPECT_EQ(download.DownloadedBytes(), download.TotalBytes() / 2);
    EXPECT_EQ(download.Status(), DownloadStatus::None);
  }
  EXPECT_FALSE(std::filesystem::exists(cache / "Levels.bundle"));
}

TEST_F(ContentDownloadTest, AManifestThatLiesOrPointsElsewhereIsRefused) {
  const auto manifest = nlohmann::json::parse(ReadWholeFile(site / "manifest.json").value());
  std::filesystem::copy(site / "Levels.bundle", folder.Path());
  const std::pair<const char*, nlohmann::json> lies[] = {
      {"file", "../Levels.bundle"}, {"file", "./Levels.bundle"}, {"size", -1}, {"size", 100}, {"sha256", nullptr}};
  for (const auto& [field, value] : lies) {
    auto changed = manifest;
    changed["groups"]["Levels"][field] = value;
    WriteWholeFile(site / "manifest.json", AsBytes(changed.dump()));
    EXPECT_EQ(Download(FileUrl(site)), 0) << field << " = " << value;
  }
  EXPECT_FALSE(std::filesystem::exists(cache.parent_path()));
}

}  // namespace
}  // namespace tavrin
