#include "app/window_bench.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "app/host/window_host.h"
#include "core/popups/popup_screen.h"
#include "core/signals/application_signals.h"
#include "core/signals/interface_signals.h"
#include "drive/board_commands.h"
#include "drive/commands.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"
#include "engine/render/atlas_preloads.h"
#include "engine/render/frame_builder.h"
#include "engine/run/console.h"
#include "gameplay/level/in_game_input_handler.h"
#include "gameplay/level/in_game_manager.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/level/level_cleared_test.h"
#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "platform/files/folders.h"
#include "state/progress/progress_settings.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"
#include "support/busiest_board.h"
#include "support/cpu_time.h"
#include "support/present_times.h"
#include "town/scene/game_world_references.h"

extern char** environ;

namespace tavrin {
namespace {

using Json = nlohmann::json;
namespace fs = std::filesystem;

/// The window's size and the software renderer's threads, as a machine without a graphics card would have them.
struct Screen {
  glm::ivec2 size;
  bool threaded = false;

  std::string Name() const {
    return fmt::format("{}x{}, {}", size.x, size.y, threaded ? "threaded" : "single-threaded");
  }
};
constexpr std::array kScreens{Screen{{540, 960}, false}, Screen{{1080, 1920}, true}};

/// A player's minute in the town or on the board, of which the CPU is taken over the second half, once the pictures
/// have been loaded and every pool has filled.
constexpr double kPlayMs = 60000;
constexpr double kMeasuredMs = 30000;
/// The bare program settles at once.
constexpr double kBareLifeMs = 20000;
constexpr double kBareMeasuredMs = 10000;
/// The launches of a new player, for the first frame, the splash's work and the share while minimised.
constexpr int kRounds = 3;
constexpr double kMinimisedMs = 10000;

void StepFor(WindowHost& host, double ms) {
  for (const double start = NowMs(); NowMs() - start < ms && host.Step();) {
  }
}

/// Times each picture as the window shows it: the display draws and shows in the first listener of its phase. Keeps
/// the most draw calls that the window was given for one picture.
class PresentProbe final : public Tracked {
 public:
  explicit PresentProbe(const Display& display) {
    Run::On(Phase::Draw).AddListener(this, [this, &display] {
      times.Presented();
      mostDrawCalls = std::max(mostDrawCalls, display.DrawCallCount());
    });
  }
  PresentTimes times;
  int mostDrawCalls = 0;
};

/// The main thread's CPU before the GPU: all of it but the drawing, whose lists are built once more outside it to
/// stand in for the part that is not the GPU's.
class MainThreadWork final : public Tracked {
 public:
  MainThreadWork() {
    Run::On(Phase::Effects).AddListener(this, &MainThreadWork::DrawBegins);
    Run::On(Phase::Draw).AddListener(this, &MainThreadWork::DrawEnded);
  }

