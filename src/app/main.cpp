/*
 * Sets the allocator policy first, then hands the arguments to Launch, whose callback plays the
 * game in a window and returns 0.
 */
#include "app/host/allocator.h"
#include "app/host/window_host.h"

int main(int argc, char** argv) {
  tavrin::SetAllocatorPolicy();
  const tavrin::CommandLine commandLine{"tavrin", "Lay the track, bring the townsfolk home and rebuild their town."};
  return tavrin::Launch(commandLine, argc, argv, [](const tavrin::LaunchOptions& options) {
    tavrin::PlayInWindow(options);
    return 0;
  });
}
