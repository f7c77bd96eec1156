/*
 * Builds a panel screen's title bar and shifts its background pattern as the bar slides.
 * `MenuHeader` starts the coin label and the background, which in turn starts the pattern; before
 * that, and after a reset, the pattern's offset is left alone. The offset follows from how far the
 * image is from where `Init` found it.
 */
#include "menu/screens/menu_header.h"

#include "core/signals/interface_signals.h"
#include "state/wallet/wallet_settings.h"
#include "ui/localization/localized_text.h"

namespace tavrin {

void SetPatternUIOffsetFromSpeed::Init() {
  startPosition = GetObject().Position();
  CheckMaterialForProperty();
  Signal::Get<ThemeChangedSignal>().AddListener(this, &SetPatternUIOffsetFromSpeed::CheckMaterialForProperty);
}

void SetPatternUIOffsetFromSpeed::ResetObject() {
  isValid = false;
  Signal::Get<ThemeChangedSignal>().RemoveListener(this, &SetPatternUIOffsetFromSpeed::CheckMaterialForProperty);
}

void SetPatternUIOffsetFromSpeed::CheckMaterialForProperty() {
  // Runs again on each theme change, since the image may then have another material or none;
  // without one, `OnUpdate` does nothing.
  isValid = static_cast<bool>(graphic.GetMaterial());
  if (isValid) initialOffset = graphic.GetMaterial().offset;
}

void SetPatternUIOffsetFromSpeed::OnUpdate() {
  if (!isValid) return;
  Material material = graphic.GetMaterial();
  // Taken from the start position and not added up frame by frame, so it cannot drift: 5 units to
  // the right at a multiplier of 0.4 give 2 tiles.
  material.offset = Vector2(GetObject().Position().x - startPosition.x, initialOffset.y) * speedMultiplier;
  graphic.SetMaterial(material);
}

void TopPanelBG::SetPadding(int sideMultiplier) {
  // For a padding of (100, 500) and side 1, the size grows by that much and the centre moves by
  // (50, 250), so the left and bottom edges stay put. Side 0 still keeps the 500 above.
  const Vector2 reach = padding * Vector2(sideMultiplier, 1);
  GetRect().SetSizeDelta(glm::abs(reach));
  GetRect().SetAnchoredPosition(reach / 2.0f);
}

void MenuHeader::Init() {
  coinDisplay.Init();
  topPanelBG.Init();
}

void MenuHeader::ResetObject() {
  coinDisplay.ResetObject();
  topPanelBG.ResetObject();
}

namespace {

TopPanelBG& AddTopPanel(Object& header) {
  Image& ground = AddImage(header, "ui/shape/white", Placement::Stretch());
  Object& panel = ground.GetObject();
  panel.Add<SetUIColorFromPallet>(ground, ColorPallet::UI_MenuBackground);

  Image& pattern = AddImage(panel, {}, Placement::Stretch()).SetPixelSize(0.5f);
  pattern.GetObject().Add<SetUIMaterialFromPattern>(pattern);
  AddImage(panel, "ui/shape/white", Placement::BottomEdge(14), Color::Black().WithAlpha(0.22f));
  AddImage(panel, "ui/shape/fade", Placement::BottomEdge(24, -24), Color::Black().WithAlpha(0.16f));
  return panel.Add<TopPanelBG>(pattern.GetObject().Add<SetPatternUIOffsetFromSpeed>(pattern, 0.4f));
}

}  // namespace

MenuHeader& AddMenuHeader(Object& parent, std::string_view titleKey) {
  Object& header = AddRect(parent, "Header", Placement::TopEdge(MenuHeader::kHeight)).SetCatchesTouches().GetObject();
  TopPanelBG& panel = AddTopPanel(header);
  const Color shade = Color::Black().WithAlpha(0.3f);
  AddLocalizedText(header, titleKey,
                   {.font = Font::ExtraBold, .size = 84, .wrap = false, .shadowOffset = {0, -6}, .shadowColor = shade},
                   Placement::Centered({380, 120}, {0, 8}));
  Object& coins = MenuCounter(CurrencyLabelType::Coins, Wallet().coins).At(Anchor::Left, {195, 4}).AddTo(header);
  // The counter's callback has added the label by the time `AddTo` returns.
  return header.Add<MenuHeader>(coins.Get<Common::CurrencyLabel>(), panel);
}

}  // namespace tavrin
