/*
 * Carries planned notifications, permissions and a tap from one run to the next in a JSON file.
 * The constructor reads it, changes in memory set `touched`, and Save writes when that flag is set
 * and the JSON differs from `stored`, the content last read or written.
 */
#include "platform/services/notification_center.h"

#include <utility>

#include "platform/files/whole_file.h"

namespace tavrin {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationCenter::Notification, channel, title, text, smallIcon, largeIcon,
                                   fireTime, intentData)

NotificationCenter::NotificationCenter(FileAt file) : file(std::move(file)) {
  try {
    const std::optional<Bytes> bytes = this->file.Read(kLargestFile);
    if (!bytes) return;
    stored = nlohmann::json::parse(AsText(*bytes));
    stored.at("permissions").get_to(permissions);
    stored.at("planned").get_to(planned);
    if (stored.contains("tapped")) openedWith = stored["tapped"].get<std::string>();
    // ToJson writes `tapped` but not `openedWith`, so marking a change here makes the next Save
    // drop the old tap from the file, and it is reported to one run.
    touched = openedWith.has_value();
  } catch (const std::exception&) {
    // The permissions may already be filled when the plan fails to convert, so both are emptied.
    permissions.clear();
    planned.clear();
  }
}

void NotificationCenter::RegisterChannel(const Channel& channel) {
  channels[channel.id] = {{"name", channel.name},
                          {"description", channel.description},
                          {"importance", channel.importance},
                          {"lockScreenVisibility", channel.lockScreenVisibility}};
  touched = true;
}

void NotificationCenter::Send(Notification notification) {
  planned.push_back(std::move(notification));
  touched = true;
}

void NotificationCenter::CancelAll() {
  planned.clear();
  touched = true;
}

void NotificationCenter::Tap(std::string intentData) {
  tapped = std::move(intentData);
  touched = true;
}

bool NotificationCenter::IsGranted(const std::string& permission) const {
  const auto found = permissions.find(permission);
  return found != permissions.end() && found->second;
}

void NotificationCenter::RequestPermission(std::string permission, std::function<void()> answered) {
  line.Answer([this, permission = std::move(permission), answered = std::move(answered)] {
    // The condition counts as it is at delivery, not when the question was asked; offline still
    // grants.
    permissions[permission] = line.condition != ServiceCondition::Failing;
    touched = true;
    answered();
  });
}

nlohmann::json NotificationCenter::ToJson() const {
  nlohmann::json json{{"channels", channels}, {"permissions", permissions}, {"planned", planned}};
  if (tapped) json["tapped"] = *tapped;
  return json;
}

void NotificationCenter::Save() noexcept {
  // Cleared before the write, so a failed save is tried again only after another change or tap.
  if (!std::exchange(touched, false)) return;
  try {
    nlohmann::json json = ToJson();
    if (json == stored) return;
    file.Write(AsBytes(json.dump(2)));
    stored = std::move(json);
  } catch (const std::exception&) {
    // Null differs from the object that ToJson builds, so the next Save after a change cannot be
    // skipped as equal.
    stored = nullptr;
  }
}

}  // namespace tavrin
