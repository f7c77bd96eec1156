#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "platform/files/unique_descriptor.h"
#include "platform/window/triangles.h"

struct SDL_Texture;
struct ZSTD_DCtx_s;

namespace tavrin {

class Window;

/// Hands back to the system what the textures that have gone held. Without a graphics card their pixels are in the
/// process's own memory, which the allocator would otherwise keep.
void ReturnFreedTextureMemory();
/// Has every large block of memory, as a texture's, mapped on its own, so that freeing it gives it back at once, and
/// all threads share one heap. Call it before the window is made.
void SetUpAllocator();

/// Pixels on the graphics card, filtered linearly. It must go before its window does. Errors are thrown.
class GpuTexture final {
 public:
  /// A `Target` is drawn into, and holds its colours multiplied by their alpha. A `Copy` is of the window's size, is
  /// drawn into as the window is, and is copied onto it pixel for pixel. A `Part` is a `Picture` of which only some
  /// rows may be written, and whose texels that hold nothing can give back their memory.
  enum class Use { Picture, Part, Target, Copy };

  GpuTexture(Window& window, glm::ivec2 size, Use use = Use::Picture);

  glm::ivec2 Size() const { return size; }
  /// Changes whenever its pixels do, and differs from every other texture's.
  std::uint64_t Version() const { return version; }
  /// Replaces the texels of `area` with `texels`, row by row.
  void Write(const PixelRect& area, std::span<const Rgba> texels);
  /// Fills it from a file of bare pixels in one Zstandard frame.
  void Load(const std::filesystem::path& file);
  /// Of a `Part`, where its texels are in the process's own memory, as without a graphics card: gives that memory back
  /// to the system wherever a whole page of it holds only zeros, as it does where nothing has been written. The system
  /// gives zeros again where it is read, and takes new memory where it is written.
  void GiveBackEmptyMemory();
  /// Whether `GiveBackEmptyMemory` can do anything.
  bool CanGiveBackMemory() const { return !memory.empty(); }
  /// Makes it hold only the top rows of a picture that is `rows` tall, whose texture coordinates it is drawn with.
  /// Keep `rows / Size().y` a power of two, so that each coordinate lands on the very texel that it would have.
  void TakeCoordinatesOf(int rows) { rowsOfCoordinates = rows; }

 private:
  friend class Window;

  /// Gives it a version that no texture has had.
  void Change();

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
  glm::ivec2 size;
  /// Where its texels lie in the process's memory, when that could be told; empty otherwise.
  std::span<std::byte> memory;
  int rowsOfCoordinates = 0;
  std::uint64_t version = 0;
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
  bool Continue(GpuTexture& texture, int rows) { return Advance(texture, rows, true); }
  /// Passes over up to `rows` rows without writing them.
  bool Skip(GpuTexture& texture, int rows) { return Advance(texture, rows, false); }
  /// The rows written or passed over so far.
  int Row() const { return row; }

 private:
  bool Advance(GpuTexture& texture, int rows, bool write);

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
