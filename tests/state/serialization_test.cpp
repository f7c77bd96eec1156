/*
 * Writes a small object tree through four serializers and reads it back, then gives the binary
 * reader damaged input and checks compressed blocks on their own. Drawing holds what a format
 * could blur: subclasses behind a base pointer, an absent list beside an empty one, and numbers
 * that differ in type alone. Serializer failures come back as an empty result plus a logged error,
 * while a bad compressed block throws.
 */
#include "state/serialization/compression.h"
#include "state/serialization/serializers.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

struct IShape {
  virtual ~IShape() = default;
};
struct Dot : IShape {
  static constexpr std::string_view kTypeTag = "Dot";
  void Fields(auto& field) { field("cell", cell); }
  Vector2Int cell;
};
struct Blob : IShape {
  static constexpr std::string_view kTypeTag = "Blob";
  void Fields(auto& field) { field("bytes", bytes); }
  Bytes bytes;
};
struct Stranger : IShape {};

struct Drawing {
  static constexpr std::string_view kTypeTag = "Drawing";
  void Fields(auto& field) {
    field("shapes", shapes);
    field("absent", absent);
    field("empty", empty);
    field("values", values);
  }
  std::vector<std::shared_ptr<IShape>> shapes;
  std::optional<std::vector<bool>> absent;
  std::optional<std::vector<bool>> empty;
  std::map<std::string, StoredValue> values;
};

}  // namespace

// A specialization can't be declared inside the unnamed namespace, so that one is closed here and
// reopened below. Stranger is not in the list, which the test of unregistered classes relies on.
template <>
struct Subtypes<IShape> {
  using Types = std::tuple<Dot, Blob>;
};

