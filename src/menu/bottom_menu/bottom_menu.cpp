/*
 * Builds and runs the tab bar at the bottom of the menu: five tabs, a raised pointer behind the
 * open one, and the number of the next mission. BottomMenu passes Init and ResetObject on to its
 * parts, and slides the bar in or out with the game state. The pointer follows menu screen
 * signals: it notes the target button and sets a trigger, and the animation then calls back to
 * change its position while the raised tab is out of sight. AddBottomMenu creates the widgets,
 * wires them together and returns what the caller has to initialise.
 */
#include "menu/bottom_menu/bottom_menu.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "menu/bottom_menu/menu_unlock_info_popup.h"
#include "menu/screens/main_menu_screen.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

void SelectedMenuPointer::Init(std::span<MenuButton* const> buttons) {
  // A view only: the buttons belong to the caller's container, which must outlive it or stay
  // unchanged until ResetObject clears the view.
  menuButtons = buttons;
  // The first placement comes 0.1 seconds after Init and is a plain jump. The move animation is
  // kept for later transitions.
  Tween::DelayedCall(this, 0.1f, [this] {
    animator.SetBool(ANIM_ACTIVE, GameStateManager::CurrentState() == GameState::InMenu);
    selectedMenuButton = FindButtonWithGameScreen(MenuScreenManager::CurrentScreen());
    ChangePositionToSelectedMenu();
  });
  Signal::Get<GameStateSignal>().AddListener(this, &SelectedMenuPointer::OnGameStateChanged);
  Signal::Get<MenuScreenSignal>().AddListener(this, &SelectedMenuPointer::OnTransition);
}

void SelectedMenuPointer::ResetObject() {
  menuButtons = {};
  // A trigger still waiting would otherwise play a move after the reset, when there are no buttons
  // to look up.
  animator.ResetTrigger(ANIM_MOVE);
  Signal::RemoveListeners<GameStateSignal, MenuScreenSignal>(this);
}

void SelectedMenuPointer::ChangePositionToSelectedMenu() {
  // With no matching button the pointer stays where it is.
  if (selectedMenuButton) GetRect().SetAnchoredPosition({selectedMenuButton->AnchoredPosition().x, 0});
}

void SelectedMenuPointer::OnGameStateChanged(GameState state) {
  // A move that is called off must still arrive.
  if (animator.IsTriggerSet(ANIM_MOVE)) ChangePositionToSelectedMenu();
  // Must follow the test above, which needs the trigger to tell whether a move was still waiting.
  animator.ResetTrigger(ANIM_MOVE);
  animator.SetBool(ANIM_ACTIVE, state == GameState::InMenu);
}

void SelectedMenuPointer::OnTransition(MenuScreen /*from*/, MenuScreen to) {
  // The target is set before the trigger because the move clip reads it later, when it calls
  // ChangePositionToSelectedMenu.
  selectedMenuButton = FindButtonWithGameScreen(to);
  animator.SetTrigger(ANIM_MOVE);
}

// Returns null for a screen without a tab, which the callers store as it is.
MenuButton* SelectedMenuPointer::FindButtonWithGameScreen(MenuScreen screen) const {
  const auto found = std::ranges::find(menuButtons, screen, &MenuButton::ToScreen);
  return found == menuButtons.end() ? nullptr : *found;
}

void LevelNumberLabel::Init() {
  // OnChange reports later changes only, so the first text is set by hand.
  UpdateLabel();
  Progress().packIndex.OnChange.AddListener(this, &LevelNumberLabel::UpdateLabel);
}

void LevelNumberLabel::ResetObject() { Progress().packIndex.OnChange.RemoveListeners(this); }

// The index counts from 0, so an index of 6 is shown as mission 7.
void LevelNumberLabel::UpdateLabel() { label.SetArgs({LevelPackManager::GetLastestPackIndex() + 1}); }

void BottomMenu::Init() {
  AdaptToTablet(*config.canvasScaler);
  for (MenuButton* button : config.menuButtons) button->Init();
  // The pointer keeps a view of this vector, so it must not be resized while the menu is in use.
  config.selectedMenuPointer->Init(config.menuButtons);
  config.levelNumberDisplay->Init();
  Signal::Get<GameStateSignal>().AddListener(this, &BottomMenu::OnGameStateChanged);
}

