/*
 * Packs blocks by hand and checks that lengths, names and counts beyond the limits are refused
 * with the same reason by UnpackBlocks from memory and by PackedBlocks from a file. A count
 * exactly at the limit has to pass both.
 */
#include "platform/files/named_blocks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {
namespace {

/// Blocks of the names, each of one byte, packed as a file would hold them.
Bytes Packed(const std::vector<std::string>& names) {
  // A block is a four-byte name length, the name, a four-byte size and the content, so the name
  // "a" gives 4 + 1 + 4 + 1 = 10 bytes.
  Bytes packed;
  for (const std::string& name : names) {
    AppendUint32(packed, static_cast<std::uint32_t>(name.size()));
    Append(packed, AsBytes(name));
    AppendUint32(packed, 1);
    packed.push_back(7);
  }
  return packed;
}

struct Declared {
  const char* what;
  Bytes packed;
  testing::Matcher<std::string> refusal;
};

TEST(NamedBlocks, WhatAFileDeclaresIsBoundedBeforeAnythingIsTakenForIt) {
  Bytes longName;
  // No name follows, so the refusal has to come from the declared length alone.
  AppendUint32(longName, BlockLimits::kLongestName + 1);
  Bytes hugeBlock = Packed({"a"});
  // Dropping the last 5 of 10 bytes leaves the name; the new size then declares 4,294,967,295
  // bytes where none follow.
  hugeBlock.resize(hugeBlock.size() - 5);
  AppendUint32(hugeBlock, 0xFFFFFFFF);
  const std::vector<Declared> rows = {
      {"zeros: blocks without a name", Bytes(1 << 20), testing::HasSubstr("has no name")},
      {"a name longer than any", longName, testing::HasSubstr("has a name of")},
      {"more blocks than any set", Packed(std::vector<std::string>(BlockLimits::kMostBlocks + 1, "a")),
       testing::HasSubstr("more than")},
      {"a block past the end", hugeBlock,
       testing::AnyOf(testing::HasSubstr("cut short"), testing::HasSubstr("too soon"))},
  };
  const TemporaryFolder folder;
  for (const Declared& row : rows) {
    EXPECT_THAT([&] { UnpackBlocks(row.packed); }, testing::ThrowsMessage<std::runtime_error>(row.refusal)) << row.what;
    WriteWholeFile(folder.Path() / "bundle", row.packed);
    EXPECT_THAT([&] { PackedBlocks::Open(folder.Path() / "bundle"); },
                testing::ThrowsMessage<std::runtime_error>(row.refusal))
        << row.what;
  }
  const Bytes most = Packed(std::vector<std::string>(BlockLimits::kMostBlocks, "a"));
  // All blocks share one name and leave one entry, so the limit counts the blocks read and not the
  // names kept.
  EXPECT_EQ(UnpackBlocks(most).size(), 1);
  WriteWholeFile(folder.Path() / "bundle", most);
  EXPECT_EQ(PackedBlocks::Open(folder.Path() / "bundle").Find("a"), Bytes{7});
}

}  // namespace
}  // namespace tavrin
