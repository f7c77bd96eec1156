#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/canvas/pointer_router.h"
#include "engine/render/roster.h"

namespace tavrin {

class Button;
class Canvas;
class UIRect;

/// The run's canvases together: their layout, and what lies under a screen point.
class CanvasSystem final : public Tracked {
 public:
  struct Clickable {
    Button* button;
    /// The middle of a screen pixel at which a press clicks it.
    Vector2 screenPoint;
  };

  CanvasSystem();

  /// Does now what the layout phase would: fits the canvases to their cameras and lays out what has changed.
  static void ForceUpdate();

  /// Every object that catches touches at that point, topmost first. Valid until the next call.
  static std::span<Object* const> Raycast(Vector2 screenPoint);
  /// As a press on that object would; with null nothing is selected.
  static void Select(Object* object);

  /// The buttons that a press would click now, back to front.
  static std::vector<Clickable> ClickableButtons();
  /// The texts that are drawn on the screen, back to front, whether something is drawn over them or not.
  static std::vector<std::string> VisibleTexts();
  /// The canvases that show on the screen, back to front.
  static std::vector<const Canvas*> ShownCanvases();

 private:
  friend class Canvas;
  friend class UIRect;

  void Add(Canvas& canvas);
  void QueueLayout(UIRect& rect);
  void Update();
  /// Those that show on the screen, back to front. Valid until the next call.
  std::span<Canvas* const> Shown();

  Roster<Canvas> canvases;
  std::vector<Canvas*> shown;
  std::vector<Handle<UIRect>> unsettled;
  std::vector<Object*> hits;
  PointerRouter router;
};

}  // namespace tavrin
