#pragma once

#include "core/animation/tween_param_set.h"
#include "engine/canvas/ui_rect.h"
#include "engine/time/tween.h"
#include "ui/scroll/scroll_strategies.h"

namespace tavrin {

/// Lays a scroll's children out in a line, and takes the one that leaves an end round to the other.
class LoopedScrollLayoutHandler : public IScrollLayoutHandler {
 public:
  /// The line is laid out around `selectedChild`.
  LoopedScrollLayoutHandler(UIRect& visibleArea, UIRect& itemsParent, float spacing, ScrollableDirection direction,
                            int selectedChild);

  void UpdateLayout(ScrollableDirection direction) override;
  void Select(int, const IScrollSelection&) override {}

 protected:
  virtual void PlaceChildAtStart(UIRect& child, ScrollableDirection direction);
  virtual void PlaceChildAtEnd(UIRect& child, ScrollableDirection direction);

 private:
  /// `side` is -1 for before `reference` and 1 for after it.
  void PlaceBeside(UIRect& child, const UIRect& reference, float side, ScrollableDirection direction) const;

  UIRect& visibleArea;
  UIRect& itemsParent;
  Vector2 totalChildrenArea;
  float spacing;
};

/// A carousel that steps by one child at a call.
class SimpleInfiniteScroll final : public Component, public virtual IReset {
 public:
  struct Config {
    /// Its children are the items, from left to right.
    UIRect* content = nullptr;
    float spacing = 0;
    TweenParamSet moveParam{0.3f, Ease::OutCubic};
  };

  explicit SimpleInfiniteScroll(const Config& config) : config(config) {}

  /// Puts the middle child in the middle, and the others beside it.
  void Init();
  void ResetObject() override;
  void Next() { Step(1); }
  void Previous() { Step(-1); }

 private:
  void Step(int way);
  float Gap(const UIRect& a, const UIRect& b) const { return config.spacing + (a.Width() + b.Width()) / 2; }
  void PlaceBeside(UIRect& child, const UIRect& reference, float side) const;

  Config config;
  Tween moveTween;
};

}  // namespace tavrin
