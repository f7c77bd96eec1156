/*
 * Views bytes as text and text as bytes without copying, and builds and reads little-endian
 * blocks. AsBytes, AsText and ByteReader borrow their memory, which must outlive the views they
 * give.
 */
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tavrin {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

inline void Append(Bytes& to, ByteSpan bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

/// Little-endian.
inline void AppendUint32(Bytes& to, std::uint32_t value) {
  for (int shift = 0; shift < 32; shift += 8) to.push_back(static_cast<std::uint8_t>(value >> shift));
}

/// Takes pieces off the front of a block, and throws rather than read past its end.
class ByteReader final {
 public:
  explicit ByteReader(ByteSpan bytes) : rest(bytes) {}

  ByteSpan Rest() const { return rest; }

  ByteSpan Take(std::uint64_t count) {
    // Tested before the cut, so a take that throws leaves the rest as it was.
    if (count > rest.size()) throw std::runtime_error("the data ends too soon");
    const ByteSpan piece = rest.first(count);
    rest = rest.subspan(count);
    return piece;
  }

  /// Little-endian.
  std::uint32_t TakeUint32() {
    const ByteSpan b = Take(4);
    // The last byte is widened first: shifted as an int, 128 or more would reach the sign bit.
    return b[0] | b[1] << 8 | b[2] << 16 | std::uint32_t{b[3]} << 24;
  }

 private:
  ByteSpan rest;
};

}  // namespace tavrin
