#pragma once

#include "platform/files/bytes.h"

namespace tavrin {

/// Between text and bytes.
struct ConverterHelper {
  static Bytes StringToBytes(std::string_view data) { return {data.begin(), data.end()}; }
  /// Whatever is not UTF-8 becomes the replacement character.
  static std::string BytesToString(ByteSpan bytes);

  /// The standard alphabet, with padding.
  static std::string ToBase64(ByteSpan bytes);
  /// Throws on anything else.
  static Bytes FromBase64(std::string_view text);
};

}  // namespace tavrin
