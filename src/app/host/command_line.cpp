/*
 * Turns the arguments into LaunchOptions, makes the data folder, runs the host and maps each
 * outcome to an exit code. The parsing helpers report a bad value as a CLI error, which Launch
 * turns into exit code 2; other exceptions, the host's included, give 1.
 */
#include "app/host/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>

#include "engine/run/application.h"
#include "platform/files/folders.h"
#include "platform/window/viewport.h"

namespace tavrin {
namespace {

constexpr int kSmallestSide = 120;
constexpr int kLargestSide = Viewport::kLargestSide;

std::optional<int> ParseSide(std::string_view text) {
  int side = 0;
  // from_chars takes no leading space or plus sign and reports overflow as an error. It stops at
  // the first character that is no digit, so "960px" is caught by comparing `end` with the end of
  // the text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  const bool whole = error == std::errc() && end == text.data() + text.size();
  return whole && side >= kSmallestSide && side <= kLargestSide ? std::optional(side) : std::nullopt;
}

Vector2Int ParseSize(std::string_view text) {
  // Splits at the first x, so "540x960x2" leaves "960x2" as the height, which ParseSide rejects.
  if (const std::size_t cross = text.find('x'); cross != std::string_view::npos) {
    const std::optional<int> width = ParseSide(text.substr(0, cross));
    const std::optional<int> height = ParseSide(text.substr(cross + 1));
    if (width && height) return {*width, *height};
  }
  throw CLI::ValidationError("--size", fmt::format("expected WxH with sides from {} to {}, as in 540x960, not \"{}\"",
                                                   kSmallestSide, kLargestSide, text));
}

std::string CheckUrl(const std::string& url) {
  const bool known = url.starts_with("file:") || url.starts_with("http://") || url.starts_with("https://");
  return known ? "" : fmt::format("expected a file:, http: or https: address, not \"{}\"", url);
}

/// Why `folder` cannot be made: the first part of its path that is not a folder, if there is one, or else `error`.
std::string CauseOf(const std::filesystem::path& folder, const std::error_code& error) {
  // Climbs from the folder towards the root, whose parent is itself; a relative path ends as an
  // empty one. If /a/b is a regular file, /a/b/c is passed over as missing and the answer is "/a/b
  // is a file".
  for (std::filesystem::path part = folder; !part.empty() && part != part.parent_path(); part = part.parent_path()) {
    std::error_code unknown;
    const auto status = std::filesystem::status(part, unknown);
    if (unknown || !std::filesystem::exists(status)) continue;
    // The deepest part that exists is a folder, so those above it are too, and only the system's
    // own message is left to give.
    if (std::filesystem::is_directory(status)) break;
    return fmt::format("{} is {}", part.string(), std::filesystem::is_regular_file(status) ? "a file" : "not a folder");
  }
  return error.message();
}

/// Names where the folder came from: the option, or the variable of the environment.
void MakeDataFolder(const std::filesystem::path& folder, bool named) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  // Checks that a folder really stands there even when no error was reported. A failure of
  // is_directory itself also ends up as not_a_directory.
  if (!error && !std::filesystem::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
  if (!error) return;
  const std::string cause = CauseOf(folder, error);
  // A folder named by the option is a bad argument and exits with 2; the default folder's failure
  // exits with 1.
  if (named) throw CLI::ValidationError("--data", fmt::format("cannot use {}: {}", folder.string(), cause));
  throw std::runtime_error(fmt::format("cannot use the data folder {}, which {} leads to: {}; name another with --data",
                                       folder.string(), DefaultDataFolderSource(), cause));
}

}  // namespace

int Launch(const CommandLine& commandLine, int argc, char** argv,
           const std::function<int(const LaunchOptions&)>& host) {
  LaunchOptions options;
  // Stays empty without --data, which both selects the default folder and decides how
  // MakeDataFolder words a failure.
  std::optional<std::string> data;
  CLI::App parser(commandLine.description, commandLine.program);
  parser.set_version_flag("--version", fmt::format("{} {}", commandLine.program, Application::Version()));
  parser.add_option("--data", data, "Where saves, logs and downloads go (default: the XDG data folder)")
      ->type_name("DIR");
  // The size is parsed in a callback, so a bad one throws from within parser.parse; without the
  // option `options.size` stays empty.
  parser
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's size in pixels")
      ->type_name("WxH");
  parser.add_option("--content", options.contentUrl, "Where levels are fetched from (default: those built in)")
      ->type_name("URL")
      ->check(CheckUrl);
  for (const NumberOption& number : commandLine.numbers) {
    // The number is written through the caller's pointer, which must stay valid until parsing
    // ends. The empty description keeps the range out of the help.
    parser.add_option(number.name, *number.value, number.help)
        ->type_name("N")
        ->check(CLI::Range(number.min, number.max).description(""));
  }

  const auto fail = [&](const std::exception& error, int exitCode) {
    fmt::print(stderr, "{}: {}\n", commandLine.program, error.what());
    return exitCode;
  };
  try {
    parser.parse(argc, argv);
    options.dataFolder = data ? std::filesystem::path(*data) : DefaultDataFolder();
    MakeDataFolder(options.dataFolder, data.has_value());
    // Called inside the try block, so that what the host throws also becomes one line and an exit
    // code.
    return host(options);
  } catch (const CLI::Success& request) {
    // CLI::Success, thrown for --help and --version, derives from CLI::Error and so must be caught
    // before it, or a request for help would exit with 2.
    return parser.exit(request);
  } catch (const CLI::Error& error) {
    return fail(error, 2);
  } catch (const std::exception& error) {
    return fail(error, 1);
  }
}

}  // namespace tavrin
