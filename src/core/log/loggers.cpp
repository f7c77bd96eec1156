#include "core/log/loggers.h"

#include <fmt/format.h>
#include <cerrno>
#include <cstdio>

#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;

/// "yyyyMMddHHmmssffff.txt"
std::string FileNameAt(std::chrono::sys_time<Tick> moment) {
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(moment - day);
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:04}.txt", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

}  // namespace

void EngineLogger::Log(std::string_view message, const Object* context) { Write('I', Console::Log, message, context); }
void EngineLogger::Warning(std::string_view message, const Object* context) {
  Write('W', Console::Warning, message, context);
}
void EngineLogger::Error(std::string_view message, const Object* context) {
  Write('E', Console::Error, message, context);
}
void EngineLogger::Assert(bool, std::string_view message, const Object* context) {
  Write('A', nullptr, message, context);
}

void EngineLogger::Exception(const std::exception& exception) {
  Record('E', exception.what());
  Console::Exception(exception);
  Guarded([&] { PerRun<LogSwitchboard>().exceptionReported.Dispatch(exception.what()); });
}

void EngineLogger::Write(char severity, void (*print)(std::string_view), std::string_view message,
                         const Object* context) {
  if (!enabled || !PerRun<LogSwitchboard>().enabled) return;
  Record(severity, message);
  if (print) print(fmt::format("[{}]: {}{}", id, message, context ? " (" + context->Path() + ")" : ""));
}

FileLogger::~FileLogger() {
  try {
    Save();
    Console::Log("Saved logs to file");
  } catch (const std::exception& error) {
    Console::Warning(fmt::format("The log of {} was not saved: {}", ID(), error.what()));
  }
}

void FileLogger::Record(char severity, std::string_view message) {
  logBuilder += fmt::format("{}: {}\n", severity, message);
}

void FileLogger::Save() const {
  // All channels end in the same instant, so each takes the first name from then on that is still free.
  auto moment = std::chrono::floor<Tick>(Time::UtcNow() + Time::LocalOffset());
  std::FILE* file = nullptr;
  while (!(file = std::fopen((Application::DataFolder() / FileNameAt(moment)).c_str(), "wbx"))) {
    if (errno != EEXIST) throw std::system_error(errno, std::generic_category());
    moment += Tick(1);
  }
  const bool written = std::fwrite(logBuilder.data(), 1, logBuilder.size(), file) == logBuilder.size();
  if (std::fclose(file) != 0 || !written) throw std::system_error(errno, std::generic_category());
}

}  // namespace tavrin
