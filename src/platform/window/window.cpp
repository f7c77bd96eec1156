#include "platform/window/window.h"

#include <SDL.h>
#include <fmt/format.h>
#include <png.h>
#include <zstd.h>

#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/files/folder.h"

namespace tavrin {
namespace {

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

constexpr Rgba kBarColor{24, 28, 44, 255};
constexpr glm::ivec2 kSmallestSize{180, 320};

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError())); }

bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

bool KeepingWanted(const WindowOptions& options) { return options.keepPicture && !IsSet("TAVRIN_DRAW_WHOLE_FRAMES"); }

/// Left to itself, SDL would try every driver, print their complaints, and settle for a window that nobody can see.
const char* DisplayDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw std::runtime_error("There is no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set)");
}

glm::ivec2 OpeningSize(const WindowOptions& options) {
  if (options.size) return *options.size;
  SDL_Rect room;
  if (options.offscreen || SDL_GetDisplayUsableBounds(0, &room) != 0) return Window::kDefaultSize;
  // A tenth is left for the title bar and some air.
  const int unit = std::min(room.w * 9 / 10 / 9, room.h * 9 / 10 / 16);
  return glm::max(glm::ivec2(9, 16) * unit, kSmallestSize);
}

/// Leaves the window without an icon if the file is missing or damaged.
void SetIcon(SDL_Window* window, const std::filesystem::path& file) {
  constexpr unsigned long long kLargestBytes = 1 << 20;
  std::optional<Bytes> read;
  try {
    read = FileAt(file).Read(kLargestBytes);
  } catch (const std::exception& error) {
    SDL_LogWarn(SDL_LOG_CATEGORY_APPLICATION, "The window has no icon: %s", error.what());
    return;
  }
  if (!read) return;
  const Bytes& packed = *read;
  const unsigned long long bytes = ZSTD_getFrameContentSize(packed.data(), packed.size());
  if (bytes > kLargestBytes) return;
  const auto side = static_cast<int>(std::lround(std::sqrt(static_cast<double>(bytes / sizeof(Rgba)))));
  std::vector<Rgba> pixels(static_cast<std::size_t>(side) * side);
  if (side == 0 || pixels.size() * sizeof(Rgba) != bytes ||
      ZSTD_decompress(pixels.data(), bytes, packed.data(), packed.size()) != bytes) {
    return;
  }
  // The surface only reads the pixels, and the window copies them.
  const Surface icon(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), side, side, 32,
                                                        side * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
                     SDL_FreeSurface);
  if (icon) SDL_SetWindowIcon(window, icon.get());
}

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(size.x);
  image.height = static_cast<png_uint_32>(size.y);
  image.format = PNG_FORMAT_RGBA;
  if (!png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr)) {
    throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), image.message));
  }
}

Window::VideoSystem::VideoSystem(bool offscreen, bool keepPicture) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, offscreen ? "offscreen" : DisplayDrivers(), SDL_HINT_OVERRIDE);
  // Nobody reads an offscreen window's events, so a signal turned into one would be lost.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Through EGL, the driver can be asked whether the picture stays once shown. Unless the environment says otherwise.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, keepPicture ? "1" : "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display to open a window on");
}

Window::VideoSystem::~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Window::Window(const WindowOptions& options)
    : video(options.offscreen, KeepingWanted(options)),
      window(nullptr, SDL_DestroyWindow),
      renderer(nullptr, SDL_DestroyRenderer) {
  if (options.opening) options.opening();
  // Hidden until it has a renderer, which may have to make the window anew.
  const glm::ivec2 size = OpeningSize(options);
  window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!window) Fail("Cannot open a window");
  renderer.reset(SDL_CreateRenderer(window.get(), -1, options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC));
  if (!renderer) Fail("Cannot draw in the window");
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info{};
  const bool openGl = SDL_GetRendererInfo(renderer.get(), &info) == 0 && std::string_view(info.name) == "opengl";
  offscreen = options.offscreen;
  wantsKept = KeepingWanted(options);
  hasTargets = (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
  AskHowPictureIsKept();
  // Of the renderer's context, which is the current one.
  if (openGl) finish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));

  if (!options.offscreen) {
    const glm::ivec2 smallest = glm::min(size, kSmallestSize);
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    // For a window manager that keeps to it; a resize beyond it is undone where the events are read.
    SDL_SetWindowMaximumSize(window.get(), Viewport::kLargestSide, Viewport::kLargestSide);
    // Reading it, and handing it to the display's server, can wait until the first picture has been shown.
    icon = options.icon;
  }
  SDL_ShowWindow(window.get());
}

