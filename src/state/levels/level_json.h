#pragma once

#include "core/data/json_field.h"
#include "state/levels/level.h"

namespace tavrin {

/// A level with its difficulty number, as level sources and tools write it. `assets/levels/README.md` shows the form.
struct RatedLevel {
  Level level;
  int difficulty = 0;

  /// Throws `DataError` unless the form and the level's structure are sound.
  static RatedLevel FromJson(const JsonField& json);
  /// Leaves empty lists out.
  nlohmann::ordered_json ToJson() const;

  bool operator==(const RatedLevel&) const = default;
};

}  // namespace tavrin
