/*
 * Sets up the run's outside services with their files in one folder, and pumps them in each input
 * phase, which is when their answers arrive. SetCondition and Pump share one table of names and
 * lines.
 */
#include "services/sdk/sdk.h"

#include "core/data/json_field.h"
#include "engine/run/application.h"
#include "engine/run/console.h"
#include "engine/time/time.h"

namespace tavrin {

namespace {

FileAt FileNamed(std::string_view name) { return Application::Data().In("services").File(name); }

const WallClock& Clock() { return *Run::Current().GetOptions().wallClock; }

std::vector<StoreListing> Catalogue() {
  std::vector<StoreListing> catalogue;
  for (const auto& [id, product] : LoadTuning("store_catalogue").Members()) {
    catalogue.push_back({id, product["title"].As<std::string>(), product["cents"].AtLeast(0)});
  }
  return catalogue;
}

}  // namespace

OutsideServices::OutsideServices()
    : journal(FileNamed("events.jsonl"), Clock()),
      store(FileNamed("store.json"), Clock(), Catalogue()),
      remoteValues(FileNamed("remote_config.json")),
      notifications(FileNamed("notifications.json")) {
  Run::On(Phase::Input).AddListener(this, &OutsideServices::Pump);
}

// The size has to match the entries: with fewer of them the rest would hold a null line, which
// Pump would follow.
std::array<std::pair<std::string_view, ServiceLine*>, 8> OutsideServices::Lines() {
  return {{{"ads", &ads.line},
           {"store", &store.line},
           {"analytics", &gameStats.line},
           {"cloud", &cloud.line},
           {"attribution", &attribution.line},
           {"social", &social.line},
           {"config", &remoteValues.line},
           {"notifications", &notifications.line}}};
}

void OutsideServices::SetCondition(std::string_view service, ServiceCondition condition) {
  // "all" matches every line, while an unknown name matches none and throws with no condition
  // changed.
  bool known = false;
  for (const auto& [name, line] : Lines()) {
    if (service != name && service != "all") continue;
    line->condition = condition;
    known = true;
  }
  if (!known) throw std::invalid_argument(fmt::format("there is no service {}", service));
}

void OutsideServices::Pump() {
  // Each line is guarded by itself, so an exception from one service's callback does not keep the
  // others from being pumped.
  for (const auto& named : Lines()) Guarded([&] { named.second->Pump(Time::RealDelta()); });
  notifications.Save();
}

}  // namespace tavrin
