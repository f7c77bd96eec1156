#pragma once

#include <filesystem>
#include <memory>
#include <span>

#include "platform/window/triangles.h"

struct SDL_Texture;

namespace tavrin {

class Window;

/// Hands back to the system what the textures that have gone held. Without a graphics card their pixels are in the
/// process's own memory, which the allocator would otherwise keep.
void ReturnFreedTextureMemory();

/// Pixels on the graphics card, filtered linearly. It must go before its window does. Errors are thrown.
class GpuTexture final {
 public:
  /// A `Target` is drawn into, and holds its colours multiplied by their alpha.
  enum class Use { Picture, Target };

  GpuTexture(Window& window, glm::ivec2 size, Use use = Use::Picture);

  /// Replaces whole rows, from `firstRow` down.
  void Write(int firstRow, std::span<const Rgba> rows);
  /// Fills it from a file of bare pixels in one Zstandard frame.
  void Load(const std::filesystem::path& file);

 private:
  friend class Window;

  std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> texture;
  glm::ivec2 size;
};

}  // namespace tavrin