glm::ivec2 Window::PixelSize() const {
  glm::ivec2 size;
  SDL_GetWindowSizeInPixels(window.get(), &size.x, &size.y);
  return size;
}

bool Window::KeepsPicture() {
  const glm::ivec2 size = PixelSize();
  // A driver may make the window's surface anew when its size changes, so it is asked again then.
  if (size != askedAt) AskHowPictureIsKept();
  if (way != KeptPicture::Way::OnCanvas) {
    canvas.reset();
    return way != KeptPicture::Way::None;
  }
  if (canvas && canvas->Size() == size) return true;
  // The old one goes first, so that the two are never held at once.
  canvas.reset();
  canvasShown = false;
  try {
    canvas.emplace(*this, size, GpuTexture::Use::Copy);
  } catch (const std::exception&) {
    // Then every frame is drawn on the screen whole.
    way = KeptPicture::Way::None;
  }
  return way != KeptPicture::Way::None;
}

void Window::AskHowPictureIsKept() {
  askedAt = PixelSize();
  // Asked only of the window's own context: the answer about any other surface would be no answer about this one.
  const bool preserved =
      !offscreen && wantsKept && SDL_GL_GetCurrentWindow() == window.get() && KeptPicture::AskDriverToPreserve();
  way = KeptPicture::Decide(wantsKept, offscreen, preserved, hasTargets);
}

void Window::SetColor(Rgba color) { SDL_SetRenderDrawColor(renderer.get(), color[0], color[1], color[2], color[3]); }

void Window::FillRect() {
  SDL_RenderFillRect(renderer.get(), nullptr);
  ++drawCalls;
}

void Window::Aim(const Viewport& viewport, GpuTexture* copy) {
  // A copy is drawn in the window's place, with the same viewport, so that each pixel comes out the same.
  GpuTexture* target = copy ? copy : canvas ? &*canvas : nullptr;
  if (SDL_SetRenderTarget(renderer.get(), target ? target->texture.get() : nullptr) != 0)
    Fail("Cannot draw into a texture");
  const SDL_Rect area{viewport.offset.x, viewport.offset.y, viewport.size.x, viewport.size.y};
  if (!copy) {
    canvasShown = false;
    drawnSinceShown = true;
  }
  SDL_RenderSetViewport(renderer.get(), &area);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
}

void Window::BeginScreen(const Viewport& viewport, Rgba background, GpuTexture* copy) {
  const bool hasBars = viewport.size != PixelSize();
  Aim(viewport, copy);
  SetColor(hasBars ? kBarColor : background);
  SDL_RenderClear(renderer.get());
  if (hasBars) {
    SetColor(background);
    FillRect();
  }
}

void Window::BeginScreen(const Viewport& viewport, Rgba background, std::span<const PixelRect> parts,
                         GpuTexture* copy) {
  Aim(viewport, copy);
  // What a clear leaves there, which could not be held to the parts.
  DrawParts(nullptr, viewport, background, parts);
}

void Window::BeginScreen(const Viewport& viewport, const GpuTexture& copy, std::span<const PixelRect> parts) {
  Aim(viewport, nullptr);
  DrawParts(&copy, viewport, {255, 255, 255, 255}, parts);
}

void Window::DrawParts(const GpuTexture* texture, const Viewport& viewport, Rgba color,
                       std::span<const PixelRect> parts) {
  clearVertices.clear();
  clearIndices.clear();
  for (const PixelRect& part : parts) {
    const int first = static_cast<int>(clearVertices.size());
    for (const glm::ivec2& corner :
         {part.min, glm::ivec2(part.max.x, part.min.y), part.max, glm::ivec2(part.min.x, part.max.y)}) {
      // A texture's pixels lie as the window's do, so each pixel's centre samples its own.
      const glm::vec2 uv = texture ? glm::vec2(corner + viewport.offset) / glm::vec2(texture->size) : glm::vec2();
      clearVertices.push_back({glm::vec2(corner), color, uv});
    }
    for (const int corner : {0, 1, 2, 0, 2, 3}) clearIndices.push_back(first + corner);
  }
  // A texture is drawn in its own blend mode, which for a copy sets the pixels.
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_NONE);
  DrawTriangles(texture, clearVertices, clearIndices);
  SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
}

