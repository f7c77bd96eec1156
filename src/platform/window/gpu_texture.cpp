/*
 * Creates SDL textures and fills them with RGBA pixels, either handed over by the caller or
 * unpacked from a Zstandard file. A load first asks a mutex-guarded list for pixels that were
 * unpacked beforehand, and otherwise streams the file into the texture strip by strip. Both ways
 * end in the same write, which also settles whether the texture gets a new version. Failures are
 * thrown as runtime errors.
 */
#include "platform/window/gpu_texture.h"

#include <SDL.h>
#include <fmt/format.h>
#include <zstd.h>

#include <algorithm>
#include <vector>

#include "platform/files/folder.h"
#include "platform/window/window.h"

namespace tavrin {

namespace {

std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> MakeTexture(SDL_Renderer* renderer, glm::ivec2 size,
                                                                 GpuTexture::Use use) {
  return {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                            use == GpuTexture::Use::Picture ? SDL_TEXTUREACCESS_STATIC : SDL_TEXTUREACCESS_TARGET,
                            size.x, size.y),
          SDL_DestroyTexture};
}

}  // namespace

void GpuTexture::Change() {
  // Of the whole process, so that a texture made in the place of another is never taken for it.
  static std::uint64_t lastVersion = 0;
  // Counted up before use, so the first version is 1. The counter has no lock: calls must not
  // overlap between threads.
  version = ++lastVersion;
}

GpuTexture::GpuTexture(Window& window, glm::ivec2 size, Use use) : texture(nullptr, SDL_DestroyTexture), size(size) {
  Change();
  texture = MakeTexture(window.renderer.get(), size, use);
  if (!texture)
    throw std::runtime_error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
  // Nearest filtering without blending makes a copy replace what lies under it, alpha included.
  if (use == Use::Copy) {
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  // Colours here are already multiplied by alpha, so the source factor is one: white at half alpha
  // is held as about 128, and plain blending would halve it again to 64. Where the custom mode is
  // refused, the plain one set above stays.
  if (use == Use::Target) {
    // The software renderer refuses this, and shows soft edges a little darker.
    SDL_SetTextureBlendMode(
        texture.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  }
}

void GpuTexture::Write(const PixelRect& area, std::span<const Rgba> texels, Written written) {
  if (written == Written::Anew) Change();
  // The maximum is exclusive, so the difference is the full extent. SDL reads through a bare
  // pointer, so the texels must number at least width times height.
  const glm::ivec2 extent = area.max - area.min;
  const SDL_Rect rect{area.min.x, area.min.y, extent.x, extent.y};
  if (SDL_UpdateTexture(texture.get(), &rect, texels.data(), extent.x * static_cast<int>(sizeof(Rgba))) != 0) {
    throw std::runtime_error(fmt::format("Cannot fill a texture: {}", SDL_GetError()));
  }
}

void GpuTexture::Load(const std::filesystem::path& file) {
  if (std::optional<std::vector<Rgba>> texels = UnpackedAhead::Take(file, size)) {
    Write({{0, 0}, size}, *texels);
    return;
  }
  // Asking for the full height finishes in one call or throws, so the result needs no check.
  TextureLoad(file).Continue(*this, size.y);
}

std::mutex UnpackedAhead::mutex;
std::vector<UnpackedAhead::Pixels> UnpackedAhead::kept;

void UnpackedAhead::Unpack(const std::filesystem::path& file, int width) {
  // The largest page that a texture holds, at most 8192 texels square, packs to less than this.
  constexpr std::int64_t kLargestBytes = std::int64_t{1} << 28;
  const std::optional<Bytes> packed = FileAt(file).Read(kLargestBytes);
  if (!packed) throw std::runtime_error("Cannot read " + file.string() + ": there is no such file");
  const unsigned long long bytes = ZSTD_getFrameContentSize(packed->data(), packed->size());
  const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Rgba);
  // A width of zero must be caught before the remainder, which would divide by zero. A frame whose
  // header omits its size is refused too.
  if (width <= 0 || bytes == ZSTD_CONTENTSIZE_UNKNOWN || bytes == ZSTD_CONTENTSIZE_ERROR || bytes % rowBytes != 0) {
    throw std::runtime_error(file.string() + " is damaged");
  }
  std::vector<Rgba> texels(bytes / sizeof(Rgba));
  // Zstandard returns its error codes as sizes too, so one comparison catches both a failure and a
  // short result.
  if (ZSTD_decompress(texels.data(), bytes, packed->data(), packed->size()) != bytes) {
    throw std::runtime_error(file.string() + " is damaged");
  }
  // Locked only after the slow unpacking, so that a take meanwhile does not wait for it.
  const std::lock_guard lock(mutex);
  kept.push_back({file, width, std::move(texels)});
}

std::optional<std::vector<Rgba>> UnpackedAhead::Take(const std::filesystem::path& file, glm::ivec2 size) {
  const std::lock_guard lock(mutex);
  // Width and texel count together fix the height: 5000 texels at width 100 match only 100x50.
  const auto found = std::ranges::find_if(kept, [&](const Pixels& pixels) {
    return pixels.width == size.x && pixels.file == file &&
           pixels.texels.size() == static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y);
  });
  if (found == kept.end()) return std::nullopt;
  std::vector<Rgba> texels = std::move(found->texels);
  kept.erase(found);
  return texels;
}

void UnpackedAhead::Forget() {
  const std::lock_guard lock(mutex);
  kept.clear();
}

TextureLoad::TextureLoad(const std::filesystem::path& file)
    : file(file), input(FileAt(file).OpenToRead()), stream(ZSTD_createDStream(), ZSTD_freeDStream) {
  if (!input) throw std::runtime_error("Cannot read " + file.string() + ": there is no such file");
}

bool TextureLoad::Advance(GpuTexture& texture, int rows, std::optional<GpuTexture::Written> write) {
  // A strip at a time, and the file a piece at a time, so that the page is never in memory twice.
  constexpr int kStripRows = 64;
  constexpr std::size_t kPieceBytes = 1 << 16;
  const glm::ivec2 size = texture.Size();
  const int end = std::min(size.y, row + rows);
  // The decoder, the unread input and the row outlast the call, so the next one resumes here. 100
  // rows go as strips of 64 and 36.
  while (row < end) {
    const int count = std::min(kStripRows, end - row);
    strip.resize(static_cast<std::size_t>(count) * size.x);
    ZSTD_outBuffer output{strip.data(), strip.size() * sizeof(Rgba), 0};
    while (output.pos < output.size) {
      if (position == packed.size()) {
        packed.resize(kPieceBytes);
        long count = -1;
        while ((count = read(input.Get(), packed.data(), packed.size())) < 0 && errno == EINTR) {
        }
        packed.resize(static_cast<std::size_t>(std::max(count, 0L)));
        position = 0;
        // Both the end of the file and a failed read leave the piece empty; without this the loop
        // would never end.
        if (packed.empty()) throw std::runtime_error(file.string() + " is damaged");
      }
      ZSTD_inBuffer piece{packed.data(), packed.size(), position};
      const std::size_t result = ZSTD_decompressStream(stream.get(), &output, &piece);
      position = piece.pos;
      if (ZSTD_isError(result)) throw std::runtime_error(file.string() + " is damaged");
    }
    // Skipped rows are unpacked all the same, since later ones depend on the stream's state.
    if (write) texture.Write({{0, row}, {size.x, row + count}}, strip, *write);
    row += count;
  }
  return row == size.y;
}

}  // namespace tavrin
