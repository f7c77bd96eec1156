#pragma once

#include "services/collectors/data_collector.h"

namespace tavrin {

/// Adds the collectors that run for as long as the game does.
void AddCommonCollectors(DataCollector& collector);

}  // namespace tavrin
