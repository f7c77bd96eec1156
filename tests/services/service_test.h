/*
 * Gives the service tests access to the simulated services' journal and to the files in their
 * folder. Tests send something and then read back its traces by type, or prepare a file before a
 * service starts.
 */
#pragma once

#include "platform/files/whole_file.h"
#include "services/sdk/sdk.h"
#include "state/manager_test.h"

namespace tavrin {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Texts = std::vector<std::string>;

class ServiceTest : public ManagerTest {
 protected:
  /// The journal's entries of one type since the last call for any type, without their service, type and time.
  std::vector<nlohmann::json> Reported(std::string_view type) {
    std::vector<nlohmann::json> found;
    for (auto entry : Sdk().journal.Entries()) {
      if (entry["type"] != type) continue;
      for (const char* key : {"service", "type", "time"}) entry.erase(key);
      found.emplace_back(entry);
    }
    // Entries of other types go as well, so two types from the same step cannot be read one after
    // the other. When no file exists, remove does nothing.
    std::filesystem::remove(FileNamed("events.jsonl"));
    return found;
  }
  Texts ReportedNames(std::string_view type) {
    Texts names;
    for (const auto& entry : Reported(type)) names.push_back(entry["name"]);
    return names;
  }

  std::filesystem::path FileNamed(std::string_view name) const { return data.Path() / "services" / name; }
  void Write(std::string_view name, std::string_view text) const { WriteWholeFile(FileNamed(name), AsBytes(text)); }
};

}  // namespace tavrin
