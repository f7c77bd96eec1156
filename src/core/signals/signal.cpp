#include "core/signals/signal.h"

#include "core/data/printing.h"
#include "engine/run/console.h"

namespace tavrin {

// Names signals by their class and finds bound ones by that name.
const std::string& BaseSignal::Hash() const {
  // Filled on first use, since within this constructor `typeid` would still give the base class.
  if (hash.empty()) hash = FullTypeName(typeid(*this));
  return hash;
}

ISignal* SignalHub::GetSignalByHash(std::string_view signalHash) const {
  for (ISignal* signal : signals) {
    if (signal->Hash() == signalHash) return signal;
  }
  return nullptr;
}

void SignalHub::ReportRebinding(const ISignal& signal) {
  Console::Error("Signal already registered for type " + signal.Hash());
}

}  // namespace tavrin
