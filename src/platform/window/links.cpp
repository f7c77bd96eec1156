#include "platform/window/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <thread>

extern char** environ;

namespace tavrin {

bool IsPhoneStoreAddress(std::string_view url) {
  // Compared without regard to case, as a scheme is.
  constexpr std::string_view kScheme = "market:";
  return url.size() >= kScheme.size() && std::ranges::equal(url.substr(0, kScheme.size()), kScheme, {}, [](char c) {
           return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
         });
}

std::string DesktopAddress(std::string_view url, std::span<const StoreWebPage> webPages) {
  if (!IsPhoneStoreAddress(url)) return std::string(url);
  const auto page = std::ranges::find_if(
      webPages, [url](const StoreWebPage& each) { return !each.first.empty() && each.first == url; });
  return page == webPages.end() || IsPhoneStoreAddress(page->second) ? std::string() : page->second;
}

LinkLaunch::LinkLaunch(const std::string& url) {
  // The opener would take an address that starts with a dash for one of its options.
  if (url.empty() || url.front() == '-' || IsPhoneStoreAddress(url)) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::string program = "xdg-open";
  std::string address = url;
  char* arguments[] = {program.data(), address.data(), nullptr};
  pid_t child = 0;
  const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) return;

  *state = State::Pending;
  // The wait also reaps the opener, however long it runs.
  std::thread([child, state = state] {
    int status = 0;
    pid_t ended = 0;
    while ((ended = waitpid(child, &status, 0)) < 0 && errno == EINTR) {
    }
    *state = ended == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? State::Opened : State::Failed;
  }).detach();
}

}  // namespace tavrin
