#pragma once

#include <chrono>
#include <filesystem>
#include <functional>

#include "platform/files/bytes.h"

namespace tavrin {

std::string FileUrl(const std::filesystem::path& path);

/// When a transfer is given up: once no byte has come for `stall`, and once it has not ended `deadline` after it began,
/// however it trickles.
struct Patience {
  std::chrono::milliseconds stall = std::chrono::seconds(30);
  std::chrono::milliseconds deadline = std::chrono::minutes(2);
};

/// Reads a `file:`, `http:` or `https:` address, blocking; a `file:` one without the download library. `onProgress`
/// gets the bytes so far, at least about once a second, and ends the transfer by answering false. Throws on any
/// failure, when more than `limit` bytes come, and when `patience` runs out, naming the rule that ended it.
Bytes Fetch(const std::string& url, std::int64_t limit, const std::function<bool(std::int64_t)>& onProgress,
            const Patience& patience = {});

}  // namespace tavrin
