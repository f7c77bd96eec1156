#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/run/event.h"

namespace tavrin {

class Object;

/// Where the lines of one channel go. `context` is the object that a message is about, if any.
class ILogger {
 public:
  virtual ~ILogger() = default;

  virtual const std::string& ID() const = 0;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool value) = 0;
  virtual void Log(std::string_view message, const Object* context) = 0;
  virtual void Warning(std::string_view message, const Object* context) = 0;
  virtual void Error(std::string_view message, const Object* context) = 0;
  virtual void Assert(bool condition, std::string_view message, const Object* context) = 0;
  /// Works whatever the switches say.
  virtual void Exception(const std::exception& exception) = 0;
  virtual void Clear() = 0;
};

/// What all the loggers of a run share.
struct LogSwitchboard {
  bool enabled = true;
  /// The text of each exception that a channel was handed, for the crash reporter.
  Event<std::string> exceptionReported;
};

/// Prints to the console and keeps nothing.
class EngineLogger : public ILogger {
 public:
  explicit EngineLogger(std::string id) : id(std::move(id)) {}

  const std::string& ID() const final { return id; }
  bool Enabled() const final { return enabled; }
  void SetEnabled(bool value) final { enabled = value; }
  void Log(std::string_view message, const Object* context) final;
  void Warning(std::string_view message, const Object* context) final;
  void Error(std::string_view message, const Object* context) final;
  void Assert(bool condition, std::string_view message, const Object* context) final;
  void Exception(const std::exception& exception) final;
  void Clear() override { Error("Cannot clear log in current platform", nullptr); }

 private:
  virtual void Record(char /*severity*/, std::string_view /*message*/) {}
  void Write(char severity, void (*print)(std::string_view), std::string_view message, const Object* context);

  std::string id;
  bool enabled = true;
};

/// Also keeps its lines, and when it is destroyed writes them to `logs/` in the data folder, in a file named after the
/// local time at the run's end and the channel. A channel that kept nothing writes nothing.
class FileLogger final : public EngineLogger {
 public:
  using EngineLogger::EngineLogger;
  ~FileLogger() override;

  void Clear() override { logBuilder.clear(); }

 private:
  void Record(char severity, std::string_view message) override;
  void Save() const;

  std::string logBuilder;
};

}  // namespace tavrin
