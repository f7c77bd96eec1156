#include <fstream>

#include "core/log/debug_log.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using LogChannels = RunTest;

TEST_F(LogChannels, EveryChannelKeepsItsOwnFileAtShutdown) {
  Logs().Ads.Log("forgotten");
  Logs().Ads.Logger().Clear();
  Logs().Ads.Assert(true, "checked");
  Logs().SaveManager.Error("disk full");
  std::string reported;
  DebugLog::ExceptionReported().AddListener([&](const std::string& text) { reported = text; });
  DebugLog::SetEnabled(false);
  Logs().IAP.Error("unheard");
  Logs().IAP.Exception("declined");
  EXPECT_EQ(reported, "declined");
  EXPECT_THAT(Console::TakeErrors(), testing::ElementsAre("[SaveSystem]: disk full", testing::HasSubstr("declined")));
  Restart();

  std::multiset<std::string> texts;
  for (const auto& file : std::filesystem::directory_iterator(data.Path())) {
    EXPECT_THAT(file.path().filename().string(), testing::MatchesRegex("2026030212000000..\\.txt"));
    std::ifstream stream(file.path());
    texts.emplace(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(texts.erase(""), 47u);
  EXPECT_THAT(texts, testing::ElementsAre("A: checked\n", "E: declined\n", "E: disk full\n"));
}

TEST_F(LogChannels, ShutdownSurvivesAFailedWrite) {
  Logs().Test.Log("lost");
  std::filesystem::remove_all(data.Path());
  testing::internal::CaptureStderr();
  run.reset();
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::HasSubstr("The log of Test was not saved"));
}

TEST_F(LogChannels, OnlyADebugBuildEvaluatesTheArguments) {
  int evaluations = 0;
  TAVRIN_LOG(Test, "{}", ++evaluations);
  EXPECT_EQ(evaluations, kDebugLogging ? 1 : 0);
}

}  // namespace

}  // namespace tavrin
