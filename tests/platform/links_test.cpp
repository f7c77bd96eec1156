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
  void SetUp() override { oldPath = std::getenv("PATH"); }
  void TearDown() override { setenv("PATH", oldPath.c_str(), 1); }

  void UseOpener(std::optional<int> exitCode) {
    if (exitCode) {
      const auto opener = folder.Path() / "xdg-open";
      std::ofstream(opener) << "#!/bin/sh\necho \"$1\" > " << (folder.Path() / "asked") << "\nexit " << *exitCode
                            << "\n";
      std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    setenv("PATH", folder.Path().c_str(), 1);
  }

  static LinkLaunch::State Outcome(const LinkLaunch& launch) {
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
    EXPECT_EQ(Outcome(LinkLaunch("market://details?id=a b;c")), outcome) << exitCode.value_or(-1);
    if (exitCode) {
      std::ifstream asked(folder.Path() / "asked");
      std::string line;
      std::getline(asked, line);
      EXPECT_EQ(line, "market://details?id=a b;c");
    }
  }
}

}  // namespace
}  // namespace tavrin
