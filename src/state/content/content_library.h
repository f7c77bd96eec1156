#pragma once

#include <memory>
#include <optional>

#include "platform/content/content_download.h"

namespace tavrin {

/// The run's downloaded content: groups of assets, each asset found by its address.
class ContentLibrary final {
 public:
  static constexpr std::string_view kVersionGroup = "Version";
  static constexpr std::string_view kLevelsGroup = "Levels";
  static constexpr std::string_view kVersionInfoAddress = "Data/VersionInfo/VersionInfo.txt";

  /// Starts fetching a group from the run's content address. On a virtual clock it is done when this returns.
  static std::unique_ptr<ContentDownload> Download(std::string_view group);

  /// Makes these the assets of `group`, in place of any that it had.
  static void Mount(std::string_view group, NamedBlocks assets);
  /// Mounts the group that was built with the game, for tools and tests that skip the loading scene.
  static void MountBuiltIn(std::string_view group);

  /// Nothing if no mounted group has it.
  static std::optional<Bytes> Load(std::string_view address);

 private:
  std::map<std::string, NamedBlocks> groups;
};

}  // namespace tavrin
