#pragma once

#include "engine/canvas/pointer_handler.h"
#include "engine/canvas/ui_rect.h"
#include "engine/time/tween.h"

namespace tavrin {

/// Shows a larger child through its own rectangle. It follows a drag and the wheel, coasts, and springs back from
/// beyond its ends.
class ScrollView final : public RectComponent, public IDragHandler {
 public:
  struct Config {
    /// A child of the view's object.
    UIRect* content = nullptr;
    bool horizontal = false;
  };

  explicit ScrollView(const Config& config) : content(config.content), axis(config.horizontal ? 0 : 1) {}

  UIRect& Content() const { return *content; }
  UIRect& Viewport() const { return GetRect(); }

  /// From 0 at the bottom or left end to 1 at the top or right end.
  float NormalizedPosition() const;
  /// Also stops the coasting.
  void SetNormalizedPosition(float value);
  /// A tween of the normalized position, in place of any that runs. A drag or the wheel ends it.
  Tween ScrollTo(float value, Timing timing);

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
  void OnDisabled() override;
  void OnDragBegin(const Finger& finger) override;
  void OnDrag(const Finger& finger) override;
  void OnDragEnd(const Finger& finger) override;
  void OnWheel(Vector2 notches) override;

  /// How far the content's lower or left edge lies beyond the view's.
  float Offset() const;
  void SetOffset(float value);
  /// The least and the greatest offset at rest.
  std::pair<float, float> Limits() const;
  float Clamped(float offset) const;

  UIRect* content;
  int axis;
  Finger dragger;
  /// The offset plus the finger's place, which a drag keeps the same.
  float grabbed = 0;
  float lastOffset = 0;
  float velocity = 0;
};

/// A vertical scroll view whose content is as wide as the view and as high as what its layout holds. Add that layout.
ScrollView& AddScrollView(Object& parent, std::string name, const Placement& placement);

}  // namespace tavrin
