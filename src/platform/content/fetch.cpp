#include "platform/content/fetch.h"

#include <curl/curl.h>

#include <memory>

namespace tavrin {

namespace {

/// A server that is silent for this long counts as gone.
constexpr long kPatienceSeconds = 30;

struct Transfer {
  std::int64_t limit;
  const std::function<bool(std::int64_t)>& onProgress;
  Bytes received;
  bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
  auto& transfer = *static_cast<Transfer*>(context);
  transfer.tooLarge = std::ssize(transfer.received) + static_cast<std::int64_t>(size) > transfer.limit;
  if (transfer.tooLarge) return 0;
  Append(transfer.received, AsBytes({data, size}));
  return transfer.onProgress(std::ssize(transfer.received)) ? size : 0;
}

int OnTick(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(context);
  return transfer.onProgress(std::ssize(transfer.received)) ? 0 : 1;
}

}  // namespace

std::string FileUrl(const std::filesystem::path& path) {
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(path).relative_path()) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(curl_easy_escape(nullptr, part.c_str(), 0), curl_free);
    if (!escaped) throw std::bad_alloc();
    url.append("/").append(escaped.get());
  }
  return url;
}

Bytes Fetch(const std::string& url, std::int64_t limit, const std::function<bool(std::int64_t)>& onProgress) {
  static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  if (started != CURLE_OK || !handle) throw std::runtime_error("cannot start the download library");

  Transfer transfer{limit, onProgress};
  CURL* curl = handle.get();
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "file,http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kPatienceSeconds);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnData);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnTick);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

  const CURLcode result = curl_easy_perform(curl);
  if (transfer.tooLarge) throw std::runtime_error("the answer is larger than it should be");
  if (result != CURLE_OK) throw std::runtime_error(curl_easy_strerror(result));
  return std::move(transfer.received);
}

}  // namespace tavrin
