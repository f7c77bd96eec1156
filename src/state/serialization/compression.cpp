/*
 * Each direction runs zlib once over a single output buffer sized beforehand, by deflateBound when
 * packing and by the stored length when unpacking. Packing writes the header first and lets zlib
 * fill the space behind it; unpacking checks the header before it allocates the output. The text
 * overloads wrap the byte ones in Base64.
 */
#include "state/serialization/compression.h"

#define ZLIB_CONST
#include <fmt/format.h>
#include <zlib.h>

#include <memory>

#include "state/serialization/converter_helper.h"

namespace tavrin {

namespace {

// Adding 16 makes zlib write and expect a gzip wrapper instead of its own.
constexpr int kGzipWindow = MAX_WBITS + 16;
constexpr int kDefaultMemoryLevel = 8;
constexpr std::int64_t kLargest = 64 << 20;
/// Deflate cannot make one byte into more than this many.
constexpr std::int64_t kBestRatio = 1032;

using StreamEnd = std::unique_ptr<z_stream, int (*)(z_streamp)>;

void Connect(z_stream& stream, ByteSpan input, std::span<std::uint8_t> output) {
  stream.next_in = input.data();
  stream.avail_in = static_cast<uInt>(input.size());
  stream.next_out = output.data();
  stream.avail_out = static_cast<uInt>(output.size());
}

}  // namespace

Bytes CompressionUtility::Compress(ByteSpan input) {
  if (std::ssize(input) > kLargest) throw std::length_error("The data is too large for one compressed block");
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindow, kDefaultMemoryLevel, Z_DEFAULT_STRATEGY) !=
      Z_OK) {
    throw std::bad_alloc();
  }
  const StreamEnd end(&stream, deflateEnd);

  Bytes block;
  AppendUint32(block, static_cast<std::uint32_t>(input.size()));
  const std::size_t header = block.size();
  block.resize(header + deflateBound(&stream, input.size()));
  Connect(stream, input, std::span(block).subspan(header));
  // One call is enough because deflateBound covers the worst case, so any other result is a
  // failure.
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) throw std::runtime_error("The data could not be compressed");
  block.resize(header + stream.total_out);
  return block;
}

Bytes CompressionUtility::Decompress(ByteSpan input) {
  ByteReader reader(input);
  const auto length = static_cast<std::int32_t>(reader.TakeUint32());
  // Ten bytes after the header can claim at most 10320, and a header of 0xFFFFFFFF reads as -1 and
  // is refused.
  if (length < 0 || length > kLargest || length > std::ssize(reader.Rest()) * kBestRatio) {
    throw std::runtime_error(fmt::format("A compressed block of {} bytes cannot hold {}", input.size(), length));
  }
  Bytes output(static_cast<std::size_t>(length));
  if (output.empty()) return output;

  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindow) != Z_OK) throw std::bad_alloc();
  const StreamEnd end(&stream, inflateEnd);
  Connect(stream, reader.Rest(), output);
  const int result = inflate(&stream, Z_NO_FLUSH);
  // Z_OK with room left means that the input ran out early; with the output full, the header's
  // length has been reached.
  const bool filled = result == Z_OK && stream.avail_out == 0;
  if (result != Z_STREAM_END && !filled) throw std::runtime_error("A compressed block is damaged");
  return output;
}

std::string CompressionUtility::Compress(std::string_view input) {
  return ConverterHelper::ToBase64(Compress(AsBytes(input)));
}

std::string CompressionUtility::Decompress(std::string_view input) {
  return ConverterHelper::BytesToString(Decompress(ConverterHelper::FromBase64(input)));
}

}  // namespace tavrin
