/*
 * Guards the way from stored bytes or text to a tree, and checks single nodes for the templates
 * that read them. CBOR is walked once by `SkipItem` before the library parses it, while JSON is
 * checked for depth during the parse. Both are first held to the same size.
 */
#include "state/serialization/object_tree.h"

#include <fmt/format.h>

namespace tavrin::tree {

namespace {

constexpr int kDeepest = 32;
constexpr std::size_t kLargest = 16 << 20;

/// Steps over one CBOR item. The library's reader recurses as deep as the bytes lead it and believes the lengths that
/// they claim, so it only gets what has passed here.
void SkipItem(ByteReader& reader, int depth) {
  enum Major { kByteString = 2, kTextString = 3, kArray = 4, kMap = 5, kTag = 6 };
  constexpr int kOneByteFollows = 24;
  constexpr int kEightBytesFollow = 27;

  Expect(depth <= kDeepest, "less nesting");
  // The top three bits are the kind, the low five a small count or the width of the one that
  // follows: 0x82 is an array of 2.
  const std::uint8_t head = reader.Take(1)[0];
  const int major = head >> 5;
  const int info = head & 0x1F;
  Expect(info <= kEightBytesFollow && major != kTag, "a plain item of a definite length");

  auto count = static_cast<std::uint64_t>(info);
  if (info >= kOneByteFollows) {
    count = 0;
    // 24 to 27 mean 1, 2, 4 or 8 bytes, highest first: 0x59 0x01 0x00 opens a byte string of 256.
    for (const std::uint8_t byte : reader.Take(1u << (info - kOneByteFollows))) count = count << 8 | byte;
  }
  if (major == kByteString || major == kTextString) reader.Take(count);
  // Numbers and simple values end here, as their bytes were taken with the count.
  if (major != kArray && major != kMap) return;
  for (; count > 0; --count) {
    if (major == kMap) SkipItem(reader, depth + 1);
    SkipItem(reader, depth + 1);
  }
}

}  // namespace

void Expect(bool holds, std::string_view what) {
  if (!holds) throw std::runtime_error(fmt::format("Malformed stored data: expected {}", what));
}

std::int64_t ReadInteger(const ObjectTree& node, std::int64_t min, std::int64_t max) {
  Expect(node.is_number_integer(), "an integer");
  const auto number = node.get<std::int64_t>();
  // Above the signed range the conversion wraps: 18446744073709551615 becomes -1, which could pass
  // the limits.
  const bool wrapped = node.is_number_unsigned() && number < 0;
  Expect(!wrapped && number >= min && number <= max, "a smaller integer");
  return number;
}

Bytes ReadBytes(const ObjectTree& node) {
  // JSON text has no binary type, and carries one as an object.
  return node.is_binary() ? Bytes(node.get_binary()) : node.at("bytes").get<Bytes>();
}

const std::string& TagIn(const ObjectTree& pair) {
  Expect(pair.is_array() && pair.size() == 2 && pair[0].is_string(), "a tagged value");
  return pair[0].get_ref<const std::string&>();
}

Bytes ToCbor(const ObjectTree& root) { return ObjectTree::to_cbor(root); }

ObjectTree FromCbor(ByteSpan bytes) {
  Expect(bytes.size() <= kLargest, "fewer bytes");
  ByteReader reader(bytes);
  SkipItem(reader, 0);
  // Bytes left after the first item were not walked, and make the library throw.
  return ObjectTree::from_cbor(bytes.data(), bytes.data() + bytes.size());
}

std::string ToJsonText(const ObjectTree& root) { return root.dump(); }

ObjectTree FromJsonText(std::string_view text) {
  Expect(text.size() <= kLargest, "fewer bytes");
  return ObjectTree::parse(text, [](int depth, ObjectTree::parse_event_t, ObjectTree&) {
    Expect(depth <= kDeepest, "less nesting");
    return true;
  });
}

}  // namespace tavrin::tree
