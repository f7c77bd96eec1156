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
  static void Mount(std::string_view group, PackedBlocks assets);
  /// Mounts the group that was built with the game, for tools and tests that skip the loading scene.
  static void MountBuiltIn(std::string_view group);

  /// Nothing if no mounted group has it.
  static std::optional<Bytes> Load(std::string_view address);

  /// From now on the group built with the game stands in for what `group` lacks or holds unsound. The game keeps it
  /// for downloaded content; tools that check content keep none, so that nothing hides a fault.
  static void KeepStandIns(std::string_view group);
  /// The asset at `address` of the groups kept as stand-ins, read from the disk when first asked for. Nothing if none
  /// has it.
  static std::optional<Bytes> LoadStandIn(std::string_view address);
  /// The addresses of the stand-ins' assets, in order.
  static std::vector<std::string> StandInAddresses();

 private:
  static const std::map<std::string, PackedBlocks>& StandIns();

  std::map<std::string, PackedBlocks> groups;
  std::vector<std::string> standInGroups;
  std::optional<std::map<std::string, PackedBlocks>> standIns;
};

}  // namespace tavrin
