/*
 * Builds the menu's screens and slides them sideways. A `MenuScreenSignal` reaches
 * `HandleTransition` in each started screen, and the one being left and the one being entered move
 * together. `restingSide` holds where a screen belongs: it decides whether the screen takes input
 * and where it is kept while no tween runs. Panel screens add a header whose background is padded
 * to suit the slide, and can switch their contents off while out of view.
 */
#include "menu/screens/main_menu_screen.h"

#include "core/animation/animation_settings.h"
#include "core/signals/application_signals.h"
#include "menu/screens/menu_header.h"
#include "state/application/tablet_check.h"
#include "ui/scroll/scroll_edge_fade.h"

namespace tavrin {
namespace {

/// The side on which `screen` lies, seen from `other`.
int SideOf(MenuScreen screen, MenuScreen other) { return GetOrder(screen) < GetOrder(other) ? -1 : 1; }

}  // namespace

void AdaptToTablet(Canvas& canvas) {
  if (!TabletCheck::IsTablet()) return;
  canvas.SetMatchWidthOrHeight(1);
  canvas.GetRect().RebuildLayout();
}

ScreenParts AddScreenParts(Object& parent, Camera& camera, MenuScreen screen, MenuLayer layer) {
  Canvas& canvas = AddMenuCanvas(parent, ToString(screen), camera, layer);
  CanvasGroup& group = canvas.GetObject().Add<CanvasGroup>();
  // The menu starts on the town, and puts every screen in its place when it does. Until then the others are not
  // drawn, so that their pictures are not brought in under the splash.
  if (screen != MenuScreen::GameWorld) group.SetAlpha(0);
  return {.scaler = &canvas,
          .mainGroup = &group,
          .moveableMenuTransform = &AddRect(canvas.GetObject(), "Slider", Placement::Stretch())};
}

// The tablet scaling comes before the screen is placed, as it can change the width by which
// `QuickHide` moves it aside. The full alpha undoes the zero from `AddScreenParts`.
void MainMenuScreen::Init(MenuScreen startingScreen) {
  parts.mainGroup->SetAlpha(1);
  AdaptToTablet(*parts.scaler);
  if (startingScreen == MyScreen()) {
    QuickShow();
  } else {
    QuickHide();
  }
  Signal::Get<MenuScreenSignal>().AddListener(this, &MainMenuScreen::HandleTransition);
}

void MainMenuScreen::ResetObject() {
  Signal::Get<MenuScreenSignal>().RemoveListener(this, &MainMenuScreen::HandleTransition);
}

void MainMenuScreen::Show(int sideMultiplier) {
  AimAt(0);
  // A slide out that is still running would otherwise go on moving the same rect.
  movementTween.Kill();
  parts.moveableMenuTransform->SetAnchoredPosition(PositionAt(sideMultiplier));
  movementTween = Tween::Move(*parts.moveableMenuTransform, {}, CommonAnimationSettings::Instance().menuTransition);
  OnShow.Dispatch();
}

// Input stops at once, but `OnHide` waits for the end of the slide, so that contents which a
// listener switches off stay visible until they are out of view.
void MainMenuScreen::Hide(int sideMultiplier) {
  AimAt(sideMultiplier);
  movementTween.Kill();
  movementTween = Tween::Move(*parts.moveableMenuTransform, PositionAt(sideMultiplier),
                              CommonAnimationSettings::Instance().menuTransition)
                      .OnComplete([this] { OnHide.Dispatch(); });
}

void MainMenuScreen::QuickShow() {
  AimAt(0);
  parts.moveableMenuTransform->SetAnchoredPosition({});
  OnShow.Dispatch();
}

void MainMenuScreen::QuickHide() {
  AimAt(1);
  parts.moveableMenuTransform->SetAnchoredPosition(PositionAt(1));
  OnHide.Dispatch();
}

void MainMenuScreen::HandleTransition(MenuScreen from, MenuScreen to) {
  // From order 1 to order 3, the old screen leaves towards -1 and the new one comes in from 1, so
  // both move left.
  if (from == MyScreen()) Hide(SideOf(from, to));
  if (to == MyScreen()) Show(SideOf(to, from));
}

void MainMenuScreen::OnLateUpdate() {
  // A window that is made wider must not bring a hidden screen's edge into view.
  if (restingSide != 0 && !movementTween.IsActive()) {
    // During a slide this would put the screen at its goal at once, hence the check for an active
    // tween.
    parts.moveableMenuTransform->SetAnchoredPosition(PositionAt(restingSide));
  }
}

void MainMenuScreen::AimAt(int side) {
  restingSide = side;
  parts.mainGroup->SetInteractable(side == 0);
}

Vector2 MainMenuScreen::PositionAt(int side) const {
  return {parts.moveableMenuTransform->Width() * static_cast<float>(side), 0};
}

PanelParts AddPanelParts(Object& parent, Camera& camera, MenuScreen screen, std::string_view titleKey) {
  const ScreenParts parts = AddScreenParts(parent, camera, screen, MenuLayer::PanelScreens);
  // All of it lies on the slider, which rests a screen's width aside while another screen is on view: it is not drawn
  // then.
  parts.scaler->SetContentArea(parts.moveableMenuTransform);
  Object& slider = parts.moveableMenuTransform->GetObject();
  UIRect& backdrop = AddImage(slider, "ui/menu/background", Placement::Stretch()).GetRect().SetCatchesTouches();

  // Anchored to the middle line, the column keeps the reference width on a wider screen and
  // stretches only in height: 2400 units leave 2400 - 200 - 180 = 2020.
  Placement column = Placement::Stretch({.top = MenuHeader::kHeight, .bottom = kBottomMenuHeight});
  column.anchorMin = Anchor::Bottom;
  column.anchorMax = Anchor::Top;
  column.size.x = kReferenceScreen.x;
  Object& contents = AddRect(slider, "Contents", column).GetObject();
  return {
      .screen = parts, .menuHeader = &AddMenuHeader(slider, titleKey), .uiParent = &contents, .backdrop = &backdrop};
}

void SoftenTopEdge(const PanelParts& panel, Object& list) {
  // The two ends of the sky's gradient, as `ui/menu/background` is drawn.
  static constexpr Color kSkyTop = Color::Hex(0x6EC3F5), kSkyBottom = Color::Hex(0xC9ECFB);
  const UIRect* sky = panel.backdrop;
  // The rect is read anew at each call because the sky moves with the slider. A quarter of the way
  // up, `down` is 0.75, which mixes one part of the top colour with three of the bottom one. The
  // lambda keeps the backdrop's pointer and not `panel`, which the caller may have moved or
  // dropped by then.
  AddScrollEdgeFade(list, [sky](Vector2 point) {
    const Rect area = sky->WorldRect();
    const float down = area.Height() > 0 ? (area.max.y - point.y) / area.Height() : 0;
    const float share = std::clamp(down, 0.0f, 1.0f);
    return kSkyTop * (1 - share) + kSkyBottom * share;
  });
}

void MainMenuPanelScreen::Init(MenuScreen startingScreen) {
  // The header's pattern notes its start position here, so this goes before the base class moves a
  // hidden screen aside.
  menuHeader.Init();
  MainMenuScreen::Init(startingScreen);
}

void MainMenuPanelScreen::ResetObject() {
  MainMenuScreen::ResetObject();
  menuHeader.ResetObject();
  OnShow.RemoveListener(this, &MainMenuPanelScreen::ActivateUI);
  OnHide.RemoveListener(this, &MainMenuPanelScreen::DeactivateUI);
}

void MainMenuPanelScreen::Show(int sideMultiplier) {
  MainMenuScreen::Show(sideMultiplier);
  menuHeader.SetTopPanelPadding(sideMultiplier);
}

void MainMenuPanelScreen::Hide(int sideMultiplier) {
  MainMenuScreen::Hide(sideMultiplier);
  menuHeader.SetTopPanelPadding(sideMultiplier);
}

void MainMenuPanelScreen::QuickShow() {
  MainMenuScreen::QuickShow();
  menuHeader.SetTopPanelNoPadding();
}

void MainMenuPanelScreen::QuickHide() {
  MainMenuScreen::QuickHide();
  menuHeader.SetTopPanelPadding(1);
}

void MainMenuPanelScreen::ActivateUIOnlyOnView(MenuScreen startingScreen) {
  // The `OnShow` or `OnHide` that `Init` dispatches has gone by when this is called after it, so
  // the first state is set by hand.
  uiParent.SetActive(startingScreen == MyScreen());
  OnShow.AddListener(this, &MainMenuPanelScreen::ActivateUI);
  OnHide.AddListener(this, &MainMenuPanelScreen::DeactivateUI);
}

}  // namespace tavrin
