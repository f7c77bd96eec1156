#include "platform/content/content_download.h"

#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "platform/content/content_manifest.h"
#include "platform/content/fetch.h"
#include "platform/files/whole_file.h"

namespace tavrin {

namespace {

namespace fs = std::filesystem;

class Failure final : public std::runtime_error {
 public:
  Failure(DownloadFault fault, const std::string& what) : std::runtime_error(what), fault(fault) {}
  DownloadFault fault;
};

/// For a `file:` address the server is the disk that the game was installed on.
DownloadFault FaultOfFetching(std::string_view url) {
  return url.starts_with("file:") ? DownloadFault::Disk : DownloadFault::Connection;
}

/// What a cached group should hold, and the identity of its file when that was last proven of it.
struct Sums {
  std::int64_t size = 0;
  std::string sha256;
  std::string provenOf;
};

/// The device, the inode, the size and the time of the last change: a write, a rename or a new time given to the file
/// changes the last, which nothing can set back. Empty if there is no such file.
std::string IdentityOf(const struct stat& status) {
  if (!S_ISREG(status.st_mode)) return {};
  return fmt::format("{}:{}:{}:{}.{:09}", status.st_dev, status.st_ino, status.st_size, status.st_ctim.tv_sec,
                     status.st_ctim.tv_nsec);
}

std::string IdentityOf(const FileAt& file) {
  try {
    return IdentityOf(file.Status().status);
  } catch (const std::exception&) {
    return {};
  }
}

/// One group's copy in the cache folder, "GROUP.bundle", and its sums beside it, "GROUP.sums".
class CachedCopy final {
 public:
  CachedCopy(const Folder& folder, const std::string& group, std::vector<std::string>& warnings)
      : bundle(folder.File(group + ".bundle")), sums(folder.File(group + ".sums")), warnings(warnings) {}

  /// The stored sums, if they can be read.
  std::optional<Sums> StoredSums() const {
    try {
      const std::optional<Bytes> text = sums.Read(kLargestSums);
      if (!text) return std::nullopt;
      const auto json = nlohmann::json::parse(AsText(*text));
      return Sums{json.at("size"), json.at("sha256"), json.at("provenOf")};
    } catch (const std::exception&) {
      return std::nullopt;
    }
  }

  /// The copy's blocks, if it holds what `expected` says. A copy of another size is not read, and one far larger than
  /// any earlier edition of its group could be is set aside. One known unchanged since it was proven is not summed
  /// again.
  std::optional<PackedBlocks> Read(const Sums& expected, const std::string& name) const {
    FileStatus status;
    try {
      status = bundle.Status();
    } catch (const std::exception& failure) {
      warnings.push_back(fmt::format("the cached copy cannot be read: {}", failure.what()));
      return std::nullopt;
    }
    if (status.kind == FileStatus::Kind::Missing) return std::nullopt;
    const std::int64_t size = status.status.st_size;
    if (status.kind != FileStatus::Kind::File) {
      SetAside("is not a plain file");
      return std::nullopt;
    }
    if (size > 2 * expected.size + kSlack) {
      SetAside(fmt::format("holds {} bytes, far more than it can", size));
      return std::nullopt;
    }
    if (size != expected.size) return std::nullopt;

    const std::string identity = IdentityOf(bundle);
    const std::optional<Sums> stored = StoredSums();
    const bool proven = stored && stored->size == expected.size && stored->sha256 == expected.sha256 &&
                        !identity.empty() && stored->provenOf == identity;
    std::optional<Bytes> contents;
    if (!proven) {
      try {
        contents = bundle.Read(expected.size);
      } catch (const std::exception& failure) {
        warnings.push_back(fmt::format("the cached copy cannot be read: {}", failure.what()));
        return std::nullopt;
      }
      if (!contents || std::ssize(*contents) != expected.size || Sha256(*contents) != expected.sha256)
        return std::nullopt;
      StoreSums(expected);
    }
    return Unpack(contents ? std::optional<ByteSpan>(*contents) : std::nullopt, identity, name);
  }

  /// Keeps `contents` for the next run, and gives the identity of its file then; nothing if it fails, as on a full or
  /// read-only disk, which costs only that.
  std::optional<std::string> Store(ByteSpan contents, const Sums& expected) const {
    try {
      bundle.Write(contents);
    } catch (const std::exception& failure) {
      warnings.push_back(fmt::format("the download cannot be cached, and is used from memory: {}", failure.what()));
      return std::nullopt;
    }
    StoreSums(expected);
    return IdentityOf(bundle);
  }

  /// The blocks of the copy, read from its file when they are asked for if it still has `identity`; otherwise those of
  /// `contents`, what it held before, in memory. Nothing if there are neither.
  std::optional<PackedBlocks> Unpack(std::optional<ByteSpan> contents, const std::string& identity,
                                     const std::string& name) const {
    try {
      UniqueDescriptor file;
      try {
        if (!identity.empty()) file = bundle.OpenToRead();
      } catch (const std::exception&) {
        // Then what it held before is used.
      }
      struct stat status{};
      if (file && fstat(file.Get(), &status) == 0 && IdentityOf(status) == identity) {
        return PackedBlocks(file.Release());
      }
      if (!contents) return std::nullopt;
      return PackedBlocks(UnpackBlocks(*contents));
    } catch (const std::runtime_error& failure) {
      throw Failure(DownloadFault::Damaged, fmt::format("{} cannot be unpacked: {}", name, failure.what()));
    }
  }

