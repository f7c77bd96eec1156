#include "app/host/window_host.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "app/game.h"
#include "app/loading/logos.h"
#include "core/game/social_links.h"
#include "core/log/debug_log.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/atlas_index.h"
#include "engine/render/atlas_pages.h"
#include "engine/render/display.h"
#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/text/fonts.h"
#include "platform/files/folders.h"
#include "platform/input/event_pump.h"
#include "platform/window/gpu_texture.h"
#include "platform/window/links.h"
#include "platform/window/viewport.h"

namespace tavrin {
namespace {

constexpr auto kNapWhileMinimised = std::chrono::milliseconds(100);
/// An opener that is still running by then has started a program that stays open, and so has taken the address.
constexpr float kOpenerSeconds = 5;
constexpr float kOpenerPoll = 0.1f;

Task<bool> OpenOnSystem(std::string url) {
  // An address for a phone's store becomes the web page of the same store page, where the game has one.
  const SocialLinks& links = Links();
  const StoreWebPage webPages[] = {{links.STORE_MOBILE.GetValue(), links.STORE_WEB.GetValue()},
                                   {links.OTHER_STORE_MOBILE.GetValue(), links.OTHER_STORE_WEB.GetValue()}};
  const std::string address = DesktopAddress(url, webPages);
  const LinkLaunch launch(address);
  for (float waited = 0; launch.GetState() == LinkLaunch::State::Pending && waited < kOpenerSeconds;
       waited += kOpenerPoll) {
    co_await WaitRealSeconds(kOpenerPoll);
  }
  const bool opened = launch.GetState() != LinkLaunch::State::Failed;
  if (!opened) Console::Warning("Nothing on this system opens " + url);
  co_return opened;
}

/// Unpacks the pages of the logo, which the first picture shows, at the scale of art that a window of that size takes.
void UnpackFirstPages(glm::ivec2 windowSize) {
  const AtlasIndex& index = AtlasIndex::Get();
  const int percent = ArtPercentFor(Viewport::Fit(windowSize).size);
  std::vector<int> pages;
  for (const std::string_view picture : LoadingScene::kLogoPictures) {
    const SpriteInfo* info = index.Find(picture);
    if (info && std::ranges::find(pages, info->texture.index) == pages.end()) pages.push_back(info->texture.index);
  }
  for (const int page : pages) {
    const AtlasPage& atlasPage = index.Pages().at(page);
    UnpackedAhead::Unpack(atlasPage.files.at(percent), atlasPage.size.x * percent / 100);
  }
}

/// Lowers the calling thread's priority below that of the thread that opens the window, where the system can lower one
/// thread's alone. Opening the window is a string of round trips to the display's server, and where the read-ahead
/// shares a processor with it, the window's thread would otherwise wait at each for the read-ahead's turn to end.
void GiveWayToTheWindow() {
#if defined(__linux__)
  // On Linux the nice value belongs to each thread (setpriority(2)), so this touches no other thread.
  constexpr int kNicer = 10;
  const auto self = static_cast<id_t>(gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, self);
  if (errno == 0) setpriority(PRIO_PROCESS, self, nice + kNicer);
#endif
}

/// Whatever goes wrong is met again, and reported, where the game first needs what failed.
std::optional<LocalizationDatabase> ReadAhead(std::optional<glm::ivec2> windowSize) {
  GiveWayToTheWindow();
  try {
    AtlasIndex::Get();
    // Without a size asked for, the window's is known only once it is open.
    if (windowSize) UnpackFirstPages(*windowSize);
  } catch (const std::exception&) {
  }
  Fonts::FindFiles();
  std::optional<LocalizationDatabase> texts;
  try {
    texts.emplace().GetLanguage(GameLanguage::English)->Load();
  } catch (const std::exception&) {
    texts.reset();
  }
  // Loaded here, beside the window's opening, rather than before it or in the first frame. One that cannot be opened
  // is met again, and is fatal, when the game starts. Last, as the window's renderer begins by loading the graphics
  // driver's libraries, and the dynamic loader opens one library at a time: loaded first, these held it up.
  try {
    Fonts::OpenLibraries();
  } catch (const std::exception&) {
  }
  return texts;
}

}  // namespace

WindowHost::WindowHost(const LaunchOptions& options)
    : run({.dataFolder = options.dataFolder, .contentUrl = options.contentUrl, .seed = std::random_device()()}),
      display({.title = "Tavrin",
               .size = options.size,
               .icon = AssetFolder() / "icon.pixels",
               .opening = [this, size = options.size] {
                 readAhead = std::jthread([this, size] { texts = ReadAhead(size); });
               }}) {
  Run::On(Phase::Draw).AddListener(this, [this] {
    // The picture is drawn, and its drawing done, before the wait for the frame cap: so a frame slower to draw than the
    // last is not shown later still for the nap that the last one left, and showing it only hands it on.
    display.DrawUnshown();
    // Where showing the two kinds of picture takes unlike times, the quicker kind is begun later, so that each picture
    // reaches the screen as long after it is due as the others.
    const bool drew = display.DrewOnWindow();
    // Beyond half a frame the next frame would be left too little time.
    const auto later =
        std::chrono::duration_cast<Clock::duration>(Seconds(pace.Delay(drew, 0.5 / Application::TargetFrameRate())));
    // What no frame waits for is done in the time that is left before this one is shown, not in a frame's drawing.
    display.UseSpareTime(Seconds(FrameDue() + later - Clock::now()).count());
    SleepToFrameCap(later);
    const Clock::time_point showFrom = Clock::now();
    display.Show();
    pace.Took(drew, Seconds(Clock::now() - showFrom).count());
  });
  Application::SetLinkOpener(&OpenOnSystem);
}

WindowHost::~WindowHost() = default;

void WindowHost::ShowFirstFrame() {
  if (readAhead.joinable()) readAhead.join();
  if (texts) LocalizationDatabase::BuiltIn() = *std::move(texts);
  StartGame();
  // Shown as soon as it is drawn.
  nextFrame = {};
  Frame();
  // What the first picture did not take is not kept.
  UnpackedAhead::Forget();
}

void WindowHost::OpenSound() {
  try {
    sound = AudioDevice::Open();
    if (!sound) Logs().SoundManager.Warning("There is no sound device: the game plays without sound");
  } catch (const std::exception& error) {
    Logs().SoundManager.Error(std::string(error.what()) + ": the game plays without sound");
  }
  Audio::SetDevice(sound.get());
}

bool WindowHost::Step() {
  HandleEvents();
  if (Application::IsQuitRequested()) return false;
  if (minimised) {
    std::this_thread::sleep_for(kNapWhileMinimised);
    lastFrame = Clock::now();
  } else {
    Frame();
  }
  return true;
}

void WindowHost::Quit() { run.Quit(); }

void WindowHost::Frame() {
  const Clock::time_point now = Clock::now();
  display.FitScreen();
  run.Frame(Smoothed(Seconds(now - std::exchange(lastFrame, now)).count()));
  SetTextEntry(Input::WantsText());
}

double WindowHost::Smoothed(double seconds) {
  // A frame that is within jitter of the cap counts as exactly that long. Otherwise some frames would get no fixed
  // step and some two, and the trains would judder.
  const double period = 1.0 / Application::TargetFrameRate();
  return std::abs(seconds - period) < period * 0.15 ? period : seconds;
}

WindowHost::Clock::time_point WindowHost::FrameDue() const {
  const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Application::TargetFrameRate()));
  return std::max(nextFrame + period, Clock::now());
}

