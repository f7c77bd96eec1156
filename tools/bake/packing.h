#pragma once

#include <vector>

#include "image.h"

namespace tavrin::bake {

/// Gives each box a place where it overlaps no other, and returns the roughly square page that holds them all.
/// If all sizes are even, so are all places.
Box Pack(std::vector<Box*> boxes);

}  // namespace tavrin::bake