 private:
  static constexpr std::int64_t kLargestSums = 4096;
  /// How much larger than twice its size a copy can grow between two editions of its group and still be a copy.
  static constexpr std::int64_t kSlack = 1 << 20;

  void StoreSums(const Sums& expected) const {
    const nlohmann::json json = {
        {"size", expected.size}, {"sha256", expected.sha256}, {"provenOf", IdentityOf(bundle)}};
    try {
      sums.Write(AsBytes(json.dump() + '\n'));
    } catch (const std::exception& failure) {
      warnings.push_back(fmt::format("the sums of the cached copy cannot be stored: {}", failure.what()));
    }
  }

  /// Only the newest few copies so set aside are kept.
  void SetAside(const std::string& why) const {
    std::string outcome;
    try {
      outcome = " as " + bundle.SetAside();
    } catch (const std::exception& failure) {
      outcome = std::string(": ") + failure.what();
    }
    warnings.push_back(
        fmt::format("the cached copy {} {}, and is set aside unread{}", bundle.Path().string(), why, outcome));
  }

  FileAt bundle;
  FileAt sums;
  std::vector<std::string>& warnings;
};

}  // namespace

Patience DownloadPatience::For(std::int64_t bytes) const {
  const auto time = std::chrono::milliseconds(std::max<std::int64_t>(bytes, 0) * 1000 /
                                              std::max<std::int64_t>(slowestBytesPerSecond, 1));
  return {.stall = stall, .deadline = least + time};
}

std::string_view ToString(DownloadStatus status) {
  if (status == DownloadStatus::None) return "None";
  return status == DownloadStatus::Succeeded ? "Succeeded" : "Failed";
}

ContentDownload::ContentDownload(std::string url, Folder cacheFolder, std::string group, DownloadPatience patience)
    : url(url.ends_with('/') ? url : url + '/'),
      cacheFolder(std::move(cacheFolder)),
      group(std::move(group)),
      patience(patience) {
  worker = std::thread([this] {
    DownloadStatus outcome = DownloadStatus::Failed;
    try {
      assets = Obtain();
      outcome = DownloadStatus::Succeeded;
    } catch (const Failure& failure) {
      error = failure.what();
      fault = failure.fault;
    } catch (const std::exception& failure) {
      error = failure.what();
      fault = DownloadFault::Connection;
    }
    {
      const std::lock_guard lock(doneMutex);
      status = outcome;
    }
    done.notify_all();
    status.notify_all();
  });
}

ContentDownload::~ContentDownload() {
  Abandon();
  worker.join();
}

bool ContentDownload::WaitFor(std::chrono::milliseconds time) const {
  std::unique_lock lock(doneMutex);
  return done.wait_for(lock, time, [this] { return IsDone(); });
}

PackedBlocks ContentDownload::Obtain() {
  const CachedCopy cached(cacheFolder, group, warnings);
  const auto goOn = [this](std::int64_t) { return !abandoned; };
  Bytes text;
  try {
    text =
        Fetch(url + std::string(ContentManifest::kFileName), ContentManifest::kLargestManifest, goOn, patience.For(0));
  } catch (const std::runtime_error& failure) {
    // What was proven on an earlier run is as good as ever.
    const std::optional<Sums> sums = abandoned ? std::nullopt : cached.StoredSums();
    if (auto blocks = sums ? cached.Read(*sums, group + ".bundle") : std::nullopt) {
      warnings.push_back(
          fmt::format("the manifest cannot be fetched ({}), so the cached copy is used", failure.what()));
      return std::move(*blocks);
    }
    throw Failure(FaultOfFetching(url), fmt::format("the manifest cannot be fetched: {}", failure.what()));
  }

  ContentManifest manifest;
  try {
    manifest = ContentManifest::Parse(AsText(text));
  } catch (const std::exception& failure) {
    throw Failure(DownloadFault::Damaged, fmt::format("the manifest cannot be read: {}", failure.what()));
  }
  const auto found = manifest.groups.find(group);
  if (found == manifest.groups.end()) throw Failure(DownloadFault::Damaged, "the manifest has no such group");
  const ContentManifest::Group& wanted = found->second;
  const Sums expected{wanted.size, wanted.sha256, {}};

  if (auto blocks = cached.Read(expected, wanted.file)) return std::move(*blocks);

  totalBytes = wanted.size;
  Bytes bundle;
  try {
    bundle = Fetch(
        url + wanted.file, wanted.size,
        [this](std::int64_t count) {
          downloadedBytes = count;
          return !abandoned;
        },
        patience.For(wanted.size));
  } catch (const std::runtime_error& failure) {
    throw Failure(FaultOfFetching(url), fmt::format("{} cannot be fetched: {}", wanted.file, failure.what()));
  }
  if (!wanted.Matches(bundle)) throw Failure(DownloadFault::Damaged, wanted.file + " does not match its sum");
  // Held in memory until it is cached, and never cached if it cannot be unpacked.
  std::optional<PackedBlocks> blocks = cached.Unpack(bundle, {}, wanted.file);
  if (const std::optional<std::string> identity = cached.Store(bundle, expected))
    blocks = cached.Unpack(bundle, *identity, wanted.file);
  return std::move(*blocks);
}

}  // namespace tavrin