void BottomMenu::ResetObject() {
  for (MenuButton* button : config.menuButtons) button->ResetObject();
  config.selectedMenuPointer->ResetObject();
  config.levelNumberDisplay->ResetObject();
  Signal::RemoveListeners<GameStateSignal>(this);
}

void BottomMenu::OnGameStateChanged(GameState state) {
  config.animator->SetBool(AnimatorConstants::Shown, state == GameState::InMenu);
}

namespace {

using namespace kit;

/// Five tabs share the reference screen's width.
constexpr float kTabWidth = 216;
// Also the distance the pointer's tab sinks, so that its whole height leaves the bar's bottom
// edge.
constexpr float kRaisedTabHeight = 208;

struct TabLook {
  const char* name;
  MenuScreen screen;
  UnlockableItem unlockID;
  Sprite icon;
  std::string_view label;
};

Piece TabLabel(std::string_view key) {
  // At 204 wide, the label leaves a gap of 12 to the label of the neighbouring tab.
  return Text(key, LabelStyle(40, Tone::Blue)).Size(kTabWidth - 12, 52).At(Anchor::Bottom, {0, 36});
}

SelectedMenuPointer& AddPointer(Object& bar) {
  const Placement place = Placement::Inside(Anchor::Bottom, {}, {kTabWidth, kRaisedTabHeight});
  // The outer object carries the horizontal position and the image inside it the vertical motion,
  // so the jump to another tab does not disturb the animation.
  Object& pointer = AddRect(bar, "Pointer", place).GetObject();
  // It reaches below the screen, so that its spring shows no gap.
  UIRect& tab = AddImage(pointer, "ui/menu/selected", Placement::Stretch({.bottom = -40})).GetRect();

  // The tab drops by 208 in 0.08 seconds, the pointer jumps to the new button at that moment, and
  // the tab springs up again by 0.3. Changing the callback's time would make the jump visible.
  const Clip move = Clip()
                        .MoveY(tab, {{0, 0}, {0.08f, -kRaisedTabHeight, Ease::InQuad}, {0.3f, 0, Ease::OutBack}})
                        .At(0.08f, &SelectedMenuPointer::ChangePositionToSelectedMenu);
  AnimatorController controller;
  // Outside the menu the tab rests in its sunken position. The empty clip for the other state adds
  // no motion of its own.
  controller.Switch(SelectedMenuPointer::ANIM_ACTIVE, {.off = Clip().MoveY(tab, -kRaisedTabHeight), .on = Clip()})
      .OneShot(SelectedMenuPointer::ANIM_MOVE, move);
  return pointer.Add<SelectedMenuPointer>(pointer.Add<Animator>(std::move(controller)));
}

/// `awayLabel`, if there is one, takes the label's place while another screen is open.
MenuButton& AddTab(Object& bar, const TabLook& look, const Piece& awayLabel = {}) {
  Image* icon = nullptr;
  Object* emblem = nullptr;
  Object* lock = nullptr;
  TextLabel* label = nullptr;
  TextLabel* away = nullptr;
  NotificationDotSprite* dot = nullptr;
  const Piece picture = Layers({104, 104}, {Icon(look.icon, 104).Into(icon), NotificationDot().Into(dot),
                                            Icon("ui/icon/lock", 76).At(Anchor::Center, {44, -14}).Into(lock)});
  // The picture is also stored as the emblem, so that selecting the tab enlarges and lifts the
  // icon, dot and lock together.
  const Piece face = Layers({kTabWidth, kBottomMenuHeight}, {picture.At(Anchor::Bottom, {0, 114}).Into(emblem),
                                                             TabLabel(look.label).Into(label), awayLabel.Into(away)});
  // Measured from the middle of the bar, where GameWorld sits at 0. A screen one step before it in
  // the order lands at -216, one two steps after it at 432.
  const float x = kTabWidth * static_cast<float>(GetOrder(look.screen) - GetOrder(MenuScreen::GameWorld));
  // The tap itself is silent because MenuButton is given its own click sound below.
  Object& tab = Tappable(look.name, face).Silent().Inside(Anchor::Bottom, {x, 0}).AddTo(bar);

  Clip selected = Clip().Scale(*emblem, 1.22f).MoveY(UIRect::Of(*emblem), 20);
  Clip resting;
  // Without an away label the tab's own label stays visible in both states. With one, each state
  // hides the other's text.
  if (away) {
    selected.Alpha(*away, 0);
    resting.Alpha(*label, 0);
  }
  AnimatorController controller;
  // Two independent switches: one for the open tab, one for the lock. A locked tab has a tinted
  // icon and a half faded label; unlocking shrinks the lock to nothing.
  controller.Switch(AnimatorConstants::Selected, {.off = resting, .on = selected})
      .Switch(AnimatorConstants::Unlocked,
              {.off = Clip().Tint(*icon, Color::Hex(0x7F93B8)).Alpha(*label, 0.5f), .on = Clip().Scale(*lock, 0)});
  return tab.Add<MenuButton>({.animator = &tab.Add<Animator>(std::move(controller)),
                              .button = &tab.Get<Button>(),
                              .clickSound = &AddUiSound(tab, "ui/tab"),
                              .gameScreen = look.screen,
                              .unlockID = look.unlockID,
                              .notificationDotHandler = &tab.Add<MenuButtonNotificationDot>(*dot)});
}

}  // namespace

