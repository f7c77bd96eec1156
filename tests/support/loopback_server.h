#pragma once

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <thread>

#include "platform/files/whole_file.h"

namespace tavrin {

/// Serves one folder over HTTP on a free port of the loopback address, well or badly.
class LoopbackServer final {
 public:
  /// What happens halfway through any file that is not JSON. A trickle sends the rest a byte at a time, each 50 ms
  /// after the last, so that it never stalls and never ends in a test's time; set to another fault, it goes on from
  /// where the trickle stopped, as that fault does from halfway.
  enum class Fault { None, CutOff, Damage, Stall, Trickle };

  explicit LoopbackServer(std::filesystem::path folder) : folder(std::move(folder)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    if (bind(listener, generic, size) != 0 || listen(listener, 4) != 0 || getsockname(listener, generic, &size) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot listen on loopback");
    }
    port = ntohs(address.sin_port);
    // A proxy named in the environment could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    thread = std::thread([this] {
      for (int client; (client = accept(listener, nullptr, nullptr)) >= 0; close(client)) Answer(client);
    });
  }

  ~LoopbackServer() {
    SetFault(Fault::None);
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
  /// Any other fault ends a stall. With a `file` named, the others are served well from the next request on.
  void SetFault(Fault value, std::string file = {}) {
    {
      const std::lock_guard lock(faultyFileMutex);
      faultyFile = std::move(file);
    }
    fault = value;
    fault.notify_all();
  }
  int BundlesServed() const { return bundlesServed; }

 private:
  static void Send(int client, ByteSpan bytes) { send(client, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

  void Answer(int client) {
    std::string request;
    for (char c; !request.ends_with("\r\n\r\n") && recv(client, &c, 1, 0) == 1;) request += c;
    if (!request.starts_with("GET /")) return;
    const std::string name = request.substr(5, request.find(' ', 5) - 5);

    std::optional<Bytes> body = ReadWholeFile(folder / name);
    Send(client, AsBytes(fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n",
                                     body ? "200 OK" : "404 Not Found", body ? body->size() : 0)));
    if (!body) return;
    if (name.ends_with(".json")) return Send(client, *body);

    ++bundlesServed;
    if (!IsFaulty(name)) return Send(client, *body);
    const std::size_t half = body->size() / 2;
    Send(client, ByteSpan(*body).first(half));
    fault.wait(Fault::Stall);
    std::size_t at = half;
    for (; fault == Fault::Trickle && at < body->size(); ++at) {
      if (send(client, &(*body)[at], 1, MSG_NOSIGNAL) != 1) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (fault == Fault::Damage && at < body->size()) (*body)[at] ^= 1;
    if (fault != Fault::CutOff) Send(client, ByteSpan(*body).subspan(at));
  }

  bool IsFaulty(const std::string& name) {
    const std::lock_guard lock(faultyFileMutex);
    return faultyFile.empty() || faultyFile == name;
  }

  std::filesystem::path folder;
  std::mutex faultyFileMutex;
  std::string faultyFile;
  int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  int port = 0;
  std::atomic<Fault> fault = Fault::None;
  std::atomic<int> bundlesServed = 0;
  std::thread thread;
};

}  // namespace tavrin
