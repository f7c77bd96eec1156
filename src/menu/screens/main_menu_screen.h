#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/canvas.h"
#include "engine/run/event.h"
#include "engine/time/tween.h"
#include "menu/scene/menu_canvas.h"

namespace tavrin {

class MenuHeader;

/// On a tablet, scales the canvas by the screen's height.
void AdaptToTablet(Canvas& canvas);

/// What every menu screen is made of.
struct ScreenParts {
  Canvas* scaler = nullptr;
  CanvasGroup* mainGroup = nullptr;
  /// As large as the screen. It is at x 0 when the screen is on view.
  UIRect* moveableMenuTransform = nullptr;
};

/// A new canvas for that screen, named after it.
ScreenParts AddScreenParts(Object& parent, Camera& camera, MenuScreen screen, MenuLayer layer);

/// One screen of the menu. It slides out and in sideways as `MenuScreenSignal` leads from it and to it.
class MainMenuScreen : public Component, public virtual IReset {
 public:
  virtual MenuScreen MyScreen() const = 0;
  virtual void Init(MenuScreen startingScreen);
  void ResetObject() override;

  /// `sideMultiplier` is 1 for the right and -1 for the left.
  virtual void Show(int sideMultiplier);
  virtual void Hide(int sideMultiplier);
  virtual void QuickShow();
  /// Always to the right.
  virtual void QuickHide();

  /// At the start of a slide in.
  Event<> OnShow;
  /// At the end of a slide out.
  Event<> OnHide;

 protected:
  explicit MainMenuScreen(const ScreenParts& parts) : parts(parts) {}

  virtual void HandleTransition(MenuScreen from, MenuScreen to);

 private:
  void OnLateUpdate() final;
  /// 0 is on view.
  void AimAt(int side);
  Vector2 PositionAt(int side) const;

  ScreenParts parts;
  Tween movementTween;
  int restingSide = 0;
};

/// What a screen with a header is made of.
struct PanelParts {
  ScreenParts screen;
  MenuHeader* menuHeader = nullptr;
  /// For its contents: what the header and the bottom menu leave, no wider than the reference screen.
  Object* uiParent = nullptr;
  /// The sky behind it all.
  UIRect* backdrop = nullptr;
};

/// Lets the rows of a list on the screen's sky go out under what lies above it softly.
void SoftenTopEdge(const PanelParts& panel, Object& list);

/// A new canvas with a backdrop, and a header with the text of `titleKey`.
PanelParts AddPanelParts(Object& parent, Camera& camera, MenuScreen screen, std::string_view titleKey);

/// A screen that covers the town and has a header.
class MainMenuPanelScreen : public MainMenuScreen {
 public:
  void Init(MenuScreen startingScreen) override;
  void ResetObject() override;
  void Show(int sideMultiplier) override;
  void Hide(int sideMultiplier) override;
  void QuickShow() override;
  void QuickHide() override;

  void ActivateUI() { uiParent.SetActive(true); }
  void DeactivateUI() { uiParent.SetActive(false); }

 protected:
  explicit MainMenuPanelScreen(const PanelParts& parts)
      : MainMenuScreen(parts.screen), menuHeader(*parts.menuHeader), uiParent(*parts.uiParent) {}

  MenuHeader& Header() const { return menuHeader; }
  /// From now until `ResetObject`, keeps the contents active only from the start of a slide in to the end of a slide
  /// out.
  void ActivateUIOnlyOnView(MenuScreen startingScreen);

 private:
  MenuHeader& menuHeader;
  Object& uiParent;
};

}  // namespace tavrin