namespace {

using SerializerTest = RunTest;

template <class Serializer>
void ExpectRoundTrip() {
  auto dot = std::make_shared<Dot>();
  dot->cell = {3, -4};
  auto blob = std::make_shared<Blob>();
  blob->bytes = {0, 255};
  // The blob comes before the dot, the reverse of their order in Subtypes, so the class has to be
  // found by its tag and not by position.
  const Drawing drawing{
      {blob, dot},
      std::nullopt,
      std::vector<bool>(),
      {{"int", StoredValue::Of(5)}, {"long", StoredValue::Of(std::int64_t{5})}, {"float", StoredValue::Of(0.1f)}}};

  const Serializer serializer;
  Drawing read = serializer.Deserialize(serializer.Serializer(drawing).value()).value();
  // This one is an assertion because the next lines index the list. A shape read back as the wrong
  // class makes the reference cast throw.
  ASSERT_THAT(read.shapes, SizeIs(2));
  EXPECT_THAT(dynamic_cast<Blob&>(*read.shapes[0]).bytes, ElementsAre(0, 255));
  EXPECT_EQ(dynamic_cast<Dot&>(*read.shapes[1]).cell, Vector2Int(3, -4));
  EXPECT_EQ(read.absent, std::nullopt);
  EXPECT_EQ(read.empty, std::vector<bool>());
  EXPECT_EQ(read.values["int"].As<int>(), 5);
  // A value answers to the type it was stored as: the int 5 is refused as a 64-bit integer, though
  // the number would fit.
  EXPECT_EQ(read.values["int"].As<std::int64_t>(), std::nullopt);
  EXPECT_EQ(read.values["int"].As<float>(), std::nullopt);
  EXPECT_EQ(read.values["long"].As<std::int64_t>(), 5);
  EXPECT_EQ(read.values["long"].As<int>(), std::nullopt);
  EXPECT_EQ(read.values["float"].As<float>(), 0.1f);
}

TEST_F(SerializerTest, EveryFormKeepsTypesApartAndAbsentApartFromEmpty) {
  ExpectRoundTrip<BinaryByteSerializer<Drawing>>();
  ExpectRoundTrip<BinaryStringSerializer<Drawing>>();
  ExpectRoundTrip<ObjectJsonSerializer<Drawing>>();
  ExpectRoundTrip<EngineJsonSerializer<Drawing>>();
}

TEST_F(SerializerTest, HostileBytesAreLoggedAndGiveNothing) {
  const auto cbor = [](const char* json) { return tree::ToCbor(ObjectTree::parse(json)); };
  // 4294967296 is 2^32, one more than 32 bits hold. The two blocks of a million bytes would
  // exhaust the stack of a reader that recursed for each byte, and the last case claims its items
  // in five bytes, so the claim can't decide how much to allocate.
  const std::map<std::string, Bytes> cases = {
      {"nothing", {}},
      {"another type", cbor(R"(["Dot", {}])")},
      {"an unregistered type", cbor(R"(["Drawing", {"shapes": [["Stranger", {}]]}])")},
      {"an integer too large", cbor(R"(["Drawing", {"shapes": [["Dot", {"cell": [4294967296, 0]}]]}])")},
      {"endless lists", Bytes(1'000'000, 0x81)},
      {"endless string chunks", Bytes(1'000'000, 0x7F)},
      {"a list that claims four billion items", {0x9A, 0xFF, 0xFF, 0xFF, 0xFF}},
  };
  for (const auto& [name, bytes] : cases) {
    EXPECT_FALSE(BinaryByteSerializer<Drawing>().Deserialize(bytes)) << name;
    EXPECT_THAT(Console::TakeErrors(), SizeIs(1)) << name;
  }
}

TEST_F(SerializerTest, AnUnregisteredClassIsNotWritten) {
  const Drawing drawing{.shapes = {std::make_shared<Stranger>()}};
  EXPECT_EQ(BinaryByteSerializer<Drawing>().Serializer(drawing), std::nullopt);
  EXPECT_EQ(NativeByteSerializer<Drawing>().Serializer(drawing), Bytes());
  EXPECT_THAT(Console::TakeErrors(), SizeIs(2));
}

TEST(Compression, TheHeaderDecidesTheLength) {
  Bytes block = CompressionUtility::Compress(AsBytes("abc"));
  // The length comes first in four bytes, lowest first, and then the gzip stream. The header wins
  // over the stream: 5 pads the three letters with two zeros, and 2 drops the last.
  EXPECT_THAT(ByteSpan(block).first(6), ElementsAre(3, 0, 0, 0, 0x1F, 0x8B));
  EXPECT_THAT(CompressionUtility::Decompress(block), ElementsAre('a', 'b', 'c'));
  block[0] = 5;
  EXPECT_THAT(CompressionUtility::Decompress(block), ElementsAre('a', 'b', 'c', 0, 0));
  block[0] = 2;
  EXPECT_THAT(CompressionUtility::Decompress(block), ElementsAre('a', 'b'));

  EXPECT_EQ(CompressionUtility::Decompress(CompressionUtility::Compress(Bytes())), Bytes());
  EXPECT_EQ(CompressionUtility::Decompress(CompressionUtility::Compress("Grüße")), "Grüße");
  EXPECT_EQ(ConverterHelper::BytesToString(Bytes{'a', 0xFF}), "a\uFFFD");
}

TEST(Compression, ADamagedOrImplausibleBlockIsRefused) {
  const Bytes good = CompressionUtility::Compress(AsBytes("a few words to compress"));
  const auto with = [&](std::size_t index, std::uint8_t value) {
    Bytes block = good;
    block[index] = value;
    return block;
  };
  // In order: a block shorter than its header, a length with the top bit set, one of about two
  // billion, one of 1048599 for 23 real bytes, a broken gzip signature, a checksum that can't
  // match because one of its bytes is inverted, and a stream cut short.
  for (const Bytes& block : {Bytes{3, 0}, with(3, 0x80), with(3, 0x7F), with(2, 0x10), with(4, 0),
                             with(good.size() - 6, ~good[good.size() - 6]), Bytes(good.begin(), good.begin() + 20)}) {
    EXPECT_THROW(CompressionUtility::Decompress(block), std::runtime_error);
  }
}

}  // namespace
}  // namespace tavrin
