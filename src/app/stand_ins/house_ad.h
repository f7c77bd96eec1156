#pragma once

#include "platform/services/ad_network.h"

namespace tavrin {

class Object;

/// Fills an empty object of a canvas with the bakery's advertisement. "Close" works from the start, but a rewarded ad
/// pays only after its countdown, when "Continue" appears.
void BuildHouseAd(Object& root, AdFormat format);

}  // namespace tavrin
