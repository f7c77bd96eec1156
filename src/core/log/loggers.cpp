#include "core/log/loggers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <set>

#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/run/run.h"
#include "engine/scene/object.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

using Tick = std::chrono::duration<std::int64_t, std::ratio<1, 10'000>>;

/// How many runs' logs are kept, this one included.
constexpr std::size_t kKeptRuns = 10;
constexpr std::size_t kStampLength = 18;

/// "yyyyMMddHHmmssffff"
std::string StampAt(std::chrono::sys_time<Tick> moment) {
  const auto day = std::chrono::floor<std::chrono::days>(moment);
  const std::chrono::year_month_day date(day);
  const std::chrono::hh_mm_ss time(moment - day);
  return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}{:04}", int(date.year()), unsigned(date.month()),
                     unsigned(date.day()), time.hours().count(), time.minutes().count(), time.seconds().count(),
                     time.subseconds().count());
}

/// The stamp of a log file's run: the files of one run are "<stamp>-<channel>.txt", and older ones "<stamp>.txt".
std::optional<std::string> StampOf(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  const bool stamped = name.size() >= kStampLength + 4 && name.ends_with(".txt") &&
                       std::all_of(name.begin(), name.begin() + kStampLength,
                                   [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; });
  const char next = stamped ? name[kStampLength] : 0;
  if (!stamped || (next != '-' && name.size() != kStampLength + 4)) return std::nullopt;
  return name.substr(0, kStampLength);
}

/// Where the channels of a run write, in `logs/` in the data folder. Only the newest runs are kept.
class LogFolder final {
 public:
  void Write(const std::string& channel, std::string_view text) {
    if (stamp.empty()) Open();
    folder->File(fmt::format("{}-{}.txt", stamp, channel)).Write(AsBytes(text));
  }

 private:
  void Open() {
    folder = Application::Data().In("logs");
    folder->Make();
    GatherLoose();
    std::set<std::string, std::greater<>> runs;
    const std::vector<std::string> names = folder->Names();
    for (const std::string& name : names) {
      if (const auto run = StampOf(name)) runs.insert(*run);
    }
    // The time of this run's end names it, unless a run has that time or a later one, as after the clock was set
    // back: then it follows the newest, so that the runs stay in their order.
    stamp = StampAt(std::chrono::floor<Tick>(Time::UtcNow() + Time::LocalOffset()));
    if (!runs.empty() && *runs.begin() >= stamp) stamp = fmt::format("{:018}", std::stoull(*runs.begin()) + 1);

    if (runs.size() < kKeptRuns) return;
    const std::string& oldestKept = *std::next(runs.begin(), kKeptRuns - 2);
    for (const std::string& name : names) {
      if (const auto run = StampOf(name); run && *run < oldestKept) Guarded([&] { folder->File(name).Remove(); });
    }
  }

  /// Logs that earlier versions left at the top of the data folder: the empty ones go, the others join the rest.
  void GatherLoose() const {
    const Folder& data = Application::Data();
    for (const std::string& name : data.Names()) {
      if (!StampOf(name) || name.size() != kStampLength + 4) continue;
      Guarded([&] {
        const FileAt loose = data.File(name);
        const std::optional<Bytes> text = loose.Read(kLargestLoose);
        if (text && !text->empty()) folder->File(name).Write(*text);
        loose.Remove();
      });
    }
  }

  /// Far more than a run ever logged.
  static constexpr std::int64_t kLargestLoose = 64 << 20;

  std::optional<Folder> folder;
  std::string stamp;
};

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
  if (logBuilder.empty()) return;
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

void FileLogger::Save() const { PerRun<LogFolder>().Write(ID(), logBuilder); }

}  // namespace tavrin
