#pragma once

#include <map>

#include "platform/files/bytes.h"

namespace tavrin {

/// Blocks of bytes by name: the entries of a store, or the assets of a content group.
using NamedBlocks = std::map<std::string, Bytes, std::less<>>;

/// For each block its name and then its bytes, both after their length in 4 bytes.
Bytes PackBlocks(const NamedBlocks& blocks);
/// Throws if `packed` is cut short.
NamedBlocks UnpackBlocks(ByteSpan packed);

}  // namespace tavrin
