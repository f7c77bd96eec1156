#include "platform/services/event_journal.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>

namespace tavrin {

void EventJournal::Append(Entry event) const {
  event["time"] = std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
  const std::string line = event.dump(-1, ' ', false, Entry::error_handler_t::replace) + '\n';
  if (line.size() > kLargestFile) return;

  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  if (error) {
    std::filesystem::create_directories(file.parent_path(), error);
  } else if (size + line.size() > kLargestFile) {
    std::filesystem::rename(file, file.string() + ".1", error);
  }
  if (error) return;
  // Never through a link that something else put in the file's place.
  const int journal = open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (journal < 0) return;
  [[maybe_unused]] const auto written = write(journal, line.data(), line.size());
  close(journal);
}

std::vector<EventJournal::Entry> EventJournal::Entries() const {
  std::vector<Entry> entries;
  std::ifstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    if (Entry entry = Entry::parse(line, nullptr, false); entry.is_object()) entries.push_back(std::move(entry));
  }
  return entries;
}

}  // namespace tavrin
