/*
 * Each Effects phase ages the points, sets the newest at the object while emitting, and cuts the
 * tail at the lifetime; drawing turns what is left into a strip of quads. Points run from oldest
 * to newest, and both the cut and the strip rest on that order.
 */
#include "engine/render/trail_renderer.h"

#include "engine/run/run.h"
#include "engine/time/time.h"

namespace tavrin {
namespace {

/// The least distance between two points, as a share of the width. Closer ones would fold the strip over itself.
constexpr float kSpacing = 0.25f;

}  // namespace

void TrailRenderer::SetEmitting(bool value) {
  // Only a switch from off to on clears; otherwise the fading rest would be joined to the new
  // trail.
  if (value && !emitting) Clear();
  emitting = value;
}

void TrailRenderer::OnEnabled() { Run::On(Phase::Effects).AddListener(this, &TrailRenderer::Advance); }

void TrailRenderer::OnDisabled() {
  Run::On(Phase::Effects).RemoveListener(this, &TrailRenderer::Advance);
  Clear();
}

void TrailRenderer::Advance() {
  if (!IsActiveAndEnabled()) return;
  const float seconds = Time::Delta();
  for (Point& point : points) point.age += seconds;
  // Ageing comes first, so that a point set in this frame starts at age 0.
  if (emitting) Extend();
  Shorten();
}

void TrailRenderer::Extend() {
  const Point head{GetObject().Position()};
  const float spacing = kSpacing * config.width * MeanScaleOf(GetObject().ToWorld());
  if (!points.empty() && points.back().position == head.position) {
    // Standing still, it is only the start of a trail that does not age.
    if (points.size() == 1) points.back() = head;
  } else if (points.size() >= 2 && glm::distance(points.end()[-2].position, points.back().position) < spacing) {
    // The last point moves with the object until it is a spacing away from the one before: 0.0375
    // for a width of 0.15 at scale 1.
    points.back() = head;
  } else {
    points.push_back(head);
  }
}

// With a lifetime of 0.3 and neighbours aged 0.35 and 0.25, the older moves halfway to the younger
// and takes age 0.3, so it slides on in the next frame. Where all have expired, all are erased.
void TrailRenderer::Shorten() {
  auto kept = std::ranges::find_if(points, [this](const Point& point) { return point.age < config.lifetime; });
  if (kept != points.begin() && kept != points.end()) {
    // The tail slides along its last stretch instead of dropping it at once.
    const Point next = *kept--;
    *kept = {Lerp(kept->position, next.position, InverseLerp(kept->age, next.age, config.lifetime)), config.lifetime};
  }
  points.erase(points.begin(), kept);
}

void TrailRenderer::Draw(DrawList& list) {
  float length = 0;
  for (std::size_t i = 1; i < points.size(); ++i) length += glm::distance(points[i - 1].position, points[i].position);
  // Fewer than two points, or no distance between them, would make the share below 0 / 0.
  if (length <= 0) return;

  list.SetTransform({});
  const float halfWidth = config.width * MeanScaleOf(GetObject().ToWorld()) / 2;
  std::array<Vertex, 4> quad;
  float covered = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vector2 here = points[i].position;
    const Vector2 before = points[i > 0 ? i - 1 : i].position;
    const Vector2 after = points[std::min(i + 1, points.size() - 1)].position;
    covered += glm::distance(before, here);

    const float fromTail = covered / length;
    const Vector2 along = Normalized(after - before);
    const Vector2 across = Vector2(-along.y, along.x) * halfWidth * config.widthOverLength.Evaluate(1 - fromTail);
    const Color color = config.gradient.Evaluate(1 - fromTail);
    // The last two corners are taken over in swapped order, so that the outline runs round the
    // quad without crossing itself. The first point only fills them.
    quad = {quad[3], quad[2], Vertex{here - across, config.sprite.UvAt({fromTail, 0}), color},
            Vertex{here + across, config.sprite.UvAt({fromTail, 1}), color}};
    if (i > 0) list.AddPolygon(config.sprite.Texture(), quad);
  }
}

}  // namespace tavrin
