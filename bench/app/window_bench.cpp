#include "app/window_bench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/host/window_host.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/render/frame_builder.h"
#include "engine/run/console.h"
#include "platform/files/folders.h"
#include "support/cpu_time.h"

namespace tavrin {
namespace {

using Json = nlohmann::json;

constexpr glm::ivec2 kWindowSize{540, 960};
/// How long each window lives on after its start, so that both are measured when they have settled.
constexpr double kSettleMs = 6000;
constexpr double kMinimisedMs = 10000;
constexpr int kRounds = 3;

/// On the system's steady clock, which every process shares.
double NowMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ResidentMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return 0;
}

/// An empty window that is cleared and shown at the frame cap, made as the game makes its own.
Json BareWindow() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return {{"error", SDL_GetError()}};
  SDL_Window* window =
      SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowSize.x, kWindowSize.y,
                       SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC) : nullptr;
  if (!renderer) return {{"error", SDL_GetError()}};
  SDL_ShowWindow(window);
  const auto frame = [renderer] {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    SDL_SetRenderDrawColor(renderer, 255, 247, 230, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  frame();
  const double firstFrame = NowMs();
  while (NowMs() - firstFrame < kSettleMs) {
    frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  Json result{{"firstFrame", firstFrame}, {"residentMb", ResidentMb()}};
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return result;
}

void StepFor(WindowHost& host, double ms) {
  for (const double start = NowMs(); NowMs() - start < ms && host.Step();) {
  }
}

/// The main thread's CPU before the GPU: all of it but the drawing, whose lists are built once more outside it to
/// stand in for the part that is not the GPU's. A software renderer, on a machine without a graphics card, would
/// drown out the rest.
class MainThreadWork final : public Tracked {
 public:
  MainThreadWork() {
    Run::On(Phase::Effects).AddListener(this, &MainThreadWork::DrawBegins);
    // The display draws in the first listener of its phase.
    Run::On(Phase::Draw).AddListener(this, &MainThreadWork::DrawEnded);
  }

  double Ms() const { return ThreadCpuMs() - drawing - probing; }

  /// Where a press would close the splash screen, once it listens. Its own cost is not the game's.
  std::optional<Vector2> SplashTap() {
    const double start = ThreadCpuMs();
    std::optional<Vector2> found;
    for (const auto& [button, point] : CanvasSystem::ClickableButtons()) {
      if (button->GetObject().Name() == "Tap") found = point;
    }
    probing += ThreadCpuMs() - start;
    return found;
  }

 private:
  void DrawBegins() { drawStart = ThreadCpuMs(); }

  void DrawEnded() {
    drawing += ThreadCpuMs() - drawStart;
    benchmark::DoNotOptimize(builder.Build());
    // To stay the last of the effects, after the particles and trails that started in this frame.
    Run::On(Phase::Effects).RemoveListener(this, &MainThreadWork::DrawBegins);
    Run::On(Phase::Effects).AddListener(this, &MainThreadWork::DrawBegins);
  }

  FrameBuilder builder;
  double drawStart = 0;
  double drawing = 0;
  double probing = 0;
};

/// The game as a new player starts it, to its town; then minimised.
Json GameWindow() {
  const TemporaryFolder data;
  WindowHost host({.dataFolder = data.Path(), .size = kWindowSize});
  MainThreadWork work;
  host.ShowFirstFrame();
  const double firstFrame = NowMs();
  host.OpenSound();
  std::optional<Vector2> tap;
  while (!(tap = work.SplashTap()) && NowMs() - firstFrame < 60000 && host.Step()) {
  }
  if (!tap) return {{"error", "the splash screen never asked for a tap"}};
  const double splashWork = work.Ms();
  const double splashReady = NowMs();
  Input::Queue(PointerEvent{PointerEvent::Action::Press, *tap});
  host.Step();
  Input::Queue(PointerEvent{PointerEvent::Action::Release, *tap});
  StepFor(host, kSettleMs);
  const double resident = ResidentMb();

  SDL_Event minimise{};
  minimise.type = SDL_WINDOWEVENT;
  minimise.window.event = SDL_WINDOWEVENT_MINIMIZED;
  SDL_PushEvent(&minimise);
  StepFor(host, 1000);
  const double cpuBefore = ProcessCpuMs();
  const double minimisedFrom = NowMs();
  StepFor(host, kMinimisedMs);
  const double minimisedShare = (ProcessCpuMs() - cpuBefore) / (NowMs() - minimisedFrom) * 100;
  host.Quit();

  Json result{{"firstFrame", firstFrame},
              {"splashWorkMs", splashWork},
              {"splashReady", splashReady},
              {"residentMb", resident},
              {"minimisedPercent", minimisedShare}};
  if (!Console::Errors().empty()) result["error"] = Console::Errors().front();
  return result;
}

/// Starts this program again as a window of that kind, and gives its answer with the time it was started at.
Json RunChild(const char* kind) {
  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  const double started = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDOUT_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    execl("/proc/self/exe", "tavrin-bench", kWindowChildOption, kind, nullptr);
    _exit(127);
  }
  close(pipe[1]);
  std::string output;
  std::array<char, 4096> buffer{};
  for (ssize_t count; (count = read(pipe[0], buffer.data(), buffer.size())) > 0;) output.append(buffer.data(), count);
  close(pipe[0]);
  int status = 0;
  waitpid(child, &status, 0);

  const std::size_t lastLine = output.find_last_of('{');
  Json answer = lastLine == std::string::npos ? Json() : Json::parse(output.substr(lastLine), nullptr, false);
  if (!answer.is_object() || !WIFEXITED(status)) return {{"error", std::string(kind) + " window failed"}};
  answer["started"] = started;
  return answer;
}

/// The figures of a real window: the game's against a bare one's, each the best of a few rounds but for the
/// minimised share, which is the worst.
void WindowedGame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("There is no display: run it under xvfb-run");
    return;
  }
  Json best{{"first_frame_ms", 1e9}, {"bare_first_frame_ms", 1e9}, {"splash_work_ms", 1e9}, {"resident_mb", 0},
            {"bare_resident_mb", 0}, {"minimised_percent", 0},     {"splash_wait_ms", 1e9}};
  const auto lower = [&](const char* name, double value) { best[name] = std::min(best[name].get<double>(), value); };
  const auto higher = [&](const char* name, double value) { best[name] = std::max(best[name].get<double>(), value); };
  for (auto _ : state) {
    for (int round = 0; round < kRounds; ++round) {
      const Json bare = RunChild("bare");
      const Json game = RunChild("game");
      for (const Json* answer : {&bare, &game}) {
        if (answer->contains("error")) {
          state.SkipWithError(answer->at("error").get<std::string>().c_str());
          return;
        }
      }
      lower("bare_first_frame_ms", bare["firstFrame"].get<double>() - bare["started"].get<double>());
      lower("first_frame_ms", game["firstFrame"].get<double>() - game["started"].get<double>());
      lower("splash_work_ms", game["splashWorkMs"].get<double>());
      lower("splash_wait_ms", game["splashReady"].get<double>() - game["started"].get<double>());
      higher("bare_resident_mb", bare["residentMb"].get<double>());
      higher("resident_mb", game["residentMb"].get<double>());
      higher("minimised_percent", game["minimisedPercent"].get<double>());
    }
  }
  for (const auto& [name, value] : best.items()) state.counters[name] = value.get<double>();
}
BENCHMARK(WindowedGame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int RunWindowChild(std::string_view kind) {
  const Json answer = kind == "bare" ? BareWindow() : GameWindow();
  std::cout << answer.dump() << std::endl;
  return answer.contains("error") ? 1 : 0;
}

}  // namespace tavrin
