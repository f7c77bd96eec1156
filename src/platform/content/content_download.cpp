#include "platform/content/content_download.h"

#include "platform/content/content_manifest.h"
#include "platform/content/fetch.h"
#include "platform/files/whole_file.h"

namespace tavrin {

namespace {

/// A copy that cannot be read is as good as none: it is fetched again.
std::optional<Bytes> ReadCached(const std::filesystem::path& path) {
  try {
    return ReadWholeFile(path);
  } catch (const std::system_error&) {
    return std::nullopt;
  }
}

}  // namespace

std::string_view ToString(DownloadStatus status) {
  if (status == DownloadStatus::None) return "None";
  return status == DownloadStatus::Succeeded ? "Succeeded" : "Failed";
}

ContentDownload::ContentDownload(std::string url, std::filesystem::path cacheFolder, std::string group)
    : url(url.ends_with('/') ? url : url + '/'), cacheFolder(std::move(cacheFolder)), group(std::move(group)) {
  worker = std::thread([this] {
    try {
      assets = Obtain();
      status = DownloadStatus::Succeeded;
    } catch (const std::exception& failure) {
      error = failure.what();
      status = DownloadStatus::Failed;
    }
    status.notify_all();
  });
}

ContentDownload::~ContentDownload() {
  abandoned = true;
  worker.join();
}

NamedBlocks ContentDownload::Obtain() {
  const Bytes text = Fetch(url + std::string(ContentManifest::kFileName), ContentManifest::kLargestManifest,
                           [this](std::int64_t) { return !abandoned; });
  const ContentManifest manifest = ContentManifest::Parse(AsText(text));
  const auto found = manifest.groups.find(group);
  if (found == manifest.groups.end()) throw std::runtime_error("the manifest has no such group");
  const ContentManifest::Group& wanted = found->second;

  const std::filesystem::path cachePath = cacheFolder / (group + ".bundle");
  if (const auto cached = ReadCached(cachePath); cached && wanted.Matches(*cached)) return UnpackBlocks(*cached);

  totalBytes = wanted.size;
  const Bytes bundle = Fetch(url + wanted.file, wanted.size, [this](std::int64_t count) {
    downloadedBytes = count;
    return !abandoned;
  });
  if (!wanted.Matches(bundle)) throw std::runtime_error(wanted.file + " does not match its sum");
  NamedBlocks unpacked = UnpackBlocks(bundle);
  WriteWholeFile(cachePath, bundle);
  return unpacked;
}

}  // namespace tavrin
