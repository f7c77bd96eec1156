#pragma once

#include "engine/scene/object.h"

namespace tavrin {

/// The moments of a construction, in seconds. They follow its sound.
namespace Construction {
inline constexpr float kRuinGone = 0.9f;
inline constexpr float kBehind = 3.6f;
inline constexpr float kReveal = 4.2f;
inline constexpr float kInfront = 4.7f;
inline constexpr float kEnd = 5.75f;
}  // namespace Construction

/// Fills `root` with builders, scaffolding, tools and dust for a building of that height. They play through once
/// whenever it is activated.
void AddConstructionWorks(Object& root, float height);

}  // namespace tavrin
