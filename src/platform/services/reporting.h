#pragma once

#include <optional>
#include <string>
#include <variant>

#include "platform/services/event_journal.h"
#include "platform/services/service_line.h"

// The stand-ins that are told of events. Each writes them to the journal, late while it is slow, and not at all while
// it is failing or offline.

namespace tavrin {

class ReportingSdk {
 public:
  ServiceLine line;

 protected:
  using Fields = EventJournal::Entry;

  ReportingSdk(std::string name, const EventJournal& journal) : name(std::move(name)), journal(journal) {}
  void Report(std::string_view type, const Fields& fields = Fields::object());

 private:
  std::string name;
  const EventJournal& journal;
};

/// Stands in for a game analytics service.
class GameStatsSdk final : public ReportingSdk {
 public:
  explicit GameStatsSdk(const EventJournal& journal) : ReportingSdk("gameStats", journal) {}

  void Initialize() { Report("initialize"); }
  void Design(std::string_view name, const Fields& customFields);
  void Progression(std::string_view status, const std::vector<std::string>& levels, const Fields& customFields);
  void Resource(std::string_view flow, std::string_view currency, float amount, std::string_view itemType,
                std::string_view itemId);
  void Business(std::string_view currency, int hundredths, std::string_view itemType, std::string_view itemId,
                std::string_view cartType);
  void Ad(std::string_view action, std::string_view adType, std::string_view network, std::string_view placement,
          std::optional<std::int64_t> seconds = {});
  void Impression(std::string_view network, std::string_view placement, double revenue);
};

struct CloudParameter {
  std::string name;
  std::variant<std::int64_t, double, std::string> value;
};

/// Stands in for a cloud service's analytics and crash reports. Its dependencies are missing while it is failing.
class CloudSdk final : public ReportingSdk {
 public:
  enum class DependencyStatus { Available, Unavailable };

  explicit CloudSdk(const EventJournal& journal) : ReportingSdk("cloud", journal) {}

  void CheckDependencies(std::function<void(DependencyStatus)> answer);
  void LogEvent(std::string_view name, const std::vector<CloudParameter>& parameters);
  void RecordException(std::string_view message) { Report("exception", {{"message", message}}); }
};

/// Stands in for an install attribution service.
class AttributionSdk final : public ReportingSdk {
 public:
  enum class Environment { Sandbox, Production };
  struct Config {
    std::string appToken;
    Environment environment = Environment::Sandbox;
    bool sendInBackground = false;
    std::function<void(const std::string&)> deferredDeepLink;
  };

  explicit AttributionSdk(const EventJournal& journal) : ReportingSdk("attribution", journal) {}

  void Start(Config configuration);
  void TrackEvent(std::string_view key, const Fields& callbackParameters);
  void TrackAdRevenue(std::string_view source, double revenue, std::string_view currency, std::string_view unit,
                      std::string_view network);
  void TrackPurchase(std::string_view key, double revenue, std::string_view currency, std::string_view transactionId,
                     std::string_view productId);

  /// As if the game had been installed through this link.
  void OpenDeepLink(std::string url);

 private:
  Config config;
};

/// Stands in for a social network's service and its ad network.
class SocialSdk final : public ReportingSdk {
 public:
  explicit SocialSdk(const EventJournal& journal) : ReportingSdk("social", journal) {}

  /// `finished` is called whether or not it succeeded.
  void Initialize(std::function<void()> finished);
  bool IsInitialized() const { return initialized; }
  void InitializeAdNetwork() { Report("initializeAdNetwork"); }
  void ActivateApp() { Report("activateApp"); }

 private:
  bool initialized = false;
};

}  // namespace tavrin
