#pragma once

#include "platform/files/folder.h"

#include <filesystem>
#include <map>
#include <string>

#include "platform/services/service_line.h"

namespace tavrin {

/// Stands in for a remote configuration service. Its server is a file with one JSON object; no file means no values.
class RemoteValues final {
 public:
  /// Far more than its file is meant to hold; a larger one is refused unread.
  static constexpr std::int64_t kLargestFile = 1 << 20;

  /// Gets null on success.
  using Done = std::function<void(std::exception_ptr)>;

  explicit RemoteValues(FileAt file) : file(std::move(file)) {}

  ServiceLine line;

  /// Nothing is cached: each fetch reads the file.
  void Fetch(Done done);
  /// Makes the fetched values those that are read.
  void Activate(Done done);

  /// A member that is a string as it stands, any other as JSON; empty for a key that is not there.
  std::string Text(const std::string& key) const;

 private:
  using Texts = std::map<std::string, std::string>;
  Texts Read() const;

  FileAt file;
  Texts fetched;
  Texts active;
};

}  // namespace tavrin
