#include "platform/window/gpu_texture.h"

#include <SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <zstd.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/files/folder.h"
#include "platform/window/window.h"

namespace tavrin {

namespace {

struct AddressRange {
  std::uintptr_t begin;
  std::uintptr_t end;
};

/// The process's private memory that no file backs, as the allocator maps it, in the order of the addresses.
std::vector<AddressRange> AnonymousMemory() {
  std::vector<AddressRange> ranges;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> maps(std::fopen("/proc/self/maps", "r"), std::fclose);
  if (!maps) return ranges;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), maps.get())) {
    unsigned long begin = 0;
    unsigned long end = 0;
    std::array<char, 5> access{};
    unsigned long offset = 0;
    unsigned device = 0;
    unsigned minor = 0;
    unsigned long inode = 0;
    int consumed = 0;
    if (std::sscanf(line.data(), "%lx-%lx %4s %lx %x:%x %lu %n", &begin, &end, access.data(), &offset, &device, &minor,
                    &inode, &consumed) < 7) {
      continue;
    }
    const bool named = line[consumed] != '\n' && line[consumed] != '\0';
    if (inode == 0 && !named && std::string_view(access.data()) == "rw-p") ranges.push_back({begin, end});
  }
  return ranges;
}

/// The one range of `after` that was not in `before` and is of `bytes` or a little more, as a block for texels is
/// mapped with its rows padded: empty if there is no such range, or more than one.
std::span<std::byte> NewBlock(const std::vector<AddressRange>& before, const std::vector<AddressRange>& after,
                              std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::span<std::byte> found;
  int matches = 0;
  for (AddressRange range : after) {
    // What of it lay in `before` is cut away, from either end; a range that was mapped next to an old one is merged
    // with it.
    for (const AddressRange& old : before) {
      if (old.end <= range.begin || old.begin >= range.end) continue;
      if (old.begin <= range.begin) range.begin = std::max(range.begin, old.end);
      if (old.end >= range.end) range.end = std::min(range.end, old.begin);
      if (old.begin > range.begin && old.end < range.end) range.end = old.begin;
    }
    const std::size_t size = range.end > range.begin ? range.end - range.begin : 0;
    if (size >= bytes && size <= bytes + bytes / 32 + 16 * page) {
      found = {reinterpret_cast<std::byte*>(range.begin), size};
      ++matches;
    }
  }
  return matches == 1 ? found : std::span<std::byte>();
}

/// Whether the page at `start` holds only zeros. The block around the texels is the allocator's, whose notes in it the
/// address sanitizer would take for reads out of bounds.
[[clang::no_sanitize("address")]] bool IsZeroPage(const std::byte* start, std::size_t page) {
  const auto* words = reinterpret_cast<const std::uint64_t*>(start);
  std::uint64_t any = 0;
  for (std::size_t i = 0; i < page / sizeof(std::uint64_t); ++i) any |= words[i];
  return any == 0;
}

/// Gives back the pages of `memory` that hold only zeros, and counts them.
std::size_t GiveBackZeroPages(std::span<std::byte> memory) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  const auto isZero = [&](std::size_t at) { return IsZeroPage(memory.data() + at, page); };
  std::size_t given = 0;
  std::size_t run = 0;
  const auto giveBack = [&](std::size_t end) {
    if (run >= end) return;
    madvise(memory.data() + run, end - run, MADV_DONTNEED);
    given += (end - run) / page;
  };
  for (std::size_t at = 0; at < memory.size(); at += page) {
    if (!isZero(at)) {
      giveBack(at);
      run = at + page;
    }
  }
  giveBack(memory.size());
  return given;
}

std::unique_ptr<SDL_Texture, void (*)(SDL_Texture*)> MakeTexture(SDL_Renderer* renderer, glm::ivec2 size,
                                                                 GpuTexture::Use use) {
  return {SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32,
                            use == GpuTexture::Use::Picture || use == GpuTexture::Use::Part ? SDL_TEXTUREACCESS_STATIC
                                                                                            : SDL_TEXTUREACCESS_TARGET,
                            size.x, size.y),
          SDL_DestroyTexture};
}

}  // namespace

