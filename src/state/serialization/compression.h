#pragma once

#include "platform/files/bytes.h"

namespace tavrin {

/// A compressed block is the length of the plain bytes (signed, 32 bits, little-endian) and then one gzip stream.
/// Every failure is thrown.
struct CompressionUtility {
  static Bytes Compress(ByteSpan input);
  /// Always as long as the header says: a shorter stream leaves zeros, and the rest of a longer one is not read.
  static Bytes Decompress(ByteSpan input);

  /// The same, with the block as Base64.
  static std::string Compress(std::string_view input);
  static std::string Decompress(std::string_view input);
};

}  // namespace tavrin
