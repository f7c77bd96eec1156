#include "app/loading/content_downloader.h"

#include <fmt/format.h>

#include <algorithm>

#include "app/loading/error_popup.h"
#include "app/loading/progress_bar.h"
#include "app/loading/reference_manager.h"
#include "core/data/json_field.h"
#include "engine/run/application.h"
#include "engine/run/run.h"
#include "engine/time/time.h"
#include "state/content/content_library.h"

namespace tavrin::LoadingScene {

namespace {

ProgressBar& Bar() { return ReferenceManager::GetProgressBar(); }

/// Mounts what a finished download brought, or logs why it failed. Returns whether it succeeded.
bool Conclude(ContentDownload& download, std::string_view group) {
  for (const std::string& warning : download.Warnings()) Console::Warning(fmt::format("\"{}\": {}", group, warning));
  const bool succeeded = download.Status() == DownloadStatus::Succeeded;
  if (succeeded) {
    ContentLibrary::Mount(group, download.TakeAssets());
    // Whatever came, the game can always play the levels that it was built with.
    if (group == ContentLibrary::kLevelsGroup) ContentLibrary::KeepStandIns(group);
  } else {
    Console::Warning(fmt::format("Cannot download \"{}\": {}", group, download.Error()));
  }
  return succeeded;
}

enum class Choice { None, Retry, Play };

/// Once the player chooses to play offline, the rest of the start-up is offline too.
struct OfflineChoice {
  bool chosen = false;
};

/// Mounts the `group` built with the game in place of a download. Returns whether it could be read.
bool PlayOffline(std::string_view group) {
  try {
    ContentLibrary::MountBuiltIn(group);
    if (group == ContentLibrary::kLevelsGroup) ContentLibrary::KeepStandIns(group);
  } catch (const std::exception& failure) {
    // Then there is nothing to play with but what a download brings.
    Console::Error(fmt::format("The game's own \"{}\" cannot be read: {}", group, failure.what()));
    return false;
  }
  Console::Warning(fmt::format("\"{}\" is not downloaded: the player chose to play offline", group));
  PerRun<OfflineChoice>().chosen = true;
  return true;
}

/// Asks whether to try again or to play offline with what the game has.
Routine WaitForChoice(DownloadFault cause, std::string_view group, std::shared_ptr<Choice> choice) {
  // The popup keeps its callbacks beyond this routine.
  *choice = Choice::None;
  ReferenceManager::GetErrorPopup().Show_InternetError([choice] { *choice = Choice::Retry; }, cause,
                                                       [choice] { *choice = Choice::Play; });
  co_await WaitUntil([choice] { return *choice != Choice::None; });
  if (*choice == Choice::Play && !PlayOffline(group)) *choice = Choice::Retry;
}

/// Waits a frame at a time until `download` is done, calling `eachFrame` meanwhile. Once it has run for a while, the
/// player is offered to play offline without it: if they take the offer and the game's own `group` can be read, the
/// transfer is abandoned at once and `choice` is Play.
Routine Follow(
    std::unique_ptr<ContentDownload>& download, std::string_view group, std::shared_ptr<Choice> choice,
    std::function<void()> eachFrame = [] {}) {
  *choice = Choice::None;
  const double offerAt = Time::RealNow() + ContentDownloader::kOfferOfflineAfter;
  bool offered = false;
  co_await EndOfFrame();
  while (!ContentLibrary::IsDone(*download)) {
    eachFrame();
    if (!offered && Time::RealNow() >= offerAt) {
      offered = true;
      Bar().OfferPlayOffline([choice] { *choice = Choice::Play; });
    }
    if (*choice == Choice::Play) {
      Bar().WithdrawOffer();
      if (PlayOffline(group)) {
        ReferenceManager::GetContentDownloader().Abandon(std::move(download));
        co_return;
      }
      // Then only the download can bring what the game needs.
      *choice = Choice::None;
    }
    co_await EndOfFrame();
  }
  // It came to its end first, and what it brought is used.
  *choice = Choice::None;
  if (offered) Bar().WithdrawOffer();
}

/// Throws if the version text is missing or malformed.
bool IsVersionSupported() {
  const std::optional<Bytes> text = ContentLibrary::Load(ContentLibrary::kVersionInfoAddress);
  if (!text) throw DataError("The content has no version text");
  const auto minSupportedVersion =
      JsonField::Parse(AsText(*text), std::string(ContentLibrary::kVersionInfoAddress))["minSupportedVersion"]
          .As<std::string>();
  Console::Log("Min Supported Version: " + minSupportedVersion);
  return VersionVerifier::ParseVersion(Application::Version()) >= VersionVerifier::ParseVersion(minSupportedVersion);
}

}  // namespace

Routine ContentDownloader::Download() {
  Bar().SetProgress(0);
  co_await VersionVerifier::Verify();
  co_await DownloadData();
  Bar().SetProgress(0);
  Bar().SetMessage("");
}

Routine ContentDownloader::DownloadData() {
  const auto choice = std::make_shared<Choice>();
  while (!PerRun<OfflineChoice>().chosen || !PlayOffline(ContentLibrary::kLevelsGroup)) {
    Bar().SetMessage("Checking for updates");
    auto download = ContentLibrary::Download(ContentLibrary::kLevelsGroup);
    co_await Follow(download, ContentLibrary::kLevelsGroup, choice, [&download] {
      // The total is known only once the manifest has come.
      if (const float totalMB = GetMBSize(download->TotalBytes()); totalMB > 0) {
        Bar().SetProgress(static_cast<float>(download->DownloadedBytes()) / static_cast<float>(download->TotalBytes()));
        Bar().SetMessage(fmt::format("Downloading ({} MB / {} MB)", GetMBSize(download->DownloadedBytes()), totalMB));
      }
    });
    if (*choice == Choice::Play) break;
    Console::Log(fmt::format("Download Status = {}", ToString(download->Status())));
    if (Conclude(*download, ContentLibrary::kLevelsGroup)) break;
    Bar().SetProgress(0);
    co_await WaitForChoice(download->Fault(), ContentLibrary::kLevelsGroup, choice);
    if (*choice == Choice::Play) break;
  }
  Bar().SetMessage("");
}

void ContentDownloader::Abandon(std::unique_ptr<ContentDownload> download) {
  download->Abandon();
  abandoned = std::move(download);
}

float ContentDownloader::GetMBSize(std::int64_t bytes) {
  const std::int64_t hundredths = bytes * 100 / (1024 * 1024);
  return static_cast<float>(hundredths) / 100;
}

Routine VersionVerifier::Verify() {
  Bar().SetMessage("Verifying game version");
  co_await DownloadVersionInfo();

  bool supported = true;
  try {
    supported = IsVersionSupported();
  } catch (const DataError& problem) {
    Console::Warning(problem.what());
    Console::Error("Cannot load version info, you are on your own now!");
  }
  if (!supported) {
    ReferenceManager::GetErrorPopup().Show_UpdateGame();
    co_await WaitUntil([] { return false; });
  }
  Console::Log("Version Verified! Safe to proceed!");
}

Routine VersionVerifier::DownloadVersionInfo() {
  const auto choice = std::make_shared<Choice>();
  while (true) {
    auto download = ContentLibrary::Download(ContentLibrary::kVersionGroup);
    co_await Follow(download, ContentLibrary::kVersionGroup, choice);
    if (*choice == Choice::Play) break;
    Console::Log(fmt::format("Version Verify download status = {}", ToString(download->Status())));
    if (Conclude(*download, ContentLibrary::kVersionGroup)) break;
    co_await WaitForChoice(download->Fault(), ContentLibrary::kVersionGroup, choice);
    if (*choice == Choice::Play) break;
  }
}

std::strong_ordering VersionVerifier::Version::operator<=>(const Version& other) const {
  for (std::size_t i = 0; i < std::min(numbers.size(), other.numbers.size()); ++i) {
    const std::string& mine = numbers[i];
    const std::string& theirs = other.numbers[i];
    if (const auto order = mine.size() <=> theirs.size(); order != 0) return order;
    if (const auto order = mine <=> theirs; order != 0) return order;
  }
  return numbers.size() <=> other.numbers.size();
}

VersionVerifier::Version VersionVerifier::ParseVersion(std::string_view text) {
  const auto malformed = [text] { return DataError(fmt::format("\"{}\" is not a version", text)); };
  Version version;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('.', start), text.size());
    const std::string_view number = text.substr(start, end - start);
    if (number.empty() || !std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; })) throw malformed();
    version.numbers.emplace_back(number.substr(std::min(number.find_first_not_of('0'), number.size() - 1)));
    start = end + 1;
  }
  if (version.numbers.size() < 2 || version.numbers.size() > 4) throw malformed();
  return version;
}

}  // namespace tavrin::LoadingScene
