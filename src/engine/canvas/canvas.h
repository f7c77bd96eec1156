#pragma once

#include <optional>

#include "engine/canvas/ui_rect.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"

namespace tavrin {

/// The screen that the interface is drawn for.
inline const Vector2 kReferenceScreen{1080, 1920};

/// What the groups and clips above an object, and its own, make of it.
struct CanvasState {
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  /// In the world.
  std::optional<Rect> clip;

  static CanvasState At(const Object& object);
  void Enter(const UIRect& rect);
};

/// Draws the graphics on and below its object, parents before children and siblings in their order.
///
/// One with a camera fills that camera's view, and only that camera draws it. One without is nested: it keeps its
/// place and the groups above it, and takes a sorting order of its own.
class Canvas final : public Renderer {
 public:
  struct Config {
    Camera* camera = nullptr;
    int order = 0;
    int sortingLayer = 0;
  };

  explicit Canvas(const Config& config);

  /// Its own, or that of the canvas that it is nested in.
  Camera* GetCamera() const;
  /// For one whose camera is in a scene that starts later.
  void SetCamera(Camera& value);
  Affine WorldToScreen() const;
  UIRect& GetRect() const { return UIRect::Of(GetObject()); }

  /// Screen pixels to one of its own. By default the greatest at which the whole reference screen fits.
  float ScaleFactor() const;
  /// Scales it by the screen's width alone (0), its height alone (1), or a mix. The reference screen's width still
  /// fits, however narrow the window is made later.
  void SetMatchWidthOrHeight(float match);

  /// Calls `visit(UIRect&, const CanvasState&)` for each active rectangle, back to front, nested canvases aside.
  template <class F>
  void ForEachRect(F&& visit) const {
    const Object* parent = GetObject().Parent();
    Walk(GetObject(), GetObject().Find<UIRect>(), parent ? CanvasState::At(*parent) : CanvasState(), visit);
  }

  /// Promises that all that it draws, nested canvases aside, lies within `area`: its own rectangle or one under it.
  /// While that lies wholly outside the picture of its camera, it is not drawn; it lays out and takes touches as
  /// before. Null takes the promise back.
  void SetContentArea(const UIRect* area) { contentArea = area; }

  bool IsSeenBy(const Camera& viewer) const override;
  void Draw(DrawList& list) override;

 private:
  friend class CanvasSystem;
  friend Canvas& AddCanvas(Object&, std::string, const Config&);

  void OnCreated() override {
    if (UIRect* rect = GetObject().Find<UIRect>()) rect->canvas = this;
    FitToCamera();
  }
  void OnDestroyed() override {
    if (UIRect* rect = GetObject().Find<UIRect>(); rect && rect->canvas == this) rect->canvas = nullptr;
  }
  void FitToCamera();

  template <class F>
  static void Walk(const Object& object, UIRect* rect, CanvasState state, F& visit) {
    if (rect) {
      state.Enter(*rect);
      visit(*rect, state);
    }
    for (const auto& child : object.Children()) {
      if (!child->IsActiveSelf()) continue;
      // A canvas, which always has a rectangle, draws what is under it itself.
      UIRect* childRect = child->Find<UIRect>();
      if (!childRect || !childRect->HoldsCanvas()) Walk(*child, childRect, state, visit);
    }
  }

  Handle<Camera> camera;
  std::optional<float> match;
  const UIRect* contentArea = nullptr;
};

/// A new child with a canvas: one that fills the view of `config.camera`, or a nested one that fills its parent.
/// Its parents must not be turned.
Canvas& AddCanvas(Object& parent, std::string name, const Canvas::Config& config);

}  // namespace tavrin
