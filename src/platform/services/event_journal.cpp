/*
 * Turns events into lines of JSON text and reads them back. Appending stamps the clock's whole
 * seconds into the entry, and reading takes the text line by line and skips whatever does not
 * parse as an object.
 */
#include "platform/services/event_journal.h"

namespace tavrin {

void EventJournal::Append(Entry event) const {
  event["time"] = std::chrono::floor<std::chrono::seconds>(clock.Now()).time_since_epoch().count();
  // Bytes that are not UTF-8 are replaced, since dump would otherwise throw here, outside the try.
  const std::string line = event.dump(-1, ' ', false, Entry::error_handler_t::replace) + '\n';
  if (std::ssize(line) > kLargestFile) return;
  try {
    file.Append(AsBytes(line), kLargestFile);
  } catch (const std::exception&) {
    // Lost, as the journal promises; the folder's rule has told of anything that stood in the way.
  }
}

std::vector<EventJournal::Entry> EventJournal::Entries() const {
  std::vector<Entry> entries;
  std::optional<Bytes> bytes;
  try {
    bytes = file.Read(kLargestFile);
  } catch (const std::exception&) {
    return entries;
  }
  if (!bytes) return entries;
  const std::string_view text = AsText(*bytes);
  for (std::size_t start = 0; start < text.size();) {
    // A last line without a newline makes find give npos, which min turns into the text's size;
    // `start` then passes it and the loop ends.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (Entry entry = Entry::parse(text.substr(start, end - start), nullptr, false); entry.is_object()) {
      entries.push_back(std::move(entry));
    }
    start = end + 1;
  }
  return entries;
}

}  // namespace tavrin
