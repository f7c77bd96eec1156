#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/content/content_download.h"

namespace tavrin::LoadingScene {

/// Checks the game's version and brings the level content up to date. Each failed download asks the player to retry
/// or to play offline, and a slow one offers to play offline while it runs.
class ContentDownloader final : public Component {
 public:
  /// How long a download runs before the player is offered to play offline: longer than a download at any ordinary
  /// speed takes.
  static constexpr double kOfferOfflineAfter = 4;

  Routine Download();
  Routine DownloadData();

  /// Mebibytes, cut to two decimals.
  static float GetMBSize(std::int64_t bytes);

  /// Ends its transfer at once, and keeps it until its thread has ended.
  void Abandon(std::unique_ptr<ContentDownload> download);

 private:
  /// Freed with the scene, long after its transfer has seen that it was abandoned.
  std::unique_ptr<ContentDownload> abandoned;
};

namespace VersionVerifier {

/// Never ends if this version is no longer supported. A version text that cannot be read lets the game go on.
Routine Verify();
Routine DownloadVersionInfo();

/// Two to four whole numbers of any size. They compare number by number, and a missing number is lower than any other.
struct Version {
  /// Without leading zeros, so that of two numbers the longer is the larger.
  std::vector<std::string> numbers;

  std::strong_ordering operator<=>(const Version& other) const;
  bool operator==(const Version& other) const = default;
};

/// Throws for a text of another form, such as one with an empty or a negative number.
Version ParseVersion(std::string_view text);

}  // namespace VersionVerifier

}  // namespace tavrin::LoadingScene
