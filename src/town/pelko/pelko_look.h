#pragma once

#include "town/pelko/pelko_animator.h"

namespace tavrin {

/// Builds the town's Pelko on `root`, which stands at the centre of the view.
PelkoAnimator& AddTownPelko(Object& root);

}  // namespace tavrin
