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

  /// How long a virtual clock waits, within the frame that starts it, for a download: far longer than a server that is
  /// well takes, so that the frames do not depend on how fast it served, and short enough that a slow one can be
  /// watched.
  static constexpr std::chrono::seconds kVirtualWait{2};

  /// Starts fetching a group from the run's content address. On a virtual clock it is done when this returns, unless
  /// it takes longer than `kVirtualWait`; then it goes on over the frames, as on a real clock.
  static std::unique_ptr<ContentDownload> Download(std::string_view group);
  /// Whether it is done, asked once a frame. On a virtual clock the frame first waits for it up to a frame's length, so
  /// that the frames never run ahead of a slow server.
  static bool IsDone(const ContentDownload& download);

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
