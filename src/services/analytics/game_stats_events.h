#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "core/game/resources.h"
#include "platform/clock/wall_clock.h"

// The events of the game analytics service. Build one and send it: `DesignEvent("HintUsed:3:1").Send()`.

namespace tavrin {

/// Named values that go with an event, as `{{"Level", 12}}`.
using CustomFields = nlohmann::ordered_json;

class DesignEvent final {
 public:
  /// A path of parts between colons.
  explicit DesignEvent(std::string eventName) : eventName(std::move(eventName)) {}
  void Send(const CustomFields& customFields = {}) const;

 private:
  std::string eventName;
};

/// It has one to three levels; they count up to the first that is empty, and without any nothing is sent.
class ProgressionEvent final {
 public:
  enum class ProgressionType { Start, Fail, End };

  static ProgressionEvent Create_P1(ProgressionType type, std::string p1) { return Create_P2(type, std::move(p1), {}); }
  static ProgressionEvent Create_P2(ProgressionType type, std::string p1, std::string p2) {
    return Create_P3(type, std::move(p1), std::move(p2), {});
  }
  static ProgressionEvent Create_P3(ProgressionType type, std::string p1, std::string p2, std::string p3);

  void Send(const CustomFields& customFields = {}) const;

 private:
  ProgressionType type = ProgressionType::Start;
  std::vector<std::string> levels;
};

/// Reports any number of gains and uses of one resource.
class ResourceEvent final {
 public:
  enum class FlowType { Gain, Used };

  explicit ResourceEvent(ResourceItemID resourceID) : resourceID(resourceID) {}

  void Gained(ResourceSourceID sourceID, std::string_view itemID, int amount) const {
    Send(FlowType::Gain, sourceID, itemID, amount);
  }
  void Used(ResourceSourceID sourceID, std::string_view itemID, int amount) const {
    Send(FlowType::Used, sourceID, itemID, amount);
  }

 private:
  void Send(FlowType flow, ResourceSourceID sourceID, std::string_view itemID, int amount) const;

  ResourceItemID resourceID;
};

/// A purchase with real money.
class BussinessEvent final {
 public:
  BussinessEvent(std::string cartType, std::string itemType, std::string itemID, double amount, std::string currency);
  void Send() const;

 private:
  std::string cartType;
  std::string itemType;
  std::string itemID;
  std::string currency;
  /// In hundredths of the currency.
  int amount;
};

/// It remembers when its ad started, so keep it until the ad has finished.
class AdEvent final {
 public:
  enum class AdType { Interstitial, Rewarded };

  AdEvent(AdType adType, std::string adNetwork) : adType(adType), adNetwork(std::move(adNetwork)) {}

  void SendAdStarted(std::string_view adPlacement);
  void SendAdFinished(std::string_view adPlacement) const;

 private:
  std::string_view TypeName() const;

  AdType adType;
  std::string adNetwork;
  WallTime adStartTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
};

}  // namespace tavrin