  double Ms() const { return ThreadCpuMs() - drawing; }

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
};

/// Where a press would close the splash screen, once it listens.
std::optional<Vector2> SplashTap() {
  for (const auto& [button, point] : CanvasSystem::ClickableButtons()) {
    if (button->GetObject().Name() == "Tap") return point;
  }
  return std::nullopt;
}

/// Steps until the splash screen asks for its tap, and gives it. False if it never asked.
bool TapThroughSplash(WindowHost& host, const std::function<std::optional<Vector2>()>& findTap = SplashTap) {
  std::optional<Vector2> tap;
  for (const double start = NowMs(); !(tap = findTap()) && NowMs() - start < 60000 && host.Step();) {
  }
  if (!tap) return false;
  Input::Queue(PointerEvent{PointerEvent::Action::Press, *tap});
  host.Step();
  Input::Queue(PointerEvent{PointerEvent::Action::Release, *tap});
  return true;
}

Json ErrorOr(Json result) {
  if (!Console::Errors().empty()) result["error"] = Console::Errors().front();
  return result;
}

/// The game as a new player starts it, through the splash screen; then minimised.
Json NewPlayerWindow(glm::ivec2 size) {
  const TemporaryFolder data;
  WindowHost host({.dataFolder = data.Path(), .size = size});
  MainThreadWork work;
  host.ShowFirstFrame();
  const double firstFrame = NowMs();
  host.OpenSound();
  double probing = 0;
  const bool tapped = TapThroughSplash(host, [&] {
    // Looking for the button is not the game's work.
    const double start = ThreadCpuMs();
    std::optional<Vector2> tap = SplashTap();
    probing += ThreadCpuMs() - start;
    return tap;
  });
  if (!tapped) return {{"error", "the splash screen never asked for a tap"}};
  const double splashWork = work.Ms() - probing;
  const double splashReady = NowMs();
  StepFor(host, 2000);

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
  return ErrorOr({{"firstFrame", firstFrame},
                  {"splashWorkMs", splashWork},
                  {"splashReady", splashReady},
                  {"minimisedPercent", minimisedShare}});
}

/// What a returning player is offered at launch, closed as the player closes it, once it has come in.
void CloseWhatShowsAtLaunch(WindowHost& host) {
  for (double start = NowMs(); Scenes::IsLoaded("Loading") && NowMs() - start < 20000 && host.Step();) {
  }
  for (int second = 0; second < 8; ++second) {
    StepFor(host, 1000);
    if (!ActivePopups().empty()) Signal::Get<HideAllPopupSignal>().Dispatch();
  }
}

/// Plays the busiest board as a player who knows it would: each ribbon drawn to its exit in a frame of its own.
void SolveTheBusiestBoard(WindowHost& host) {
  const Level busiest = BusiestBoard();
  // A player comes to a board behind the level's cover, which has the board's pictures brought in meanwhile.
  PreloadAtlas("board");
  StepFor(host, 1000);
  StartFreePlayLevel(busiest);
  // The board takes no input at first.
  StepFor(host, 1000);
  for (IRibbonSave& record : Progress().levelSave.GetValue()->Tavrin()) {
    for (const Vector2Int& point : record.Points()) RibbonOf(record).Move(Vector2(point));
    RibbonOf(record).Move(Vector2(record.ExitCell()));
    host.Step();
  }
}

/// Waits until the button can be pressed, and taps it as a player would. False if it never showed. Looking for the
/// button is not the game's work, and is taken out of the gaps between pictures.
bool ClickWhenShown(WindowHost& host, std::string_view name, PresentTimes& times) {
  for (const double start = NowMs(); NowMs() - start < 20000 && host.Step();) {
    const double searchFrom = NowMs();
    const auto buttons = CanvasSystem::ClickableButtons();
    times.Exclude(NowMs() - searchFrom);
    for (const auto& [button, point] : buttons) {
      if (ButtonName(button->GetObject()) != name) continue;
      Input::Queue(PointerEvent{PointerEvent::Action::Press, point});
      host.Step();
      Input::Queue(PointerEvent{PointerEvent::Action::Release, point});
      host.Step();
      return true;
    }
  }
  return false;
}

/// Whether the board waits for the player.
bool BoardWaits() {
  using References = InGameReferenceManager;
  return References::Instance() && References::InGameManager().IsLevelRunning() &&
         References::MainInputHandler().AcceptInput() && !References::LevelClearedTest().IsCleared();
}

/// The next mission from the town, each of its levels solved as a player who knows it would, a ribbon to a frame,
/// until its score screen has been up for a few seconds. False if it never came.
bool PlayAMission(WindowHost& host, PresentTimes& times) {
  if (!ClickWhenShown(host, "GameWorld/Play", times) || !ClickWhenShown(host, "StartLevelPack/Play", times))
    return false;
  for (const double start = NowMs(); !IsShowing(PopupScreen::ScoreScreen); host.Step()) {
    if (NowMs() - start > 120000) return false;
    if (IsShowing(PopupScreen::PuzzleComplete) && !ClickWhenShown(host, "PuzzleComplete/Continue", times)) return false;
    if (!BoardWaits()) continue;
    // Those whose exits wait for another's plate are drawn again once it has been.
    for (IRibbonSave& record : Progress().levelSave.GetValue()->Tavrin()) {
      Ribbon& ribbon = RibbonOf(record);
      if (!ribbon.MechanicHolder().GetMechanic<RibbonInputHandler>()->Active()) continue;
      for (const Vector2Int& point : record.Points()) ribbon.Move(Vector2(point));
      ribbon.Move(Vector2(record.ExitCell()));
      host.Step();
    }
  }
  StepFor(host, 4000);
  return true;
}

/// A minute of the game, from a copy of `save`, in the finished town or on the busiest board.
Json PlayingWindow(std::string_view kind, glm::ivec2 size, const fs::path& save) {
  const TemporaryFolder data;
  fs::copy(save, data.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  WindowHost host({.dataFolder = data.Path(), .size = size});
  PresentProbe presents(host.GetDisplay());
  host.ShowFirstFrame();
  const double firstFrame = NowMs();
  host.OpenSound();
  if (!TapThroughSplash(host)) return {{"error", "the splash screen never asked for a tap"}};
  presents.times.Restart();
  const double playFrom = NowMs();
  CloseWhatShowsAtLaunch(host);
  if (kind == "mission") {
    if (!PlayAMission(host, presents.times)) return {{"error", "the mission never came to its score screen"}};
    const PresentTimes::Summary gaps = presents.times.Summarise();
    host.Quit();
    return ErrorOr(
        {{"medianMs", gaps.medianMs}, {"p99Ms", gaps.p99Ms}, {"maxMs", gaps.maxMs}, {"longShare", gaps.longShare}});
  }
  if (kind == "board") SolveTheBusiestBoard(host);
  StepFor(host, kPlayMs - kMeasuredMs - (NowMs() - playFrom));
  const double cpuFrom = ProcessCpuMs();
  const double measuredFrom = NowMs();
  const int framesBefore = presents.times.Count();
  presents.mostDrawCalls = 0;
  StepFor(host, kMeasuredMs);
  const double measured = NowMs() - measuredFrom;
  const double cores = (ProcessCpuMs() - cpuFrom) / measured;
  const double fps = (presents.times.Count() - framesBefore) / measured * 1000;
  const PresentTimes::Summary gaps = presents.times.Summarise();
  const Json result{{"firstFrame", firstFrame},
                    {"cores", cores},
                    {"fps", fps},
                    {"peakMb", PeakResidentMb()},
                    {"residentMb", ResidentMb()},
                    {"medianMs", gaps.medianMs},
                    {"p99Ms", gaps.p99Ms},
                    {"maxMs", gaps.maxMs},
                    {"longShare", gaps.longShare},
                    {"drawCalls", presents.mostDrawCalls}};
  host.Quit();
  return ErrorOr(result);
}

/// Saves, into `folder`, a player past every lesson whose town stands finished.
Json MakeFinishedTown(const fs::path& folder) {
  Driver driver{{.launch = {.dataFolder = folder}, .now = SystemWallClock().Now()}};
  driver.Wait(5);
  Progress().packIndex.SetValue(8);
  Execute(driver, "click Canvas/Tap");
  driver.Wait(3);
  Signal::Get<HideAllPopupSignal>().Dispatch();
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
  for (const Goal* goal : CurrentArea().Goals().All()) {
    Wallet().stars.SetValue(goal->Cost());
    GameAreaGoalsManager::CompleteGoal(*goal);
    driver.Wait(9);
    Signal::Get<HideAllPopupSignal>().Dispatch();
    driver.Wait(3);
  }
  driver.Wait(3);
  return ErrorOr({{"goals", GetGoalsCompletedCount(CurrentArea())}});
}

/// The environment of this process, with the software renderer's threads set for `screen`.
std::vector<std::string> ChildEnvironment(const Screen& screen) {
  std::vector<std::string> environment;
  for (char** variable = environ; *variable; ++variable) {
    const std::string_view entry(*variable);
    if (!entry.starts_with("LP_NUM_THREADS=") && !entry.starts_with("LIBGL_ALWAYS_SOFTWARE=")) {
      environment.emplace_back(entry);
    }
  }
  // What a machine without a graphics card draws with.
  environment.emplace_back("LIBGL_ALWAYS_SOFTWARE=1");
  if (!screen.threaded) environment.emplace_back("LP_NUM_THREADS=0");
  return environment;
}

/// Starts that program, and gives the last line that it printed, as JSON, with the time it was started at.
Json RunChild(const fs::path& program, const std::vector<std::string>& arguments, const Screen& screen) {
  std::vector<std::string> environment = ChildEnvironment(screen);
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);

  std::array<int, 2> pipe{};
  if (::pipe(pipe.data()) != 0) throw std::runtime_error("Cannot make a pipe");
  const double started = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipe[1], STDOUT_FILENO);
    close(pipe[0]);
    close(pipe[1]);
    execve(argv[0], argv.data(), envp.data());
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
  if (!answer.is_object()) return {{"error", program.filename().string() + " " + arguments.front() + " failed"}};
  if (!answer.contains("error") && !(WIFEXITED(status) && WEXITSTATUS(status) == 0)) {
    answer["error"] = program.filename().string() + " " + arguments.front() + " failed";
  }
  answer["started"] = started;
  return answer;
}

fs::path ThisProgram() { return fs::read_symlink("/proc/self/exe"); }

Json Game(const std::string& kind, const Screen& screen, const fs::path& data) {
  return RunChild(
      ThisProgram(),
      {kWindowChildOption, kind, std::to_string(screen.size.x), std::to_string(screen.size.y), data.string()}, screen);
}

/// The bare program, or with `fill` the reference that blends one picture over all of the window in each frame.
Json Bare(const Screen& screen, double lifeMs, double measuredMs, bool fill = false) {
  std::vector<std::string> arguments{std::to_string(screen.size.x), std::to_string(screen.size.y),
                                     std::to_string(lifeMs / 1000), std::to_string(measuredMs / 1000)};
  if (fill) arguments.emplace_back("fill");
  return RunChild(ThisProgram().parent_path() / "tavrin-bare", arguments, screen);
}

/// The figures of real windows, on software GL: the game's beside those of the bare program and of the reference fill,
/// run just before and just after each game.
/// The first frame is the best of a few launches, the share while minimised the worst.
void WindowedGame(benchmark::State& state) {
  if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
    state.SkipWithError("There is no display: run it under xvfb-run");
    return;
  }
  std::map<std::string, double> figures{{"first_frame_ms", 1e9},
                                        {"bare_first_frame_ms", 1e9},
                                        {"splash_work_ms", 1e9},
                                        {"splash_wait_ms", 1e9},
                                        {"minimised_percent", 0}};
  const auto lower = [&](const std::string& name, double value) { figures[name] = std::min(figures[name], value); };
  const auto fail = [&](const Json& answer) {
    if (!answer.contains("error")) return false;
    state.SkipWithError(answer.at("error").get<std::string>().c_str());
    return true;
  };
  for (auto _ : state) {
    const Screen& small = kScreens.front();
    for (int round = 0; round < kRounds; ++round) {
      const Json bare = Bare(small, 1000, 500);
      const Json game = Game("player", small, "");
      if (fail(bare) || fail(game)) return;
      lower("bare_first_frame_ms", bare["firstFrame"].get<double>() - bare["started"].get<double>());
      lower("first_frame_ms", game["firstFrame"].get<double>() - game["started"].get<double>());
      lower("splash_work_ms", game["splashWorkMs"].get<double>());
      lower("splash_wait_ms", game["splashReady"].get<double>() - game["started"].get<double>());
      figures["minimised_percent"] = std::max(figures["minimised_percent"], game["minimisedPercent"].get<double>());
    }

    const TemporaryFolder save;
    if (fail(Game("save", small, save.Path()))) return;
    for (std::size_t index = 0; index < kScreens.size(); ++index) {
      const Screen& screen = kScreens[index];
      const std::string prefix = fmt::format("s{}_", index);
      const auto keep = [&](const std::string& kind, const Json& answer) {
        if (fail(answer)) return false;
        for (const char* figure :
             {"cores", "fps", "peakMb", "residentMb", "medianMs", "p99Ms", "maxMs", "longShare", "drawCalls"}) {
          if (answer.contains(figure)) figures[prefix + kind + "_" + figure] = answer[figure].get<double>();
        }
        return true;
      };
      if (!keep("bare", Bare(screen, kBareLifeMs, kBareMeasuredMs))) return;
      // The reference fill runs just before each game and again just after it, so that what the machine's load does
      // to one minute is weighed against the reference of that same minute.
      if (!keep("fill", Bare(screen, kBareLifeMs, kBareMeasuredMs, true))) return;
      for (const char* kind : {"town", "board"}) {
        if (!keep(kind, Game(kind, screen, save.Path()))) return;
        if (!keep(std::string(kind) + "_fill", Bare(screen, kBareLifeMs, kBareMeasuredMs, true))) return;
      }
      // The first score screen of the run, on the small screen alone.
      if (index == 0 && !keep("mission", Game("mission", screen, save.Path()))) return;
    }
  }
  for (const auto& [name, value] : figures) state.counters[name] = value;
}
BENCHMARK(WindowedGame)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

std::vector<std::string> WindowScreenNames() {
  std::vector<std::string> names;
  for (const Screen& screen : kScreens) names.push_back(screen.Name());
  return names;
}

int RunWindowChild(std::span<char* const> arguments) {
  Json answer;
  try {
    if (arguments.size() != 4) throw std::invalid_argument("expected KIND WIDTH HEIGHT DATA");
    const std::string_view kind = arguments[0];
    const glm::ivec2 size{std::stoi(arguments[1]), std::stoi(arguments[2])};
    const fs::path data = arguments[3];
    if (kind == "player") {
      answer = NewPlayerWindow(size);
    } else if (kind == "save") {
      answer = MakeFinishedTown(data);
    } else if (kind == "town" || kind == "board" || kind == "mission") {
      answer = PlayingWindow(kind, size, data);
    } else {
      throw std::invalid_argument("no such window: " + std::string(kind));
    }
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  std::cout << answer.dump() << std::endl;
  return answer.contains("error") ? 1 : 0;
}

}  // namespace tavrin
