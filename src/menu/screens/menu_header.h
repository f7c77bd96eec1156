#pragma once

#include "engine/canvas/graphic.h"
#include "menu/screens/menu_elements.h"

namespace tavrin {

/// Scrolls an image's pattern sideways as the image moves.
class SetPatternUIOffsetFromSpeed final : public Component, public virtual IReset {
 public:
  /// `speedMultiplier` is tiles to a world unit.
  explicit SetPatternUIOffsetFromSpeed(Image& graphic, float speedMultiplier = 1)
      : graphic(graphic), speedMultiplier(speedMultiplier) {}

  void Init();
  void ResetObject() override;
  void CheckMaterialForProperty();

 private:
  void OnUpdate() override;

  Image& graphic;
  float speedMultiplier;
  Vector2 startPosition;
  Vector2 initialOffset;
  bool isValid = false;
};

/// The header's background. It reaches above the screen, and past the side that its screen slides from, so that a slide
/// that overshoots uncovers nothing.
class TopPanelBG final : public RectComponent, public virtual IReset {
 public:
  explicit TopPanelBG(SetPatternUIOffsetFromSpeed& materialOffset, Vector2 padding = {100, 500})
      : materialOffset(materialOffset), padding(padding) {}

  void Init() { materialOffset.Init(); }
  void ResetObject() override { materialOffset.ResetObject(); }
  void SetPadding(int sideMultiplier);
  void NoPadding() { SetPadding(0); }

 private:
  SetPatternUIOffsetFromSpeed& materialOffset;
  Vector2 padding;
};

/// The bar at the top of a panel screen, with its title and the player's coins.
class MenuHeader final : public Component, public virtual IReset {
 public:
  static constexpr float kHeight = 200;

  MenuHeader(Common::CurrencyLabel& coinDisplay, TopPanelBG& topPanelBG)
      : coinDisplay(coinDisplay), topPanelBG(topPanelBG) {}

  void Init();
  void ResetObject() override;
  void SetTopPanelPadding(int sideMultiplier) { topPanelBG.SetPadding(sideMultiplier); }
  void SetTopPanelNoPadding() { topPanelBG.NoPadding(); }
  Common::CurrencyLabel& CoinDisplay() const { return coinDisplay; }

 private:
  Common::CurrencyLabel& coinDisplay;
  TopPanelBG& topPanelBG;
};

MenuHeader& AddMenuHeader(Object& parent, std::string_view titleKey);

}  // namespace tavrin
