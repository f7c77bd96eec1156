#include "state/content/content_library.h"

#include <fmt/format.h>

#include "engine/run/application.h"
#include "engine/run/run.h"
#include "engine/time/time.h"
#include "platform/content/fetch.h"
#include "platform/files/folders.h"

namespace tavrin {

namespace {

std::filesystem::path BuiltInFolder() { return AssetFolder() / "content"; }

PackedBlocks ReadBuiltIn(std::string_view group) {
  return PackedBlocks::Open(BuiltInFolder() / fmt::format("{}.bundle", group));
}

}  // namespace

std::unique_ptr<ContentDownload> ContentLibrary::Download(std::string_view group) {
  const RunOptions& options = Run::Current().GetOptions();
  // Without a content address the built-in folder is fetched through a file URL, so both cases
  // take the same path.
  const std::string url = options.contentUrl.empty() ? FileUrl(BuiltInFolder()) : options.contentUrl;
  auto download = std::make_unique<ContentDownload>(url, Application::Data().In("content"), std::string(group));
  if (options.virtualTime) download->WaitFor(kVirtualWait);
  return download;
}

bool ContentLibrary::IsDone(const ContentDownload& download) {
  if (!download.IsDone() && Run::Current().GetOptions().virtualTime) {
    // The cast drops fractions of a millisecond: a delta of 1/60 second would wait 16 ms.
    download.WaitFor(
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::duration<float>(Time::kFixedDelta)));
  }
  return download.IsDone();
}

void ContentLibrary::Mount(std::string_view group, PackedBlocks assets) {
  PerRun<ContentLibrary>().groups[std::string(group)] = std::move(assets);
}

void ContentLibrary::MountBuiltIn(std::string_view group) { Mount(group, ReadBuiltIn(group)); }

std::optional<Bytes> ContentLibrary::Load(std::string_view address) {
  // The map goes by name, so if two groups hold the address, "Levels" answers before "Version".
  for (const auto& [name, assets] : PerRun<ContentLibrary>().groups) {
    if (auto found = assets.Find(address)) return found;
  }
  return std::nullopt;
}

void ContentLibrary::KeepStandIns(std::string_view group) {
  ContentLibrary& library = PerRun<ContentLibrary>();
  if (std::ranges::find(library.standInGroups, group) != library.standInGroups.end()) return;
  library.standInGroups.emplace_back(group);
  // Drops what was already read, so that the next lookup reads again with this group included.
  library.standIns.reset();
}

const std::map<std::string, PackedBlocks>& ContentLibrary::StandIns() {
  ContentLibrary& library = PerRun<ContentLibrary>();
  if (!library.standIns) {
    // In place before the reading starts, so a group that fails to open is not tried again at
    // every lookup, only after another group is added.
    library.standIns.emplace();
    for (const std::string& group : library.standInGroups) {
      try {
        (*library.standIns)[group] = ReadBuiltIn(group);
      } catch (const std::exception&) {
        // Then there is nothing to stand in, and what is missing stays missing.
      }
    }
  }
  return *library.standIns;
}

std::optional<Bytes> ContentLibrary::LoadStandIn(std::string_view address) {
  for (const auto& [name, assets] : StandIns()) {
    if (auto found = assets.Find(address)) return found;
  }
  return std::nullopt;
}

std::vector<std::string> ContentLibrary::StandInAddresses() {
  std::vector<std::string> addresses;
  for (const auto& [name, assets] : StandIns()) std::ranges::move(assets.Names(), std::back_inserter(addresses));
  return addresses;
}

}  // namespace tavrin