void Window::ClipTo(const PixelRect& part) {
  const SDL_Rect clip{part.min.x, part.min.y, part.max.x - part.min.x, part.max.y - part.min.y};
  SDL_RenderSetClipRect(renderer.get(), &clip);
}

void Window::BeginTarget(GpuTexture& target, Rgba background) {
  if (SDL_SetRenderTarget(renderer.get(), target.texture.get()) != 0) Fail("Cannot draw into a texture");
  target.Change();
  SetColor({});
  SDL_RenderClear(renderer.get());
  // Blending it in multiplies it by its alpha, like all else in a target.
  SetColor(background);
  FillRect();
}

void Window::DrawTriangles(const GpuTexture* texture, std::span<const PixelVertex> vertices,
                           std::span<const int> indices) {
  if (vertices.empty()) return;
  constexpr int kStride = sizeof(PixelVertex);
  const PixelVertex& first = vertices.front();
  const float* uvs = &first.uv.x;
  int uvStride = kStride;
  if (texture && texture->rowsOfCoordinates > 0 && texture->rowsOfCoordinates != texture->size.y) {
    const float down = static_cast<float>(texture->rowsOfCoordinates) / static_cast<float>(texture->size.y);
    movedUvs.clear();
    for (const PixelVertex& vertex : vertices) movedUvs.emplace_back(vertex.uv.x, vertex.uv.y * down);
    uvs = &movedUvs.front().x;
    uvStride = sizeof(glm::vec2);
  }
  if (SDL_RenderGeometryRaw(renderer.get(), texture ? texture->texture.get() : nullptr, &first.position.x, kStride,
                            reinterpret_cast<const SDL_Color*>(first.color.data()), kStride, uvs, uvStride,
                            static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()),
                            sizeof(int)) != 0) {
    Fail("Cannot draw");
  }
  ++drawCalls;
}

Bitmap Window::ReadPixels() {
  Bitmap bitmap{canvas ? canvas->Size() : PixelSize()};
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.x) * bitmap.size.y);
  if (SDL_SetRenderTarget(renderer.get(), canvas ? canvas->texture.get() : nullptr) != 0)
    Fail("Cannot read the window");
  SDL_RenderSetViewport(renderer.get(), nullptr);
  if (SDL_RenderReadPixels(renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.size.x * static_cast<int>(sizeof(Rgba))) != 0) {
    Fail("Cannot read the window");
  }
  for (Rgba& pixel : bitmap.pixels) pixel[3] = 255;
  return bitmap;
}

void Window::ShowCanvas() {
  if (!canvas || canvasShown) return;
  if (SDL_SetRenderTarget(renderer.get(), nullptr) != 0) Fail("Cannot draw in the window");
  SDL_RenderSetViewport(renderer.get(), nullptr);
  SDL_RenderSetClipRect(renderer.get(), nullptr);
  // Pixel for pixel from the top left, as it was drawn, even where the window has since changed its size.
  const SDL_Rect area{0, 0, canvas->size.x, canvas->size.y};
  if (SDL_RenderCopy(renderer.get(), canvas->texture.get(), nullptr, &area) != 0) Fail("Cannot draw in the window");
  ++drawCalls;
  canvasShown = true;
}

void Window::Finish() {
  ShowCanvas();
  SDL_RenderFlush(renderer.get());
  if (finish) finish();
}

void Window::Present() {
  drawnSinceShown = false;
  if (offscreen) {
    SDL_RenderFlush(renderer.get());
    return;
  }
  ShowCanvas();
  SDL_RenderPresent(renderer.get());
  // What the screen holds after it is shown is not known, and the next picture copies all of the canvas again.
  canvasShown = false;
  // Giving the window its icon takes a round trip to the display's server of a millisecond or more, which the first
  // picture, shown as soon as it is drawn, does not wait for: the icon comes once the second has been shown.
  if (!icon.empty() && std::exchange(shownBefore, true)) SetIcon(window.get(), std::exchange(icon, {}));
}

}  // namespace tavrin
