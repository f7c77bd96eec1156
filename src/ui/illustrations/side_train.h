#pragma once

#include "ui/illustrations/painter.h"

namespace tavrin {

/// The turning wheels of a train seen from the side, which has rolled `distance` to the right. The painter's origin is
/// on the rail under the engine; the carriage's middle is `carriageX` from there.
void PaintWheels(const Painter& engine, float carriageX, float distance);

/// Puffs that leave `funnel` one after the other, and grow and fade on their way to `funnel + drift`.
void PaintSmoke(const Painter& painter, Vector2 funnel, Vector2 drift, float time, float secondsPerPuff);

}  // namespace tavrin