void ReturnFreedTextureMemory() { malloc_trim(0); }

void SetUpAllocator() {
  // Otherwise, once a large block is freed, as the splash's pages are, the allocator takes every block up to its size
  // from the heap, which seldom shrinks when one of them is freed.
  constexpr int kLeastMappedBytes = 128 * 1024;
  mallopt(M_MMAP_THRESHOLD, kLeastMappedBytes);
  // Each thread that allocates would otherwise take a heap of its own, which keeps what the thread frees: the driver's
  // and ours seldom allocate at once, so they share the main thread's.
  mallopt(M_ARENA_MAX, 1);
}

void GpuTexture::Change() {
  // Of the whole process, so that a texture made in the place of another is never taken for it.
  static std::uint64_t lastVersion = 0;
  version = ++lastVersion;
}

GpuTexture::GpuTexture(Window& window, glm::ivec2 size, Use use) : texture(nullptr, SDL_DestroyTexture), size(size) {
  Change();
  // Software GL takes a block of the process's memory for the texels and clears it: the one new block of their size.
  const std::size_t bytes = static_cast<std::size_t>(size.x) * size.y * sizeof(Rgba);
  const bool part = use == Use::Part && window.KeepsPicture();
  const std::vector<AddressRange> before = part ? AnonymousMemory() : std::vector<AddressRange>();
  texture = MakeTexture(window.renderer.get(), size, use);
  if (!texture)
    throw std::runtime_error(fmt::format("Cannot make a {}x{} texture: {}", size.x, size.y, SDL_GetError()));
  if (part) {
    memory = NewBlock(before, AnonymousMemory(), bytes);
    // All but the allocator's note at its start is cleared; anything else is not the texture's.
    const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    if (!memory.empty() && GiveBackZeroPages(memory) + 2 < memory.size() / page) memory = {};
  }
  if (use == Use::Copy) {
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_NONE);
    return;
  }
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  if (use == Use::Target) {
    // The software renderer refuses this, and shows soft edges a little darker.
    SDL_SetTextureBlendMode(
        texture.get(),
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD));
  }
}

void GpuTexture::Write(const PixelRect& area, std::span<const Rgba> texels) {
  Change();
  const glm::ivec2 extent = area.max - area.min;
  const SDL_Rect rect{area.min.x, area.min.y, extent.x, extent.y};
  if (SDL_UpdateTexture(texture.get(), &rect, texels.data(), extent.x * static_cast<int>(sizeof(Rgba))) != 0) {
    throw std::runtime_error(fmt::format("Cannot fill a texture: {}", SDL_GetError()));
  }
}

void GpuTexture::Load(const std::filesystem::path& file) { TextureLoad(file).Continue(*this, size.y); }

void GpuTexture::GiveBackEmptyMemory() {
  if (!memory.empty()) GiveBackZeroPages(memory);
}

TextureLoad::TextureLoad(const std::filesystem::path& file)
    : file(file), input(FileAt(file).OpenToRead()), stream(ZSTD_createDStream(), ZSTD_freeDStream) {
  if (!input) throw std::runtime_error("Cannot read " + file.string() + ": there is no such file");
}

bool TextureLoad::Advance(GpuTexture& texture, int rows, bool write) {
  // A strip at a time, and the file a piece at a time, so that the page is never in memory twice.
  constexpr int kStripRows = 64;
  constexpr std::size_t kPieceBytes = 1 << 16;
  const glm::ivec2 size = texture.Size();
  const int end = std::min(size.y, row + rows);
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
        if (packed.empty()) throw std::runtime_error(file.string() + " is damaged");
      }
      ZSTD_inBuffer piece{packed.data(), packed.size(), position};
      const std::size_t result = ZSTD_decompressStream(stream.get(), &output, &piece);
      position = piece.pos;
      if (ZSTD_isError(result)) throw std::runtime_error(file.string() + " is damaged");
    }
    if (write) texture.Write({{0, row}, {size.x, row + count}}, strip);
    row += count;
  }
  return row == size.y;
}

}  // namespace tavrin
