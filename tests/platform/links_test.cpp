/*
 * Checks which addresses reach the system's opener, how its exit code becomes a state, and which
 * store addresses are swapped for a web page or dropped. The fixture writes a shell script called
 * xdg-open into a temporary folder and makes that folder the whole PATH. The script notes its
 * argument in "asked", by which a test sees whether it was called and with what.
 */
#include "platform/window/links.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "platform/files/folders.h"

namespace tavrin {
namespace {

/// Puts an opener that ends with `exitCode` in front of the search path, or leaves none on it.
class LinkLaunchTest : public testing::Test {
 protected:
  // PATH must be set, as a string cannot be made from a null pointer. It belongs to the whole
  // process, so TearDown puts it back for later tests.
  void SetUp() override { oldPath = std::getenv("PATH"); }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

  void UseOpener(std::optional<int> exitCode) {
    if (exitCode) {
      // The script needs nothing but the shell's built-in commands, as PATH leads nowhere else
      // while it runs. The stream is a temporary, closed at the end of its statement, so the
      // script is complete before it is started.
      const auto opener = folder.Path() / "xdg-open";
      std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > " << (folder.Path() / "asked") << "\nexit " << *exitCode
                            << "\n";
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    setenv("PATH", folder.Path().c_str(), 1);
  }

  static LinkLaunch::State Outcome(const LinkLaunch& launch) {
    // Waits at most about five seconds, 500 times 10 ms. A launch that never ends returns Pending
    // and fails the comparison instead of hanging.
    for (int polls = 0; polls < 500 && launch.GetState() == LinkLaunch::State::Pending; ++polls)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return launch.GetState();
  }

  TemporaryFolder folder;
  std::string oldPath;
};

TEST_F(LinkLaunchTest, TellsWhetherTheSystemsOpenerTookTheAddress) {
  using enum LinkLaunch::State;
  for (const auto& [exitCode, outcome] :
       {std::pair<std::optional<int>, LinkLaunch::State>{0, Opened}, {3, Failed}, {std::nullopt, Failed}}) {
    std::filesystem::remove_all(folder.Path() / "asked");
    UseOpener(exitCode);
    EXPECT_EQ(Outcome(LinkLaunch("https://example.org/a b;c")), outcome) << exitCode.value_or(-1);
    if (exitCode) {
      std::ifstream asked(folder.Path() / "asked");
      std::string line;
      std::getline(asked, line);
      // The space and the semicolon would split the address if it passed through a shell, so this
      // shows that it arrives as one argument.
      EXPECT_EQ(line, "https://example.org/a b;c");
    }
  }
}

TEST_F(LinkLaunchTest, APhoneStoreAddressBecomesItsWebPageOrIsNeverHandedOn) {
  const std::vector<StoreWebPage> pages = {{"market://details?id=ours", "https://store.example/ours"},
                                           {"", "https://store.example/none"},
                                           {"market://details?id=loop", "market://details?id=loop"}};
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"market://details?id=ours", "https://store.example/ours"},
      {"MARKET://details?id=ours", ""},
      {"market://details?id=other", ""},
      {"market://details?id=loop", ""},
      {"market:", ""},
      {"https://example.org/page", "https://example.org/page"},
      {"mailto:someone@example.org", "mailto:someone@example.org"},
      {"", ""}};
  // Pages are matched letter by letter, so "MARKET:" finds none, yet it is still known as a store
  // address and dropped. A page that is itself a store address is dropped too, and an empty
  // address stays empty despite its row.
  for (const auto& [url, desktop] : cases) EXPECT_EQ(DesktopAddress(url, pages), desktop) << url;
  EXPECT_EQ(DesktopAddress("market://details?id=ours", {}), "");

  // What must not reach the opener fails without asking it.
  UseOpener(0);
  // An opener would take "-h" for an option, not an address.
  for (const std::string url : {"market://details?id=ours", "Market://x", "-h", ""}) {
    std::filesystem::remove_all(folder.Path() / "asked");
    EXPECT_EQ(Outcome(LinkLaunch(url)), LinkLaunch::State::Failed) << url;
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "asked")) << url;
  }
}

}  // namespace
}  // namespace tavrin
