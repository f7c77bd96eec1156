#pragma once

#include <filesystem>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/clock/wall_clock.h"
#include "platform/files/folder.h"

namespace tavrin {

/// A file with one line of JSON for each reported event. When it is full it takes the place of its one predecessor,
/// which has ".1" added to the name. What is not a plain file in its place is set aside, and a new file begun.
class EventJournal final {
 public:
  using Entry = nlohmann::ordered_json;
  static constexpr std::int64_t kLargestFile = 256 * 1024;

  EventJournal(FileAt file, const WallClock& clock) : file(std::move(file)), clock(clock) {}

  /// Adds the time. An event that cannot be written is lost, which must not disturb the game.
  void Append(Entry event) const;
  /// Those of the current file, oldest first; none if it cannot be read.
  std::vector<Entry> Entries() const;

 private:
  FileAt file;
  const WallClock& clock;
};

}  // namespace tavrin
