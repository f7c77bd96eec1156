#include "app/host/window_host.h"

#include <chrono>
#include <random>
#include <thread>

#include "app/game.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "platform/files/folders.h"
#include "platform/input/event_pump.h"
#include "platform/window/links.h"

namespace tavrin {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr auto kNapWhileMinimised = std::chrono::milliseconds(100);

class WindowHost final : public Tracked {
 public:
  explicit WindowHost(const LaunchOptions& options)
      : run({.dataFolder = options.dataFolder, .contentUrl = options.contentUrl, .seed = std::random_device()()}),
        display({.title = "Tavrin", .size = options.size, .icon = AssetFolder() / "icon.svg"}) {
    Run::On(Phase::Draw).AddListener(this, [this] { display.Draw(); });
    Application::UrlOpened().AddListener([](const std::string& url) {
      if (!OpenLink(url)) Console::Warning("Nothing on this system opens " + url);
    });
  }

  void Play() {
    StartGame();
    // Opening the sound card is slow, and the first picture should not wait for it.
    Frame();
    sound = AudioDevice::Open();
    Audio::SetDevice(sound.get());

    for (HandleEvents(); !Application::IsQuitRequested(); HandleEvents()) {
      if (minimised) {
        std::this_thread::sleep_for(kNapWhileMinimised);
        lastFrame = Clock::now();
      } else {
        Frame();
        SleepToFrameCap();
      }
    }
    run.Quit();
  }

 private:
  void Frame() {
    const Clock::time_point now = Clock::now();
    display.FitScreen();
    run.Frame(Smoothed(Seconds(now - std::exchange(lastFrame, now)).count()));
    SetTextEntry(Input::WantsText());
  }

  /// A frame that is within jitter of the cap counts as exactly that long. Otherwise some frames would get no fixed
  /// step and some two, and the trains would judder.
  static double Smoothed(double seconds) {
    const double period = 1.0 / Application::TargetFrameRate();
    return std::abs(seconds - period) < period * 0.15 ? period : seconds;
  }

  void SleepToFrameCap() {
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / Application::TargetFrameRate()));
    nextFrame = std::max(nextFrame + period, Clock::now());
    std::this_thread::sleep_until(nextFrame);
  }

  void HandleEvents() {
    while (std::optional<HostEvent> event = PollHostEvent(display.WindowSize())) {
      std::visit([this](auto& happened) { this->Apply(std::move(happened)); }, *event);
    }
  }

  static void Apply(InputEvent event) { Input::Queue(std::move(event)); }

  void Apply(WindowEvent event) {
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

  void SetMinimised(bool value) {
    if (std::exchange(minimised, value) != value && sound) sound->Suspend(value);
  }

  std::unique_ptr<AudioDevice> sound;
  Run run;
  Display display;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  bool minimised = false;
};

}  // namespace

void PlayInWindow(const LaunchOptions& options) { WindowHost(options).Play(); }

}  // namespace tavrin
