/*
 * Turns typed game parameters into what the cloud's log takes, and sends events by name. Simple
 * and purchase events that come before the cloud is ready are dropped, not queued.
 */
#include "services/analytics/cloud_events.h"

#include "services/analytics/analytics_service_initializer.h"
#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

template <class Parameter, class Sent>
std::optional<CloudParameter> ConvertIf(const IParameter& parameter) {
  // The cast below relies on this exact match of the type; an object of a derived class does not
  // match.
  if (typeid(parameter) != typeid(Parameter)) return std::nullopt;
  return CloudParameter{parameter.Name(), Sent(static_cast<const Parameter&>(parameter).Value())};
}

}  // namespace

std::optional<CloudParameter> CloudParameterConverter::ToCloudParameter(const IParameter* parameter) {
  if (!parameter) return std::nullopt;
  // Int and long parameters both go out as 64-bit integers; at most one converter can match.
  for (const auto convert : {ConvertIf<IntParameter, std::int64_t>, ConvertIf<LongParameter, std::int64_t>,
                             ConvertIf<DoubleParameter, double>, ConvertIf<StringParameter, std::string>}) {
    if (auto converted = convert(*parameter)) return converted;
  }
  return std::nullopt;
}

void SimpleCloudEvent::Send(const std::vector<const IParameter*>& parameters) const {
  if (!AnalyticsServiceInitializer::CloudInitialized()) return;
  std::vector<CloudParameter> sent;
  int invalidCount = 0;
  for (const IParameter* parameter : parameters) {
    const auto converted = CloudParameterConverter::ToCloudParameter(parameter);
    // A null or unsupported parameter keeps its place under a numbered name: an int, a null and an
    // unknown type give the int, then `Invalid_0` and `Invalid_1`, both with value 0.
    sent.push_back(converted ? *converted : CloudParameter{fmt::format("Invalid_{}", invalidCount++), std::int64_t{0}});
  }
  Sdk().cloud.LogEvent(eventName, sent);
}

void IAPCloudEvent::Send() const {
  if (!AnalyticsServiceInitializer::CloudInitialized()) return;
  Sdk().cloud.LogEvent(eventName, {{"productID", productID}, {"price", price}, {"currency", currencyCode}});
}

void AdImpressionCloudEvent::Send() const {
  Sdk().cloud.LogEvent("ad_impression", {{"ad_platform", adPlatform},
                                         {"ad_source", adSource},
                                         {"ad_unit_name", adUnitName},
                                         {"ad_format", adFormat},
                                         {"value", revenue},
                                         {"currency", currency}});
}

}  // namespace tavrin
