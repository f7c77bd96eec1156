// A window with nothing in it, opened and shown as the game opens and shows its own, and linked with SDL alone: the
// baseline of the benchmarks' window figures. It clears and shows the window at the game's frame cap, and prints its
// figures as one line of JSON. With `fill`, it is the reference that the game's drawing is counted in: it also blends
// one picture over all of the window in each frame, which is what drawing a whole screen costs.
//
// tavrin-bare WIDTH HEIGHT SECONDS MEASURED_SECONDS [fill]: lives that long, and takes the CPU over the last part of
// it.

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/cpu_time.h"
#include "support/present_times.h"

namespace {

constexpr int kFrameRate = 60;

int Fail(const char* what) {
  std::printf("{\"error\": \"%s: %s\"}\n", what, SDL_GetError());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool fill = argc == 6 && std::string_view(argv[5]) == "fill";
  if (argc != 5 && !fill) {
    std::fprintf(stderr, "usage: tavrin-bare WIDTH HEIGHT SECONDS MEASURED_SECONDS [fill]\n");
    return 2;
  }
  const int width = std::atoi(argv[1]);
  const int height = std::atoi(argv[2]);
  const double lifeMs = std::atof(argv[3]) * 1000;
  const double measuredMs = std::atof(argv[4]) * 1000;

  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // The game draws through EGL on X11, unless the environment says otherwise, and so does its baseline: showing a
  // picture costs another amount of work through GLX.
  SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return Fail("Cannot open a window");
  SDL_Window* window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) return Fail("Cannot open a window");
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) return Fail("Cannot draw in the window");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  SDL_ShowWindow(window);
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);

  // A picture of the window's size whose every pixel is blended: a soft gradient, half transparent, filtered as the
  // game's pictures are.
  SDL_Texture* picture = nullptr;
  if (fill) {
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_GetRendererOutputSize(renderer, &pixelWidth, &pixelHeight);
    picture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixelWidth, pixelHeight);
    if (!picture) return Fail("Cannot make a texture");
    std::vector<unsigned char> texels(static_cast<std::size_t>(pixelWidth) * pixelHeight * 4);
    for (int y = 0; y < pixelHeight; ++y) {
      for (int x = 0; x < pixelWidth; ++x) {
        unsigned char* texel = &texels[(static_cast<std::size_t>(y) * pixelWidth + x) * 4];
        texel[0] = static_cast<unsigned char>(x * 255 / pixelWidth);
        texel[1] = static_cast<unsigned char>(y * 255 / pixelHeight);
        texel[2] = 160;
        texel[3] = 128;
      }
    }
    SDL_UpdateTexture(picture, nullptr, texels.data(), pixelWidth * 4);
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(picture, SDL_ScaleModeLinear);
  }

  tavrin::PresentTimes presents;
  bool quit = false;
  const auto frame = [&] {
    for (SDL_Event event; SDL_PollEvent(&event);) quit = quit || event.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 255, 247, 230, 255);
    SDL_RenderClear(renderer);
    if (picture) SDL_RenderCopy(renderer, picture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    presents.Presented();
  };
  frame();
  const double firstFrame = tavrin::NowMs();

  using Clock = std::chrono::steady_clock;
  const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFrameRate));
  Clock::time_point next = Clock::now();
  double cpuFrom = -1;
  double measuredFrom = 0;
  int framesBefore = 0;
  while (!quit && tavrin::NowMs() - firstFrame < lifeMs) {
    if (cpuFrom < 0 && tavrin::NowMs() - firstFrame >= lifeMs - measuredMs) {
      cpuFrom = tavrin::ProcessCpuMs();
      measuredFrom = tavrin::NowMs();
      framesBefore = presents.Count();
    }
    frame();
    next = std::max(next + period, Clock::now());
    std::this_thread::sleep_until(next);
  }
  const double measured = tavrin::NowMs() - measuredFrom;
  const double cores = (tavrin::ProcessCpuMs() - cpuFrom) / measured;
  const double fps = (presents.Count() - framesBefore) / measured * 1000;
  const tavrin::PresentTimes::Summary gaps = presents.Summarise();
  std::printf(
      "{\"firstFrame\": %.3f, \"cores\": %.4f, \"fps\": %.2f, \"peakMb\": %.2f, \"residentMb\": %.2f, "
      "\"medianMs\": %.3f, \"p99Ms\": %.3f, \"maxMs\": %.3f, \"longShare\": %.5f, \"renderer\": \"%s\"}\n",
      firstFrame, cores, fps, tavrin::PeakResidentMb(), tavrin::ResidentMb(), gaps.medianMs, gaps.p99Ms, gaps.maxMs,
      gaps.longShare, info.name);
  std::fflush(stdout);
  if (picture) SDL_DestroyTexture(picture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
