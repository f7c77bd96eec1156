#include "state/content/content_library.h"

#include <fmt/format.h>

#include "engine/run/run.h"
#include "platform/content/fetch.h"
#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {

namespace {

std::filesystem::path BuiltInFolder() { return AssetFolder() / "content"; }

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

void ContentLibrary::MountBuiltIn(std::string_view group) {
  const std::filesystem::path path = BuiltInFolder() / fmt::format("{}.bundle", group);
  const std::optional<Bytes> bundle = ReadWholeFile(path);
  if (!bundle) throw std::runtime_error(path.string() + " is missing");
  Mount(group, UnpackBlocks(*bundle));
}

std::optional<Bytes> ContentLibrary::Load(std::string_view address) {
  for (const auto& [name, assets] : PerRun<ContentLibrary>().groups) {
    if (const auto found = assets.find(address); found != assets.end()) return found->second;
  }
  return std::nullopt;
}

}  // namespace tavrin