void WindowHost::SleepToFrameCap(Clock::duration later) {
  nextFrame = FrameDue();
  std::this_thread::sleep_until(nextFrame + later);
}

void WindowHost::HandleEvents() {
  while (std::optional<HostEvent> event = PollHostEvent(display.WindowSize())) {
    std::visit([this](auto& happened) { this->Apply(std::move(happened)); }, *event);
  }
}

void WindowHost::Apply(InputEvent event) { Input::Queue(std::move(event)); }

void WindowHost::Apply(WindowEvent event) {
  switch (event) {
    case WindowEvent::FocusGained:
      return run.SetFocus(true);
    case WindowEvent::FocusLost:
      Input::CancelFingers();
      return run.SetFocus(false);
    case WindowEvent::Minimized:
      Apply(WindowEvent::FocusLost);
      return SetMinimised(true);
    case WindowEvent::Restored:
      return SetMinimised(false);
    case WindowEvent::Quit:
      return Application::Quit();
  }
}

void WindowHost::SetMinimised(bool value) {
  if (std::exchange(minimised, value) != value && sound) sound->Suspend(value);
}

void PlayInWindow(const LaunchOptions& options) {
  WindowHost host(options);
  host.ShowFirstFrame();
  // Opening the sound card is slow, and the first picture should not wait for it.
  host.OpenSound();
  while (host.Step()) {
  }
  host.Quit();
}

}  // namespace tavrin
