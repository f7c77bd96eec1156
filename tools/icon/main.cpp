// tavrin-icon SVG SIZE OUT: draws the SVG file as a square of SIZE pixels, and writes their RGBA, top row first, as
// one Zstandard frame that records its size.
#include <SDL.h>
#include <SDL_image.h>
#include <zstd.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Returns the exit code, so that main can report and leave in one statement.
int Fail(const std::string& what) {
  std::fprintf(stderr, "tavrin-icon: %s\n", what.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) return Fail("usage: tavrin-icon SVG SIZE OUT");
  const int size = std::stoi(argv[2]);
  SDL_RWops* file = SDL_RWFromFile(argv[1], "rb");
  if (!file) return Fail(SDL_GetError());
  const Surface drawn(IMG_LoadSizedSVG_RW(file, size, size), SDL_FreeSurface);
  // The loader does not close the stream, so this is done here, before the result is tested, to
  // cover failure too.
  SDL_RWclose(file);
  if (!drawn) return Fail(std::string(argv[1]) + ": " + IMG_GetError());
  // RGBA32 means the bytes lie in memory as R, G, B, A, whatever the machine's byte order.
  const Surface rgba(SDL_ConvertSurfaceFormat(drawn.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  // The loader keeps the drawing's proportions: at size 64 a drawing twice as wide as high comes
  // out as 64 by 32 and is refused.
  if (!rgba || rgba->w != size || rgba->h != size) return Fail(std::string(argv[1]) + " is not square");

  const std::size_t rowBytes = static_cast<std::size_t>(size) * 4;
  std::vector<char> pixels(rowBytes * size);
  for (int y = 0; y < size; ++y) {
    // A surface's rows may be padded, so pitch can exceed rowBytes; copying row by row leaves the
    // padding out.
    std::memcpy(pixels.data() + y * rowBytes, static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  }
  // The bound is the largest size that compression can need.
  std::vector<char> packed(ZSTD_compressBound(pixels.size()));
  const std::size_t packedBytes =
      ZSTD_compress(packed.data(), packed.size(), pixels.data(), pixels.size(), ZSTD_CLEVEL_DEFAULT);
  if (ZSTD_isError(packedBytes)) return Fail(ZSTD_getErrorName(packedBytes));
  // Without the flush, an error in writing the last buffered bytes would go unseen.
  if (!std::ofstream(argv[3], std::ios::binary)
           .write(packed.data(), static_cast<std::streamsize>(packedBytes))
           .flush()) {
    return Fail(std::string("cannot write ") + argv[3]);
  }
  return 0;
}
