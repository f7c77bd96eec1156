#include "platform/files/named_blocks.h"

namespace tavrin {

Bytes PackBlocks(const NamedBlocks& blocks) {
  Bytes packed;
  for (const auto& [name, block] : blocks) {
    for (const ByteSpan piece : {AsBytes(name), ByteSpan(block)}) {
      AppendUint32(packed, static_cast<std::uint32_t>(piece.size()));
      Append(packed, piece);
    }
  }
  return packed;
}

NamedBlocks UnpackBlocks(ByteSpan packed) {
  NamedBlocks blocks;
  ByteReader reader(packed);
  while (!reader.Rest().empty()) {
    const std::string_view name = AsText(reader.Take(reader.TakeUint32()));
    const ByteSpan block = reader.Take(reader.TakeUint32());
    blocks[std::string(name)].assign(block.begin(), block.end());
  }
  return blocks;
}

}  // namespace tavrin
