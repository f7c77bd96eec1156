/*
 * Follows log lines from a channel into its file. The lines are written when a run ends, so the
 * tests call Restart, or end the run themselves, before they look at the folder. They also cover
 * the removal of old logs, a write that fails and log arguments that are not evaluated.
 */
#include <fstream>
#include <set>

#include "core/log/debug_log.h"
#include "platform/files/whole_file.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using LogChannels = RunTest;

TEST_F(LogChannels, EveryChannelKeepsItsOwnFileAtShutdown) {
  Logs().Ads.Log("forgotten");
  // Clearing the channel drops its earlier line, so "forgotten" must not turn up in the file.
  Logs().Ads.Logger().Clear();
  // An assertion that holds still leaves a line, marked with A.
  Logs().Ads.Assert(true, "checked");
  Logs().SaveManager.Error("disk full");
  std::string reported;
  DebugLog::ExceptionReported().AddListener([&](const std::string& text) { reported = text; });
  // Switching the log off silences Error, but an exception still reaches the listener, the console
  // and the file.
  DebugLog::SetEnabled(false);
  Logs().IAP.Error("unheard");
  Logs().IAP.Exception("declined");
  EXPECT_EQ(reported, "declined");
  EXPECT_THAT(Console::TakeErrors(), testing::ElementsAre("[SaveSystem]: disk full", testing::HasSubstr("declined")));
  Restart();

  // Only the channels that kept something write, into a folder of their own.
  std::multiset<std::string> texts;
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    EXPECT_FALSE(file.path().extension() == ".txt") << file.path();
  }
  for (const auto& file : std::filesystem::directory_iterator(data.Path() / "logs")) {
    EXPECT_THAT(file.path().filename().string(),
                testing::MatchesRegex("202603021200000000-(Ads|IAP|SaveSystem)\\.txt"));
    std::ifstream stream(file.path());
    texts.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  // The multiset sorts the texts, so the order in which the folder lists its files does not
  // matter.
  EXPECT_THAT(texts, testing::ElementsAre("A: checked\n", "E: declined\n", "E: disk full\n"));
}

TEST_F(LogChannels, OnlyTheNewestTenRunsKeepTheirLogs) {
  // What earlier versions left at the top of the data folder.
  std::ofstream(data.Path() / "202501010000000001.txt") << "E: old\n";
  std::ofstream(data.Path() / "202501010000000002.txt") << "";
  // Its name lacks the long run number, so the cleaning up must leave it alone.
  std::ofstream(data.Path() / "2025.txt") << "not a log";
  for (int run = 0; run < 12; ++run) {
    Logs().Ads.Log("one");
    Logs().IAP.Assert(true, "two");
    Restart();
  }
  // This run logs nothing, so it must not take one of the ten places.
  Restart();

  std::set<std::string> runs;
  // The first 18 characters number the run, so the files of its two channels count as one entry.
  for (const auto& file : std::filesystem::directory_iterator(data.Path() / "logs"))
    runs.insert(file.path().filename().string().substr(0, 18));
  ASSERT_EQ(runs.size(), 10u) << testing::PrintToString(runs);
  // Twelve runs count from 0 to 11, and the newest ten begin at 2.
  EXPECT_EQ(*runs.begin(), "202603021200000002") << testing::PrintToString(runs);
  // The limit is on runs, not files: ten runs with two channels each.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.Path() / "logs"), {}), 20);
  EXPECT_FALSE(std::filesystem::exists(data.Path() / "202501010000000002.txt"));
  EXPECT_TRUE(std::filesystem::exists(data.Path() / "2025.txt"));
}

TEST_F(LogChannels, ShutdownSurvivesAFailedWrite) {
  Logs().Test.Log("lost");
  // A file where the data folder should be, which is never set aside.
  std::filesystem::remove_all(data.Path());
  WriteWholeFile(data.Path(), AsBytes("in the way"));
  testing::internal::CaptureStderr();
  // Ending the run is what starts the write, so it has to happen while the error stream is
  // captured. The failure must be reported there and not thrown.
  run.reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("The log of Test was not saved"));
}

TEST_F(LogChannels, OnlyADebugBuildEvaluatesTheArguments) {
  int evaluations = 0;
  // The increment is a visible side effect, so it shows whether the macro evaluated its argument
  // at all.
  TAVRIN_LOG(Test, "{}", ++evaluations);
  EXPECT_EQ(evaluations, kDebugLogging ? 1 : 0);
}

}  // namespace

}  // namespace tavrin
