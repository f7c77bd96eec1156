#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace tavrin {

/// The options that every host of the game takes.
struct LaunchOptions {
  std::filesystem::path dataFolder;
  /// The window's size in pixels; without one the host chooses.
  std::optional<Vector2Int> size;
  /// Empty for the content built with the game.
  std::string contentUrl;
};

/// A whole-number option that only one host has.
struct NumberOption {
  std::string name;
  std::string help;
  std::int64_t* value;
  std::int64_t min;
  std::int64_t max;
};

struct CommandLine {
  std::string program;
  std::string description;
  std::vector<NumberOption> numbers;
};

/// Reads the arguments, makes the data folder and returns what `host` returns. Where there is nothing to host it prints
/// the help or the version (0), or one line about a bad argument (2). If `host` throws, that is one line and 1.
int Launch(const CommandLine& commandLine, int argc, char** argv, const std::function<int(const LaunchOptions&)>& host);

}  // namespace tavrin