InitList AddBottomMenu(Object& parent, Camera& camera) {
  BottomMenu::Config config{.canvasScaler = &AddMenuCanvas(parent, "BottomMenu", camera, MenuLayer::BottomMenu)};
  Object& root = config.canvasScaler->GetObject();
  UIRect& barRect = AddImage(root, "ui/menu/bar", Placement::BottomEdge(kBottomMenuHeight)).GetRect();
  // The bar takes touches itself, so one that lands between two tabs stops here.
  Object& bar = barRect.SetCatchesTouches().GetObject();

  LocalizedFormatText* mission = nullptr;
  config.selectedMenuPointer = &AddPointer(bar);
  config.menuButtons = {&AddTab(bar, {"Store", MenuScreen::Store, UnlockableItem::StoreMenu, "ui/icon/store",
                                      Keys::MainMenu_BottomMenu_StoreTab}),
                        &AddTab(bar, {"Collection", MenuScreen::Collectibles, UnlockableItem::CollectibleMenu,
                                      "ui/icon/collection", Keys::MainMenu_Collectibles_Title}),
                        &AddTab(bar,
                                {"Town", MenuScreen::GameWorld, UnlockableItem::None, "ui/icon/town",
                                 Keys::MainMenu_BottomMenu_MissionTab},
                                TabLabel(Keys::MainMenu_Gameplay_Mission).Into(mission)),
                        &AddTab(bar, {"Awards", MenuScreen::Awards, UnlockableItem::ChallengeMenu, "ui/icon/trophy",
                                      Keys::MainMenu_Awards_Title}),
                        &AddTab(bar, {"Settings", MenuScreen::Settings, UnlockableItem::None, "ui/icon/settings",
                                      Keys::MainMenu_BottomMenu_SettingsTab})};
  // Building the Town tab above has filled in this pointer, so the label can only be added after
  // the tabs.
  config.levelNumberDisplay = &bar.Add<LevelNumberLabel>(*mission);

  // Sinks by 228, which is 20 more than the raised pointer's height, and fades out on the way.
  const Clip sunk = Clip().MoveY(barRect, -kRaisedTabHeight - 20).Alpha(bar.Add<CanvasGroup>(), 0);
  // Shown starts out true, so the bar is up until a game state signal says otherwise.
  config.animator =
      &root.Add<Animator>(AnimatorController()
                              .Bool(AnimatorConstants::Shown, true)
                              .Switch(AnimatorConstants::Shown, {.off = sunk, .on = Clip(), .fade = 0.25f}));
  InitList parts;
  // The config is moved from here, so nothing after this line may read it.
  parts.Add(root.Add<BottomMenu>(std::move(config)));
  parts.Add(AddMenuUnlockInfo(bar));
  return parts;
}

}  // namespace tavrin
