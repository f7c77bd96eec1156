#pragma once

#include <cstdint>
#include <string>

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

/// Two to four numbers. As vectors they compare the right way: a missing number is lower than any other. Throws for a
/// text of another form.
std::vector<int> ParseVersion(std::string_view text);

}  // namespace VersionVerifier

}  // namespace tavrin::LoadingScene
