#include "platform/content/fetch.h"

#include <curl/curl.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <memory>
#include <system_error>

#include "platform/files/folder.h"
#include "platform/files/shared_library.h"

namespace tavrin {

namespace {

/// A file is read in pieces of this size, each told to `onProgress`.
constexpr std::streamsize kFilePiece = 1 << 16;

using Clock = std::chrono::steady_clock;

struct Transfer {
  std::int64_t limit;
  const std::function<bool(std::int64_t)>& onProgress;
  Clock::time_point deadline;
  Bytes received;
  bool tooLarge = false;
  bool late = false;
};

std::string Seconds(std::chrono::milliseconds time) { return fmt::format("{:g} s", time.count() / 1000.0); }

std::runtime_error TooSlow(const Transfer& transfer, const Patience& patience) {
  return std::runtime_error(fmt::format("it had not ended after {}, with {} bytes come", Seconds(patience.deadline),
                                        transfer.received.size()));
}

/// Answers false once the deadline has passed, or when the transfer is to end.
bool GoOn(Transfer& transfer) {
  transfer.late = Clock::now() > transfer.deadline;
  return !transfer.late && transfer.onProgress(std::ssize(transfer.received));
}

/// Takes `size` more bytes, or answers false when they are too many or the transfer is to end.
bool Take(Transfer& transfer, const char* data, std::size_t size) {
  transfer.tooLarge = std::ssize(transfer.received) + static_cast<std::int64_t>(size) > transfer.limit;
  if (transfer.tooLarge) return false;
  Append(transfer.received, AsBytes({data, size}));
  return GoOn(transfer);
}

std::size_t OnData(char* data, std::size_t /*one*/, std::size_t size, void* context) {
  return Take(*static_cast<Transfer*>(context), data, size) ? size : 0;
}

int OnTick(void* context, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return GoOn(*static_cast<Transfer*>(context)) ? 0 : 1;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

/// The path that a `file:` address names, its escapes undone. Throws if it names none on this machine.
std::filesystem::path FilePath(std::string_view url) {
  constexpr std::string_view kScheme = "file://";
  std::string_view rest = url.substr(kScheme.size());
  if (rest.starts_with("localhost/")) rest.remove_prefix(std::string_view("localhost").size());
  if (!rest.starts_with('/')) throw std::runtime_error("the address names another machine: " + std::string(url));
  std::string path;
  for (std::size_t at = 0; at < rest.size(); ++at) {
    if (rest[at] != '%') {
      path.push_back(rest[at]);
      continue;
    }
    const int high = at + 2 < rest.size() ? HexDigit(rest[at + 1]) : -1;
    const int low = high >= 0 ? HexDigit(rest[at + 2]) : -1;
    if (low < 0) throw std::runtime_error("the address has a broken escape: " + std::string(url));
    path.push_back(static_cast<char>(high * 16 + low));
    at += 2;
  }
  return path;
}

/// A file on this machine, read in pieces as a download would come.
Bytes ReadFile(const std::string& url, Transfer& transfer, const Patience& patience) {
  const std::filesystem::path path = FilePath(url);
  // The folder's rule: no link in the file's place, and no wait on what is not a plain file.
  const UniqueDescriptor file = FileAt(path).OpenToRead();
  if (!file) throw std::runtime_error("there is no file " + path.string());
  std::vector<char> piece(kFilePiece);
  while (true) {
    const long count = read(file.Get(), piece.data(), kFilePiece);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) throw std::system_error(errno, std::generic_category(), "cannot read " + path.string());
    if (count == 0) break;
    if (!Take(transfer, piece.data(), static_cast<std::size_t>(count))) {
      if (transfer.tooLarge) break;
      if (transfer.late) throw TooSlow(transfer, patience);
      throw std::runtime_error("the transfer was stopped");
    }
  }
  if (transfer.tooLarge) throw std::runtime_error("the answer is larger than it should be");
  return std::move(transfer.received);
}

/// The download library's functions. It is brought in by the first download from another machine, so that a game
/// that reads only its own files never maps it or the libraries that it needs.
struct DownloadLibrary {
  CURLcode (*globalInit)(long);
  CURL* (*init)();
  void (*cleanup)(CURL*);
  CURLcode (*setopt)(CURL*, CURLoption, ...);
  CURLcode (*perform)(CURL*);
  const char* (*strerror)(CURLcode);

