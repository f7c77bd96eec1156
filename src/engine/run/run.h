#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/run/event.h"
#include "platform/clock/wall_clock.h"

namespace tavrin {

/// The points of a frame at which the engine's systems work, in their order.
enum class Phase {
  Input,
  /// Once for each fixed step: after the components' `OnFixedStep`, before the routines that wait for the step.
  Physics,
  /// After the components' `OnUpdate` and the routines and tasks.
  Tweens,
  Animators,
  /// After the components' `OnLateUpdate`: animators catch up with what was set since their turn.
  Poses,
  Layout,
  /// Particles, trails and sound: what follows the frame's final positions.
  Effects,
  /// The only phase that needs a window. The end-of-frame waits and destruction follow it.
  Draw,
};

/// What a run is handed from outside. The same options and the same input give the same run.
struct RunOptions {
  /// Saves, logs and downloads go here.
  std::filesystem::path dataFolder;
  /// Where content groups are fetched from; empty for the content built with the game.
  std::string contentUrl;
  std::uint64_t seed = 0;
  /// Outlives the run. The system's clock when null.
  const WallClock* wallClock = nullptr;
  /// Frames are not tied to real time, so work outside the process is waited for within a frame.
  bool virtualTime = false;
  /// Whether `Console::Log` prints. Warnings and errors always do.
  bool verbose = false;
};

/// One life of the game, from its first scene to its quit. It owns all state that would otherwise be static, so a
/// process can have several, one after the other.
///
/// It ends in a fixed order: `OnQuit` for every component; routines and tasks are dropped; every component is disabled
/// and told of its destruction, newest scene first, before any is freed; last the per-run values go, newest first.
class Run final {
 public:
  explicit Run(RunOptions options);
  ~Run();
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  static bool Exists() { return current != nullptr; }
  static Run& Current() {
    if (!current) ThrowNoRun();
    return *current;
  }
  static Event<>& On(Phase phase) { return Current().phases[static_cast<std::size_t>(phase)]; }

  const RunOptions& GetOptions() const { return options; }

  /// Runs one frame, `realSeconds` after the last.
  void Frame(double realSeconds);

  /// Tells every component that the window gained or lost focus, which here also resumes or pauses the application.
  void SetFocus(bool focused);
  /// Tells every component that the application quits, once. The run's end does it if nobody has.
  void Quit();
  bool HasQuit() const { return hasQuit; }

  /// The run's `T`, or null if none was made yet.
  template <class T>
  static T* Find() {
    return current ? static_cast<T*>(current->FindValue(KeyOf<T>())) : nullptr;
  }

  /// Makes the run's `T` from these arguments, for a `T` that cannot make itself. There must be none yet.
  template <class T, class... Args>
  static T& Provide(Args&&... args) {
    Run& run = Current();
    T* value = new T(std::forward<Args>(args)...);
    run.AddValue(KeyOf<T>(), {value, [](void* stored) { delete static_cast<T*>(stored); }});
    return *value;
  }

 private:
  friend class Console;
  using Value = std::unique_ptr<void, void (*)(void*)>;

  template <class T>
  static std::size_t KeyOf() {
    static const std::size_t key = keyCount++;
    return key;
  }
  [[noreturn]] static void ThrowNoRun();
  void* FindValue(std::size_t key) const { return key < valuesByKey.size() ? valuesByKey[key] : nullptr; }
  void AddValue(std::size_t key, Value value);
  void RunPhase(Phase phase);

  static inline Run* current = nullptr;
  static inline std::size_t keyCount = 0;

  RunOptions options;
  SystemWallClock systemClock;
  std::vector<std::string> errors;
  std::array<Event<>, static_cast<std::size_t>(Phase::Draw) + 1> phases;
  std::vector<void*> valuesByKey;
  std::vector<std::pair<std::size_t, Value>> values;
  bool focused = true;
  bool hasQuit = false;
};

/// The current run's one `T`, made at the first request. Use it wherever a static variable would tempt.
template <class T>
T& PerRun() {
  T* value = Run::Find<T>();
  return value ? *value : Run::Provide<T>();
}

}  // namespace tavrin
