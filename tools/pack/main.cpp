// tavrin-pack SOURCE OUTPUT: packs the version text and the levels under SOURCE into the content folder OUTPUT.

#include <fmt/format.h>

#include "platform/content/content_manifest.h"
#include "platform/files/whole_file.h"
#include "state/content/content_library.h"
#include "state/levels/level_sources.h"

namespace tavrin {
namespace {

// Throws if the version text cannot be had, since content is not packed without it.
NamedBlocks VersionContent(const std::filesystem::path& folder) {
  const std::filesystem::path path = folder / "VersionInfo.txt";
  const std::optional<Bytes> text = ReadWholeFile(path);
  if (!text) throw std::runtime_error(path.string() + " is missing");
  return {{std::string(ContentLibrary::kVersionInfoAddress), *text}};
}

void Pack(const std::filesystem::path& source, const std::filesystem::path& output) {
  // Both groups are built as arguments, before the call begins, so an exception from either means
  // that nothing is published. For a SOURCE of "content" they come from content/version and
  // content/levels.
  PublishContent(output, {{std::string(ContentLibrary::kVersionGroup), VersionContent(source / "version")},
                          {std::string(ContentLibrary::kLevelsGroup), BuildLevelContent(source / "levels")}});
}

}  // namespace
}  // namespace tavrin

int main(int argc, char** argv) {
  // The program's own name counts as one of the three. Wrong usage exits with 2, a failed pack
  // with 1.
  if (argc != 3) {
    fmt::print(stderr, "usage: tavrin-pack SOURCE OUTPUT\n");
    return 2;
  }
  try {
    tavrin::Pack(argv[1], argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tavrin-pack: {}\n", error.what());
    return 1;
  }
}
