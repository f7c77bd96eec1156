/*
 * Turns typed calls into JSON events and hands them to Report, which adds the service's name and
 * the event's type and chooses by the line's condition whether the journal gets the event now,
 * later or not at all. Methods that answer the caller use the same line, so their callbacks run
 * when it is pumped.
 */
#include "platform/services/reporting.h"

namespace tavrin {

void ReportingSdk::Report(std::string_view type, const Fields& fields) {
  Fields event{{"service", name}, {"type", type}};
  // Merged last, so a field called "service" or "type" would replace the one set above; custom
  // fields are therefore nested under a member of their own.
  event.update(fields);
  if (line.condition == ServiceCondition::Normal) {
    // At once, since the last events of a run have no later frame.
    journal.Append(std::move(event));
  } else if (line.condition == ServiceCondition::Slow) {
    // The journal stamps the time on appending, so a slow event bears the time of its delivery.
    // The condition is not looked at again by then.
    line.Answer([this, event] { journal.Append(event); });
  }
}

void GameStatsSdk::Design(std::string_view name, const Fields& customFields) {
  Fields fields{{"name", name}};
  // Null counts as empty too, and either way the member is left out.
  if (!customFields.empty()) fields["fields"] = customFields;
  Report("design", fields);
}

void GameStatsSdk::Progression(std::string_view status, const std::vector<std::string>& levels,
                               const Fields& customFields) {
  Fields fields{{"status", status}, {"levels", levels}};
  if (!customFields.empty()) fields["fields"] = customFields;
  Report("progression", fields);
}

void GameStatsSdk::Resource(std::string_view flow, std::string_view currency, float amount, std::string_view itemType,
                            std::string_view itemId) {
  Report("resource",
         {{"flow", flow}, {"currency", currency}, {"amount", amount}, {"itemType", itemType}, {"itemId", itemId}});
}

void GameStatsSdk::Business(std::string_view currency, int hundredths, std::string_view itemType,
                            std::string_view itemId, std::string_view cartType) {
  // The amount stays a whole number of hundredths: 4.99 is passed and written as 499.
  Report("business", {{"currency", currency},
                      {"amount", hundredths},
                      {"itemType", itemType},
                      {"itemId", itemId},
                      {"cartType", cartType}});
}

void GameStatsSdk::Ad(std::string_view action, std::string_view adType, std::string_view network,
                      std::string_view placement, std::optional<std::int64_t> seconds) {
  Fields fields{{"action", action}, {"adType", adType}, {"network", network}, {"placement", placement}};
  // Presence is tested, not the value, so a duration of zero is still written.
  if (seconds) fields["duration"] = *seconds;
  Report("ad", fields);
}

void GameStatsSdk::Impression(std::string_view network, std::string_view placement, double revenue) {
  Report("impression", {{"network", network}, {"placement", placement}, {"revenue", revenue}});
}

void CloudSdk::CheckDependencies(std::function<void(DependencyStatus)> answer) {
  line.Answer([this, answer = std::move(answer)] {
    // Read at delivery; offline, the dependencies still count as available.
    answer(line.condition == ServiceCondition::Failing ? DependencyStatus::Unavailable : DependencyStatus::Available);
  });
}

void CloudSdk::LogEvent(std::string_view name, const std::vector<CloudParameter>& parameters) {
  // Made an object at once, so that an event without parameters writes {} and not null.
  Fields values = Fields::object();
  for (const CloudParameter& parameter : parameters) {
    // The value keeps the type that the variant holds, so an integer stays a JSON integer. If a
    // name comes twice, the last value wins.
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  Report("event", {{"name", name}, {"parameters", values}});
}

void AttributionSdk::Start(Config configuration) {
  // Kept because OpenDeepLink needs the callback later; another Start replaces it.
  config = std::move(configuration);
  Report("start", {{"environment", config.environment == Environment::Sandbox ? "sandbox" : "production"},
                   {"sendInBackground", config.sendInBackground}});
}

void AttributionSdk::TrackEvent(std::string_view key, const Fields& callbackParameters) {
  Report("event", {{"name", key}, {"parameters", callbackParameters}});
}

void AttributionSdk::TrackAdRevenue(std::string_view source, double revenue, std::string_view currency,
                                    std::string_view unit, std::string_view network) {
  Report("adRevenue",
         {{"source", source}, {"revenue", revenue}, {"currency", currency}, {"unit", unit}, {"network", network}});
}

void AttributionSdk::TrackPurchase(std::string_view key, double revenue, std::string_view currency,
                                   std::string_view transactionId, std::string_view productId) {
  Report("purchase", {{"name", key},
                      {"revenue", revenue},
                      {"currency", currency},
                      {"transactionId", transactionId},
                      {"productId", productId}});
}

void AttributionSdk::OpenDeepLink(std::string url) {
  line.Answer([this, url = std::move(url)] {
    // Both are tested at delivery, so a callback that Start sets after the call is still used.
    // Without one, or while the line does not work, the link is dropped.
    if (line.Works() && config.deferredDeepLink) config.deferredDeepLink(url);
  });
}

void SocialSdk::Initialize(std::function<void()> finished) {
  line.Answer([this, finished = std::move(finished)] {
    // Each call sets this anew, so a later failure turns it back to false.
    initialized = line.Works();
    finished();
  });
}

}  // namespace tavrin
