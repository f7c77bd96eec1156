#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/content/fetch.h"
#include "platform/files/folder.h"
#include "platform/files/named_blocks.h"

namespace tavrin {

enum class DownloadStatus { None, Succeeded, Failed };
std::string_view ToString(DownloadStatus status);

/// Why a download failed: the server could not be reached, what came was damaged, or the disk that holds the content
/// (the game's own, for a `file:` address) could not be read.
enum class DownloadFault { None, Connection, Damaged, Disk };

/// How long a download waits for its server: the stall rule of every transfer, and a deadline for each that still lets
/// the slowest connection worth waiting for bring it whole.
struct DownloadPatience {
  std::chrono::milliseconds stall = std::chrono::seconds(30);
  /// The deadline of a transfer of no bytes, as the manifest nearly is.
  std::chrono::milliseconds least = std::chrono::seconds(60);
  std::int64_t slowestBytesPerSecond = 16 * 1024;

  Patience For(std::int64_t bytes) const;
};

/// Brings one content group up to date in the cache and reads it, on a thread of its own. A cached group that matches
/// the manifest is not fetched again, and one that arrives damaged never takes its place. Beside each cached group lie
/// its sums: without a manifest a cached group whose sums still match is used, and one that is known unchanged since it
/// was proven is not summed again. A copy that cannot be cached is used all the same.
class ContentDownload final {
 public:
  /// `url` is the folder that holds the manifest.
  ContentDownload(std::string url, Folder cacheFolder, std::string group, DownloadPatience patience = {});
  /// Abandons a transfer that is under way, and waits for its thread to end.
  ~ContentDownload();

  DownloadStatus Status() const { return status; }
  bool IsDone() const { return status != DownloadStatus::None; }
  void WaitUntilDone() const { status.wait(DownloadStatus::None); }
  /// Answers whether it is done.
  bool WaitFor(std::chrono::milliseconds time) const;
  /// Ends a transfer that is under way without waiting for it: it fails at its transfer's next progress report, and
  /// leaves the cache as it was. One that is past its transfers goes on to its end.
  void Abandon() { abandoned = true; }

  /// 0 until the manifest has come, and when nothing needs fetching.
  std::int64_t TotalBytes() const { return totalBytes; }
  std::int64_t DownloadedBytes() const { return downloadedBytes; }

  // Only once it is done.

  const std::string& Error() const { return error; }
  DownloadFault Fault() const { return fault; }
  /// What went wrong without stopping it: a cache that could not be written, a cached copy set aside.
  const std::vector<std::string>& Warnings() const { return warnings; }
  PackedBlocks TakeAssets() { return std::move(assets); }

 private:
  PackedBlocks Obtain();

  std::string url;
  Folder cacheFolder;
  std::string group;
  DownloadPatience patience;
  PackedBlocks assets;
  std::string error;
  DownloadFault fault = DownloadFault::None;
  std::vector<std::string> warnings;
  std::atomic<DownloadStatus> status = DownloadStatus::None;
  mutable std::mutex doneMutex;
  mutable std::condition_variable done;
  std::atomic<std::int64_t> totalBytes = 0;
  std::atomic<std::int64_t> downloadedBytes = 0;
  std::atomic<bool> abandoned = false;
  std::thread worker;
};

}  // namespace tavrin
