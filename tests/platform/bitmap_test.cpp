/*
 * Saves a small bitmap as a PNG and reads it back through libpng itself, so that the writer is
 * checked by an independent reader.
 */
#include <gtest/gtest.h>
#include <png.h>

#include "platform/files/folders.h"
#include "platform/window/window.h"

namespace tavrin {
namespace {

TEST(Bitmap, SavesEveryChannelOfEveryPixelAsAPng) {
  // No two channels alike, so that a swapped channel, a flipped row or a wrong stride shows.
  Bitmap bitmap{{3, 2}, {}};
  // Pixel 5, for one, is 200, 201, 202, 55: the last channel falls while the others rise.
  for (int i = 0; i < 6; ++i) {
    const auto level = static_cast<std::uint8_t>(40 * i);
    bitmap.pixels.push_back({level, static_cast<std::uint8_t>(level + 1), static_cast<std::uint8_t>(level + 2),
                             static_cast<std::uint8_t>(255 - level)});
  }
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.Path() / "shot.png";
  bitmap.SavePng(file);

  // libpng's simplified reader needs a zeroed struct with its version set before the read begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_file(&image, file.c_str())) << image.message;
  image.format = PNG_FORMAT_RGBA;
  std::vector<Rgba> read(static_cast<std::size_t>(image.width) * image.height);
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, read.data(), 0, nullptr)) << image.message;
  EXPECT_EQ(glm::ivec2(image.width, image.height), bitmap.size);
  EXPECT_EQ(read, bitmap.pixels);

  // The parent folder is missing, and the failure must be thrown.
  EXPECT_THROW(bitmap.SavePng(folder.Path() / "no such folder" / "shot.png"), std::runtime_error);
}

}  // namespace
}  // namespace tavrin
