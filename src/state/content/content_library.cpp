#include "state/content/content_library.h"

#include <fmt/format.h>

#include "engine/run/run.h"
#include "platform/content/fetch.h"
#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {

namespace {

std::filesystem::path BuiltInFolder() { return AssetFolder() / "content"; }

NamedBlocks ReadBuiltIn(std::string_view group) {
  const std::filesystem::path path = BuiltInFolder() / fmt::format("{}.bundle", group);
  const std::optional<Bytes> bundle = ReadWholeFile(path);
  if (!bundle) throw std::runtime_error(path.string() + " is missing");
  return UnpackBlocks(*bundle);
}

}  // namespace

std::unique_ptr<ContentDownload> ContentLibrary::Download(std::string_view group) {
  const RunOptions& options = Run::Current().GetOptions();
  const std::string url = options.contentUrl.empty() ? FileUrl(BuiltInFolder()) : options.contentUrl;
  auto download = std::make_unique<ContentDownload>(url, options.dataFolder / "content", std::string(group));
  if (options.virtualTime) download->WaitUntilDone();
  return download;
}

void ContentLibrary::Mount(std::string_view group, NamedBlocks assets) {
  PerRun<ContentLibrary>().groups[std::string(group)] = std::move(assets);
}

void ContentLibrary::MountBuiltIn(std::string_view group) { Mount(group, ReadBuiltIn(group)); }

std::optional<Bytes> ContentLibrary::Load(std::string_view address) {
  for (const auto& [name, assets] : PerRun<ContentLibrary>().groups) {
    if (const auto found = assets.find(address); found != assets.end()) return found->second;
  }
  return std::nullopt;
}

void ContentLibrary::KeepStandIns(std::string_view group) {
  ContentLibrary& library = PerRun<ContentLibrary>();
  if (std::ranges::find(library.standInGroups, group) != library.standInGroups.end()) return;
  library.standInGroups.emplace_back(group);
  library.standIns.reset();
}

const std::map<std::string, NamedBlocks>& ContentLibrary::StandIns() {
  ContentLibrary& library = PerRun<ContentLibrary>();
  if (!library.standIns) {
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
    if (const auto found = assets.find(address); found != assets.end()) return found->second;
  }
  return std::nullopt;
}

std::vector<std::string> ContentLibrary::StandInAddresses() {
  std::vector<std::string> addresses;
  for (const auto& [name, assets] : StandIns()) {
    for (const auto& [address, asset] : assets) addresses.push_back(address);
  }
  return addresses;
}

}  // namespace tavrin
