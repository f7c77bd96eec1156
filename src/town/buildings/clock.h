#pragma once

#include "engine/scene/object.h"

namespace tavrin {

/// Turns two hands, drawn at twelve, to the local time.
class Clock final : public Component {
 public:
  Clock(Object& hourHand, Object& minuteHand) : hourHand(hourHand), minuteHand(minuteHand) {}

 private:
  void OnEnabled() override { Restart(); }
  void OnPause(bool paused) override;
  void Restart();
  Routine KeepTime();

  Object& hourHand;
  Object& minuteHand;
  RoutineHandle routine;
};

}  // namespace tavrin
