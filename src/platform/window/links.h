#pragma once

#include <string>

namespace tavrin {

/// Hands an address to the system's browser or store, without a shell. Returns whether something took it.
bool OpenLink(const std::string& url);

}  // namespace tavrin
