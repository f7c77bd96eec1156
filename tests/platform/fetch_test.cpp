/*
 * Fetches the same bytes through a file URL and from a loopback server, and checks that both ways
 * give the same contents and fail in the same manner. `Fetch` takes the largest size allowed and a
 * callback that gets the bytes so far and may stop the transfer.
 */
#include "platform/content/fetch.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/folders.h"
#include "support/loopback_server.h"

namespace tavrin {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr auto kAlways = [](std::int64_t) { return true; };

class FetchTest : public testing::Test {
 protected:
  FetchTest() {
    std::filesystem::create_directories(site);
    WriteWholeFile(site / name, contents);
    WriteWholeFile(site / "plain", contents);
  }

  TemporaryFolder folder;
  // Characters that mean something in a URL, or lie outside ASCII, so that a missing escape leads
  // to a wrong path.
  std::filesystem::path site = folder.Path() / "50% off #1?";
  std::string name = "a file, été & more";
  Bytes contents = Bytes(200'000, 7);
  LoopbackServer server{site};
};

TEST_F(FetchTest, AFileReadsAsTheSameFileServedDoes) {
  std::vector<std::int64_t> counts;
  // The comma records the count and then returns true, which lets the fetch go on.
  const auto count = [&](std::int64_t bytes) { return counts.push_back(bytes), true; };
  EXPECT_EQ(Fetch(FileUrl(site / name), std::ssize(contents), count), contents);
  ASSERT_FALSE(counts.empty());
  EXPECT_EQ(counts.back(), std::ssize(contents));
  EXPECT_THAT(FileUrl(site / name),
              testing::EndsWith("/50%25%20off%20%231%3F/a%20file%2C%20%C3%A9t%C3%A9%20%26%20more"));
  EXPECT_EQ(Fetch(server.Url() + "/plain", std::ssize(contents), kAlways), contents);
  EXPECT_THROW(Fetch(FileUrl(site), 100, kAlways), std::runtime_error) << "a folder is not a file";
}

TEST_F(FetchTest, EachWayFailsAlike) {
  const std::string urls[] = {FileUrl(site / name), server.Url() + "/plain"};
  for (const std::string& url : urls) {
    // A limit of 199,999 for 200,000 bytes: one byte too many is enough to be refused.
    EXPECT_THAT([&] { Fetch(url, std::ssize(contents) - 1, kAlways); },
                ThrowsMessage<std::runtime_error>(HasSubstr("larger")))
        << url;
    EXPECT_THROW(Fetch(url, std::ssize(contents), [](std::int64_t) { return false; }), std::runtime_error) << url;
    EXPECT_THROW(Fetch(url + "-gone", std::ssize(contents), kAlways), std::runtime_error) << url;
  }
  EXPECT_THROW(Fetch("ftp://127.0.0.1/a", 100, kAlways), std::runtime_error);
  // A file URL that names a host is refused rather than read as a local path.
  EXPECT_THROW(Fetch("file://elsewhere/a", 100, kAlways), std::runtime_error);
}

}  // namespace
}  // namespace tavrin
