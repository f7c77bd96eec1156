#pragma once

#include "platform/files/folder.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/services/service_line.h"

namespace tavrin {

/// Stands in for a phone's notification service. It shows nothing, but keeps its channels, the granted permissions and
/// the planned notifications in a file. The player grants a permission unless it is failing.
class NotificationCenter final {
 public:
  /// Far more than its file is meant to hold; a larger one is refused unread.
  static constexpr std::int64_t kLargestFile = 1 << 20;

  struct Channel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
    int lockScreenVisibility = 0;
  };
  struct Notification {
    std::string channel;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    /// On the local clock, as "2026-03-02 18:30:00".
    std::string fireTime;
    std::string intentData;
  };

  /// A file that cannot be read counts as none.
  explicit NotificationCenter(FileAt file);
  ~NotificationCenter() { Save(); }

  ServiceLine line;
  /// Of the operating system.
  int apiLevel = 33;

  void RegisterChannel(const Channel& channel);
  void Send(Notification notification);
  void CancelAll();
  const std::vector<Notification>& Planned() const { return planned; }

  /// The intent data of the notification whose tap opened the game.
  const std::optional<std::string>& OpenedWith() const { return openedWith; }
  /// As if the player tapped such a notification to start the game next time.
  void Tap(std::string intentData);

  bool IsGranted(const std::string& permission) const;
  /// `answered` is called whatever the answer.
  void RequestPermission(std::string permission, std::function<void()> answered);

  /// Writes what has changed. A failure only loses the plan, which the next close makes anew.
  void Save() noexcept;

 private:
  nlohmann::json ToJson() const;

  FileAt file;
  nlohmann::json channels = nlohmann::json::object();
  std::map<std::string, bool> permissions;
  std::vector<Notification> planned;
  std::optional<std::string> openedWith;
  std::optional<std::string> tapped;
  nlohmann::json stored;
  bool touched = false;
};

}  // namespace tavrin
