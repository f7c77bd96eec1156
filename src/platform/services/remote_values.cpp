/*
 * Serves texts by key in two steps: Fetch reads the JSON file into `fetched`, and Activate copies
 * that to `active`, where Text looks. Both act when the line delivers their answer, so values
 * change at that moment and not at the call.
 */
#include "platform/services/remote_values.h"

#include <nlohmann/json.hpp>

#include "platform/files/whole_file.h"

namespace tavrin {

namespace {

/// Writing a value out again recurses, so a deeper one could overflow the stack.
constexpr int kDeepest = 32;

}  // namespace

void RemoteValues::Fetch(Done done) {
  line.Answer([this, done = std::move(done)] {
    std::exception_ptr error;
    try {
      // If Read throws, nothing is assigned and the values fetched before stay.
      fetched = Read();
    } catch (const std::exception&) {
      error = std::current_exception();
    }
    done(error);
  });
}

void RemoteValues::Activate(Done done) {
  line.Answer([this, done = std::move(done)] {
    active = fetched;
    done(nullptr);
  });
}

std::string RemoteValues::Text(const std::string& key) const {
  const auto found = active.find(key);
  return found == active.end() ? std::string() : found->second;
}

RemoteValues::Texts RemoteValues::Read() const {
  if (!line.Works()) throw std::runtime_error(line.IsOnline() ? "the server failed" : "there is no network");
  const std::optional<Bytes> bytes = file.Read(kLargestFile);
  if (!bytes) return {};

  const auto refuseDeep = [this](int depth, auto, const auto&) {
    if (depth > kDeepest) throw std::runtime_error(file.Path().string() + " is nested too deeply");
    return true;
  };
  // Turning exceptions off covers syntax errors, which give a discarded value that the object
  // check refuses; what the callback throws still comes out of parse.
  const auto json = nlohmann::json::parse(AsText(*bytes), refuseDeep, false);
  if (!json.is_object()) throw std::runtime_error(file.Path().string() + " is not a JSON object");

  Texts texts;
  for (const auto& [key, value] : json.items()) {
    // A null member is left out and so reads like a missing key; the number 1.5 becomes the text
    // 1.5.
    if (!value.is_null()) texts[key] = value.is_string() ? value.get<std::string>() : value.dump();
  }
  return texts;
}

}  // namespace tavrin
