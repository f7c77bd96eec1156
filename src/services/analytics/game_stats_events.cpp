/*
 * Turns the game's events into calls on the SDK's game statistics. Progression levels and prices
 * are brought into their final form when the event is built, so sending them only passes them on.
 * An ad event carries state from one send to the next: the start time from which its finish is
 * measured.
 */
#include "services/analytics/game_stats_events.h"

#include <cmath>

#include "core/timing/stored_moment.h"
#include "engine/time/time.h"
#include "services/sdk/sdk.h"

namespace tavrin {

namespace {

std::string_view StatusOf(ProgressionEvent::ProgressionType type) {
  switch (type) {
    case ProgressionEvent::ProgressionType::Start:
      return "start";
    case ProgressionEvent::ProgressionType::Fail:
      return "fail";
    case ProgressionEvent::ProgressionType::End:
      return "complete";
  }
  return "undefined";
}

/// Cuts off what is less than a hundredth, but not the error by which 19.99 is held as 19.98999...
int Hundredths(double amount) { return static_cast<int>(std::llround(amount * 1e6) / 10'000); }

}  // namespace

void DesignEvent::Send(const CustomFields& customFields) const { Sdk().gameStats.Design(eventName, customFields); }

ProgressionEvent ProgressionEvent::Create_P3(ProgressionType type, std::string p1, std::string p2, std::string p3) {
  ProgressionEvent event;
  event.type = type;
  event.levels = {std::move(p1), std::move(p2), std::move(p3)};
  // Everything from the first empty level on is dropped, even a level that is filled: "a", "", "c"
  // leaves only "a". With no empty level, find returns the end and nothing is erased.
  event.levels.erase(std::ranges::find(event.levels, ""), event.levels.end());
  return event;
}

void ProgressionEvent::Send(const CustomFields& customFields) const {
  if (!levels.empty()) Sdk().gameStats.Progression(StatusOf(type), levels, customFields);
}

void ResourceEvent::Send(FlowType flow, ResourceSourceID sourceID, std::string_view itemID, int amount) const {
  Sdk().gameStats.Resource(flow == FlowType::Gain ? "source" : "sink", ToString(resourceID), static_cast<float>(amount),
                           ToString(sourceID), itemID);
}

// The price is converted once, here: 19.99 is kept as 1999, and 0.999 as 99.
BussinessEvent::BussinessEvent(std::string cartType, std::string itemType, std::string itemID, double amount,
                               std::string currency)
    : cartType(std::move(cartType)),
      itemType(std::move(itemType)),
      itemID(std::move(itemID)),
      currency(std::move(currency)),
      amount(Hundredths(amount)) {}

void BussinessEvent::Send() const { Sdk().gameStats.Business(currency, amount, itemType, itemID, cartType); }

std::string_view AdEvent::TypeName() const {
  if (adType == AdType::Interstitial) return "interstitial";
  if (adType == AdType::Rewarded) return "rewardedVideo";
  throw std::logic_error(fmt::format("Ad events are not implemented for type {}", static_cast<int>(adType)));
}

void AdEvent::SendAdStarted(std::string_view adPlacement) {
  adStartTime = Time::UtcNow();
  Sdk().gameStats.Ad("show", TypeName(), adNetwork, adPlacement);
}

// Needs SendAdStarted on the same object first, as it counts from the time stored there. The cast
// drops the part of a second, so 29.9 seconds are reported as 29.
void AdEvent::SendAdFinished(std::string_view adPlacement) const {
  const auto duration = std::chrono::duration_cast<std::chrono::seconds>(Time::UtcNow() - NoLaterThanNow(adStartTime));
  Sdk().gameStats.Ad("rewardReceived", TypeName(), adNetwork, adPlacement, duration.count());
}

}  // namespace tavrin
