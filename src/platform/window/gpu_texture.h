#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "platform/files/unique_descriptor.h"
#include "platform/window/triangles.h"

struct SDL_Texture;
struct ZSTD_DCtx_s;

namespace tavrin {

class Window;

/// Pixels on the graphics card, filtered linearly. It must go before its window does. Errors are thrown. All that it
/// holds is given back when it goes, whatever the driver.
class GpuTexture final {
 public:
  /// A `Target` is drawn into, and holds its colours multiplied by their alpha. A `Copy` is of the window's size, is
  /// drawn into as the window is, and is copied onto it pixel for pixel.
  enum class Use { Picture, Target, Copy };

  GpuTexture(Window& window, glm::ivec2 size, Use use = Use::Picture);

  glm::ivec2 Size() const { return size; }
  /// Changes whenever texels that something drawn with it may have sampled do, and differs from every other
  /// texture's: what was drawn with a texture of the same version would be drawn the same with this one.
  std::uint64_t Version() const { return version; }
  /// Who writes the texels, and so knows whether anything drawn may have sampled them.
  enum class Written {
    /// Texels that drawing may have sampled: the version changes.
    Anew,
    /// Texels that nothing drawn with the texture has sampled, or the very values that they held: the version stays.
    Unsampled,
  };
  /// Replaces the texels of `area` with `texels`, row by row.
  void Write(const PixelRect& area, std::span<const Rgba> texels, Written written = Written::Anew);
  /// Takes `version`, that of a texture that this one replaces and that has gone: for one that holds the same texels
  /// wherever anything drawn with that one sampled it, and is drawn with the same texture coordinates.
  void Succeed(std::uint64_t version) { this->version = version; }
  /// Fills it from a file of bare pixels in one Zstandard frame, or from its pixels where they were unpacked ahead.
  void Load(const std::filesystem::path& file);
  /// Makes it hold only the top rows of a picture that is `rows` tall, whose texture coordinates it is drawn with.
  /// Keep `rows / Size().y` a power of two, so that each coordinate lands on the very texel that it would have.
  void TakeCoordinatesOf(int rows) { rowsOfCoordinates = rows; }

 private:
  friend class Window;

  /// Gives it a version that no texture has had.
  void Change();

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
  glm::ivec2 size;
  int rowsOfCoordinates = 0;
  std::uint64_t version = 0;
};

/// The pixels of files of bare pixels, unpacked on another thread ahead of the texture that they fill, while the window
/// and its renderer are made: each is taken once, by the first `GpuTexture::Load` of its file and size.
class UnpackedAhead final {
 public:
  /// Unpacks the file, of a picture `width` texels wide, and keeps its pixels. Throws if it cannot be read or is
  /// damaged, keeping nothing.
  static void Unpack(const std::filesystem::path& file, int width);
  /// The pixels of the file, if they were unpacked ahead, at that size, and not yet taken.
  static std::optional<std::vector<Rgba>> Take(const std::filesystem::path& file, glm::ivec2 size);
  /// Lets go of what was not taken.
  static void Forget();

 private:
  struct Pixels {
    std::filesystem::path file;
    int width = 0;
    std::vector<Rgba> texels;
  };
  static std::mutex mutex;
  static std::vector<Pixels> kept;
};

/// Fills a texture from a file of bare pixels in one Zstandard frame, a strip at a time, so that the work can be spread
/// over frames and the pixels are never in memory twice. The frame's window should be small, for the unpacking holds
/// that much of what came before.
class TextureLoad final {
 public:
  /// Reads the file, and throws if it cannot.
  explicit TextureLoad(const std::filesystem::path& file);

  /// Writes up to `rows` more rows of `texture`, which is of the file's size. True once all are written. Throws if the
  /// file is damaged.
  bool Continue(GpuTexture& texture, int rows, GpuTexture::Written written = GpuTexture::Written::Anew) {
    return Advance(texture, rows, written);
  }
  /// Passes over up to `rows` rows without writing them.
  bool Skip(GpuTexture& texture, int rows) { return Advance(texture, rows, std::nullopt); }
  /// The rows written or passed over so far.
  int Row() const { return row; }

 private:
  bool Advance(GpuTexture& texture, int rows, std::optional<GpuTexture::Written> write);

  std::filesystem::path file;
  UniqueDescriptor input;
  /// The piece of the file that is being unpacked.
  std::vector<char> packed;
  std::size_t position = 0;
  std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> stream;
  std::vector<Rgba> strip;
  int row = 0;
};

}  // namespace tavrin
