/*
 * Gives the game named log channels and the macros that write to them. A macro formats its message
 * and passes it to a `LogWrapper` member of the `DebugLog` that `Logs()` returns, and the wrapper
 * forwards it to the logger it owns. `kDebugLogging` decides at compile time whether the macros do
 * anything, while `Exception` is called directly and does not depend on it.
 */
#pragma once

#include <fmt/format.h>
#include <memory>
#include <stdexcept>

#include "core/log/loggers.h"
#include "engine/run/run.h"

namespace tavrin {

/// Lines for developers: `TAVRIN_LOG(Ribbon, "moved to {}", cell)`. A release build drops the call and its arguments.
/// A failure that a player's game survives goes to `Logs().Ribbon.Exception(...)` instead, which every build keeps.
#define TAVRIN_LOG(channel, ...) TAVRIN_WHEN_DEBUGGING(Logs().channel.Log(fmt::format(__VA_ARGS__)))
#define TAVRIN_WARNING(channel, ...) TAVRIN_WHEN_DEBUGGING(Logs().channel.Warning(fmt::format(__VA_ARGS__)))
#define TAVRIN_ERROR(channel, ...) TAVRIN_WHEN_DEBUGGING(Logs().channel.Error(fmt::format(__VA_ARGS__)))
// The condition is not evaluated in a release build, so it must have no side effects that the game
// needs. In a debug build the message is formatted even when the condition holds. A condition with
// a comma outside parentheses needs a pair around it.
#define TAVRIN_ASSERT(channel, condition, ...) \
  TAVRIN_WHEN_DEBUGGING(Logs().channel.Assert(condition, fmt::format(__VA_ARGS__)))
// The loop makes a macro call one statement, so it can stand in an `if` without braces before an
// `else`. The call is still compiled when the constant is false, so its names and format arguments
// must stay valid in release builds.
#define TAVRIN_WHEN_DEBUGGING(call)              \
  do {                                           \
    if constexpr (::tavrin::kDebugLogging) call; \
  } while (false)

#ifndef NDEBUG
// `NDEBUG` has to be set alike for the whole program, because an inline variable must have the
// same definition in every translation unit.
inline constexpr bool kDebugLogging = true;
#else
inline constexpr bool kDebugLogging = false;
#endif

/// One named channel. Reach its first four operations through the macros above.
class LogWrapper final {
 public:
  explicit LogWrapper(std::string id);

  const std::string& ID() const { return logger->ID(); }
  // Being const protects only the pointer; the logger behind it can still be changed.
  ILogger& Logger() const { return *logger; }

  void Log(std::string_view message, const Object* context = nullptr) const { logger->Log(message, context); }
  void Warning(std::string_view message, const Object* context = nullptr) const { logger->Warning(message, context); }
  void Error(std::string_view message, const Object* context = nullptr) const { logger->Error(message, context); }
  void Assert(bool condition, std::string_view message, const Object* context = nullptr) const {
    logger->Assert(condition, message, context);
  }

  void Exception(const std::exception& exception) const { logger->Exception(exception); }
  // Wraps plain text in an exception, so both overloads reach the same operation of the logger.
  void Exception(const std::string& message) const { Exception(std::runtime_error(message)); }

 private:
  // Filled by the constructor and used without a null check, so a wrapper that has been moved from
  // must not be used. It also makes channels impossible to copy.
  std::unique_ptr<ILogger> logger;
};

/// The run's channels. Their files are written when the run ends.
struct DebugLog {
  // The switch and the event live in `LogSwitchboard`, not in the channels, so these functions
  // work without going through `Logs()`.
  static bool Enabled() { return PerRun<LogSwitchboard>().enabled; }
  static void SetEnabled(bool value) { PerRun<LogSwitchboard>().enabled = value; }
  static Event<std::string>& ExceptionReported() { return PerRun<LogSwitchboard>().exceptionReported; }

  /// The one place that decides which kind of logger a channel has.
  static std::unique_ptr<ILogger> CreateLogger(std::string id) { return std::make_unique<FileLogger>(std::move(id)); }

  // The member's name is what the macros take as `channel`; the string is the ID that its logger
  // is created with. Adding a channel takes one more member here.
  LogWrapper SetupGame{"SetupGame"};
  LogWrapper Ribbon{"Ribbon"};
  LogWrapper Block{"Block"};
  LogWrapper Grid{"Grid"};
  LogWrapper Train{"Train"};
  LogWrapper Camera{"Camera"};
  LogWrapper GameplayInput{"GameplayInput"};
  LogWrapper LevelTimer{"LevelTimer"};
  LogWrapper Hint{"Hint"};
  LogWrapper PathHint{"PathHint"};
  LogWrapper LoadLevel{"LoadLevel"};
  LogWrapper RandomLevelGeneration{"RandomLevelGeneration"};
  LogWrapper ScoreScreen{"ScoreScreen"};
  LogWrapper GiftSystem{"GiftSystem"};
  LogWrapper Store{"Store"};
  LogWrapper CoinManager{"CoinManager"};
  LogWrapper GemManager{"GemManager"};
  LogWrapper ThemeManager{"ThemeManager"};
  LogWrapper InputManager{"InputManager"};
  LogWrapper AudioListener{"AudioListener"};
  LogWrapper SoundManager{"SoundManager"};
  LogWrapper XPManager{"XPManager"};
  // Here the two differ: code writes `SaveManager` and the logger gets "SaveSystem".
  // `LocalNotification` and `GameAreas` below differ from their IDs as well.
  LogWrapper SaveManager{"SaveSystem"};
  LogWrapper NormalModeManager{"NormalModeManager"};
  LogWrapper TimedChallenges{"TimedChallenges"};
  LogWrapper LevelStorage{"LevelStorage"};
  LogWrapper GiftBox{"GiftBox"};
  LogWrapper PerformanceManager{"PerformanceManager"};
  LogWrapper DataCollector{"DataCollector"};
  LogWrapper Analytics{"Analytics"};
  LogWrapper Attribution{"Attribution"};
  LogWrapper SocialSdk{"SocialSdk"};
  LogWrapper Ads{"Ads"};
  LogWrapper IAP{"IAP"};
  LogWrapper RemoteConfig{"RemoteConfig"};
  LogWrapper StarsManager{"StarsManager"};
  LogWrapper StarChestManager{"StarChestManager"};
  LogWrapper HeartsManager{"HeartsManager"};
  LogWrapper HeartsRefillManager{"HeartsRefillManager"};
  LogWrapper GlobalLeaderboard{"GlobalLeaderboard"};
  LogWrapper Popup{"Popup"};
  LogWrapper UnlockList{"UnlockList"};
  LogWrapper Localization{"Localization"};
  LogWrapper LocalNotification{"Notifications"};
  LogWrapper ApplicationLifetime{"ApplicationLifetime"};
  LogWrapper GameAreas{"GameArea"};
  LogWrapper GameWorld{"GameWorld"};
  LogWrapper Pelko{"Pelko"};
  LogWrapper Test{"Test"};
  LogWrapper Health{"Health"};
};

// Defined only here because it calls `DebugLog::CreateLogger`, while `DebugLog` has `LogWrapper`
// members and so needs that class to be complete first.
inline LogWrapper::LogWrapper(std::string id) : logger(DebugLog::CreateLogger(std::move(id))) {}

/// The channels, made at the first request.
DebugLog& Logs();

}  // namespace tavrin
