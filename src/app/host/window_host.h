#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

#include "app/host/command_line.h"
#include "engine/render/display.h"
#include "engine/run/run.h"
#include "platform/audio/audio_device.h"
#include "platform/input/event_pump.h"
#include "platform/window/showing_pace.h"
#include "ui/localization/localization_data.h"

namespace tavrin {

/// The game in a window, in real time: one run, its display and the sound card. `PlayInWindow` is its whole life;
/// the benchmarks take the same steps one by one to time them.
class WindowHost final : public Tracked {
 public:
  /// Opens the window. Throws if there is no display.
  explicit WindowHost(const LaunchOptions& options);
  ~WindowHost() override;
  WindowHost(const WindowHost&) = delete;
  WindowHost& operator=(const WindowHost&) = delete;

  /// Starts the game and shows its first picture.
  void ShowFirstFrame();
  /// Slow, so it comes after the first picture.
  void OpenSound();
  /// Takes the window's events, then draws a frame and shows it at the frame cap, or naps while the window is
  /// minimised. False once the player has asked to quit.
  bool Step();
  void Quit();
  const Display& GetDisplay() const { return display; }

 private:
  using Clock = std::chrono::steady_clock;
  using Seconds = std::chrono::duration<double>;

  void Frame();
  static double Smoothed(double seconds);
  /// When the picture being drawn is to be shown.
  Clock::time_point FrameDue() const;
  /// Until `later` after the picture being drawn is due, the frame cap's times staying where they were.
  void SleepToFrameCap(Clock::duration later);
  void HandleEvents();
  static void Apply(InputEvent event);
  void Apply(WindowEvent event);
  void SetMinimised(bool value);

  /// The game's texts, read ahead for the run to take before the game starts.
  std::optional<LocalizationDatabase> texts;
  /// Reads what the first picture needs besides drawing while the window and its renderer are made: the index of the
  /// art, where the fonts are and the texts. Started as the window begins to open (`WindowOptions::opening`).
  std::jthread readAhead;
  std::unique_ptr<AudioDevice> sound;
  Run run;
  Display display;
  Clock::time_point lastFrame = Clock::now();
  Clock::time_point nextFrame = lastFrame;
  ShowingPace pace;
  bool minimised = false;
};

/// Runs the game in a window, in real time, until the player quits. Throws if there is no display.
void PlayInWindow(const LaunchOptions& options);

}  // namespace tavrin
