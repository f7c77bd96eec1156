#include "ui/illustrations/illustration.h"

#include "engine/render/sprite_shapes.h"
#include "engine/time/time.h"
#include "ui/illustrations/painter.h"

namespace tavrin {
namespace {

/// A frame that stalls on loading must not skip what the picture is there to show.
constexpr float kLongestStep = 0.1f;
/// How far inside the frame's outer edge the picture is cut. The frame hides the square corners of that cut.
constexpr float kFrameInset = 14;

}  // namespace

void Illustration::OnUpdate() {
  if (playing) time += std::min(Time::RealDelta(), kLongestStep);
}

void FramedIllustration::Draw(DrawList& list, const Rect& rect, float alpha) {
  if (rect.IsEmpty()) return;
  const float scale = std::min(rect.Width() / size.x, rect.Height() / size.y);
  const Painter painter(list, Rect::Around(rect.Center(), (size - 2 * kFrameInset) * scale), Faded(alpha));
  Paint(painter.Within({.at = rect.Center(), .scale = scale}));
  DrawSliced(list, frame, Rect::Around(rect.Center(), size * scale), Faded(alpha), scale);
}

}  // namespace tavrin
