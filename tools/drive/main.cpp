/*
 * Serves the driver over the standard streams: each line read from input is carried out, and its
 * answer is written as one line of JSON. The loop ends on a quit request, a signal or the end of
 * input, after which the driver is destroyed and the game shut down.
 */
#include <csignal>
#include <iostream>

#include "drive/commands.h"
#include "engine/run/application.h"

namespace {

using namespace tavrin;

/// The start of the year 3000.
constexpr std::int64_t kLatestNow = 32503680000;

// A signal handler may write to a variable of this type.
volatile std::sig_atomic_t interrupted = 0;

/// Without `SA_RESTART` a signal also ends the wait for the next line.
void QuitOnSignals() {
  struct sigaction action{};
  action.sa_handler = [](int) { interrupted = 1; };
  for (const int signal : {SIGINT, SIGTERM, SIGPIPE}) sigaction(signal, &action, nullptr);
}

void Serve(Driver& driver) {
  // The quit checks come before the read, so no further line is awaited after a quit. The endl
  // flushes each answer to a reader that waits for it.
  for (std::string line; !interrupted && !Application::IsQuitRequested() && std::getline(std::cin, line);) {
    // An error may quote bytes that are not UTF-8.
    std::cout << Execute(driver, line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  }
}

}  // namespace

int main(int argc, char** argv) {
  using std::chrono::seconds;
  std::int64_t seed = 0;
  std::int64_t window = 0;
  std::int64_t now = std::chrono::floor<seconds>(SystemWallClock().Now()).time_since_epoch().count();
  const CommandLine commandLine{
      "tavrin-drive",
      "Plays the game without a display: a command a line in, a line of JSON out.",
      {{"--seed", "Seeds the game's randomness (default: 0)", &seed, 0, std::numeric_limits<std::int64_t>::max()},
       {"--now", "The wall clock's start, in Unix seconds (default: now)", &now, 0, kLatestNow},
       {"--window", "1 draws the shots in a real window on the display, 0 in memory (default: 0)", &window, 0, 1}}};

  return Launch(commandLine, argc, argv, [&](const LaunchOptions& options) {
    // The handlers go in first, so a signal during the game's start is noted too.
    QuitOnSignals();
    Driver driver({options, static_cast<std::uint64_t>(seed), WallTime(seconds(now)), window == 1});
    Serve(driver);
    return 0;
  });
}