  /// Throws, saying why, if the library cannot be found or started.
  static const DownloadLibrary& Get() {
    try {
      return FunctionsOf<DownloadLibrary>("libcurl.so.4", [](DownloadLibrary& functions, const SharedLibrary& library) {
        library.Find(functions.globalInit, "curl_global_init");
        library.Find(functions.init, "curl_easy_init");
        library.Find(functions.cleanup, "curl_easy_cleanup");
        library.Find(functions.setopt, "curl_easy_setopt");
        library.Find(functions.perform, "curl_easy_perform");
        library.Find(functions.strerror, "curl_easy_strerror");
        if (functions.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("it would not start");
      });
    } catch (const std::exception& error) {
      throw std::runtime_error(std::string("cannot start the download library: ") + error.what());
    }
  }
};

}  // namespace

std::string FileUrl(const std::filesystem::path& path) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string url = "file://";
  for (const auto& part : std::filesystem::absolute(path).relative_path()) {
    url.push_back('/');
    for (const unsigned char c : part.native()) {
      if (Unreserved(c)) {
        url.push_back(static_cast<char>(c));
      } else {
        url.append({'%', kHex[c >> 4], kHex[c & 15]});
      }
    }
  }
  return url;
}

Bytes Fetch(const std::string& url, std::int64_t limit, const std::function<bool(std::int64_t)>& onProgress,
            const Patience& patience) {
  Transfer transfer{limit, onProgress, Clock::now() + patience.deadline};
  if (url.starts_with("file://")) return ReadFile(url, transfer, patience);
  if (!url.starts_with("http://") && !url.starts_with("https://")) {
    throw std::runtime_error("the address is neither file:, http: nor https:: " + url);
  }

  const DownloadLibrary& library = DownloadLibrary::Get();
  const std::unique_ptr<CURL, void (*)(CURL*)> handle(library.init(), library.cleanup);
  if (!handle) throw std::runtime_error("cannot start the download library");
  CURL* curl = handle.get();
  const auto set = [&](CURLoption option, auto value) { library.setopt(curl, option, value); };
  set(CURLOPT_URL, url.c_str());
  set(CURLOPT_PROTOCOLS_STR, "http,https");
  set(CURLOPT_REDIR_PROTOCOLS_STR, url.starts_with("https:") ? "https" : "http,https");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_FAILONERROR, 1L);
  set(CURLOPT_NOSIGNAL, 1L);
  const long stallSeconds = std::max<long>(std::chrono::ceil<std::chrono::seconds>(patience.stall).count(), 1);
  set(CURLOPT_CONNECTTIMEOUT, stallSeconds);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, stallSeconds);
  // The deadline is kept where the bytes and the ticks come; this only makes sure of it.
  set(CURLOPT_TIMEOUT_MS, static_cast<long>((patience.deadline + std::chrono::seconds(2)).count()));
  set(CURLOPT_WRITEFUNCTION, &OnData);
  set(CURLOPT_WRITEDATA, static_cast<void*>(&transfer));
  set(CURLOPT_NOPROGRESS, 0L);
  set(CURLOPT_XFERINFOFUNCTION, &OnTick);
  set(CURLOPT_XFERINFODATA, static_cast<void*>(&transfer));

  const CURLcode result = library.perform(curl);
  if (transfer.tooLarge) throw std::runtime_error("the answer is larger than it should be");
  if (transfer.late || (result == CURLE_OPERATION_TIMEDOUT && Clock::now() > transfer.deadline)) {
    throw TooSlow(transfer, patience);
  }
  if (result == CURLE_OPERATION_TIMEDOUT) {
    throw std::runtime_error(fmt::format("the server was silent for {}", Seconds(patience.stall)));
  }
  if (result != CURLE_OK) throw std::runtime_error(library.strerror(result));
  return std::move(transfer.received);
}

}  // namespace tavrin
