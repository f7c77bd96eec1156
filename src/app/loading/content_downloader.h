#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace tavrin::LoadingScene {

/// Checks the game's version and brings the level content up to date. Each failed download asks the player to retry.
class ContentDownloader final : public Component {
 public:
  Routine Download();
  Routine DownloadData();

  /// Mebibytes, cut to two decimals.
  static float GetMBSize(std::int64_t bytes);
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
