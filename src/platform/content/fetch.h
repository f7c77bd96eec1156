#pragma once

#include <filesystem>
#include <functional>

#include "platform/files/bytes.h"

namespace tavrin {

std::string FileUrl(const std::filesystem::path& path);

/// Reads a `file:`, `http:` or `https:` address, blocking; a `file:` one without the download library. `onProgress`
/// gets the bytes so far, at least about once a second, and ends the transfer by answering false. Throws on any
/// failure, and when more than `limit` bytes come.
Bytes Fetch(const std::string& url, std::int64_t limit, const std::function<bool(std::int64_t)>& onProgress);

}  // namespace tavrin
