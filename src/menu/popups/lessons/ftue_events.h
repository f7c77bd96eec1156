#pragma once

#include <string>

#include "services/analytics/game_stats_events.h"

namespace tavrin {

/// Report that a new player has come to a lesson, and got through it.
inline void SendFtueStart(std::string lesson) {
  ProgressionEvent::Create_P2(ProgressionEvent::ProgressionType::Start, "Ftue", std::move(lesson)).Send();
}

inline void SendFtueEnd(std::string lesson) {
  ProgressionEvent::Create_P2(ProgressionEvent::ProgressionType::End, "Ftue", std::move(lesson)).Send();
}

}  // namespace tavrin
