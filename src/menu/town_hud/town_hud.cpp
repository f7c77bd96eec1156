/*
 * Builds the counters and buttons that lie over the town and shows them only while the game is in
 * the menu. `AddTownHud` creates the objects, gathers their components in a `Config` and moves
 * that into a `MenuScreen`. The screen's `Init` starts the gathered elements, applies the current
 * game state and then listens for changes, until `ResetObject` drops the listener. Each state ends
 * in `SetShown`, which acts on the HUD as a whole, while the `HideDuring` components are tied to
 * single slots and counters by bool settings of their own.
 */
#include "menu/town_hud/town_hud.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "menu/effects/position_publishers.h"
#include "menu/screens/menu_elements.h"
#include "menu/store/coin_panel_target.h"
#include "menu/store/star_panel_click_behaviour.h"
#include "menu/town_hud/build_button.h"
#include "menu/town_hud/hearts_label.h"
#include "menu/town_hud/hud_hiding.h"
#include "menu/town_hud/hud_settings.h"
#include "menu/town_hud/play_buttons.h"
#include "menu/town_hud/star_bank_button.h"
#include "menu/town_hud/store_transition_button.h"
#include "menu/town_hud/unlocked_buttons.h"
#include "state/wallet/wallet_settings.h"
#include "town/town_events.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Shared by the coin, star and heart counters, so that they stay in one row below the top edge.
constexpr float kCountersY = -92;
/// Between the bottom menu and Pelko.
constexpr float kButtonsY = 310;
constexpr float kButtonHeight = 168;

// Gives back the bare object, so that buttons and components can be added to it afterwards.
Object& AddSlot(Object& hud, std::string name, Vector2 anchor, Vector2 position, Vector2 size) {
  return AddRect(hud, std::move(name), Placement::At(anchor, position, size)).GetObject();
}

// The element gets a `CanvasGroup` of its own, apart from the one on the whole HUD, so that it can
// be hidden while its neighbours stay.
HideDuringAnimations& HideDuring(Object& element, std::vector<BoolGameSetting*> flags,
                                 HideDuringAnimations::IndividualVector2 hidePosition) {
  return element.Add<HideDuringAnimations>(
      {.flags = std::move(flags), .canvasGroup = &element.Add<CanvasGroup>(), .hidePosition = hidePosition});
}

}  // namespace

void GameplayUI::MenuScreen::Init() {
  config.elements.Init();
  CoinPanelTarget::SetMainScreenTarget(config.coinLabel->IconTransfrom());
  // Applied directly, so that the HUD is right before the first signal arrives.
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &MenuScreen::GameStateChanged);
}

void GameplayUI::MenuScreen::ResetObject() {
  config.elements.ResetObject();
  Signal::RemoveListeners<GameStateSignal>(this);
}

// The switch names each handled state and has no default, so a state outside these four reaches
// the throw below instead of leaving the HUD as it was. `Init` comes through here too, and throws
// in the same way.
void GameplayUI::MenuScreen::GameStateChanged(GameState state) {
  switch (state) {
    case GameState::InMenu:
      return Show();
    case GameState::Playing:
    case GameState::Paused:
    case GameState::Transition:
      return Hide();
  }
  throw std::logic_error(fmt::format("The town's HUD is not implemented for the state {}", state));
}

// The raycasts change at once, whatever the animator is still doing, so a HUD that has been told
// to hide takes no more taps.
void GameplayUI::MenuScreen::SetShown(bool shown) {
  config.animator->SetBool(AnimatorConstants::Shown, shown);
  config.group->SetBlocksRaycasts(shown);
}

GameplayUI::MenuScreen& AddTownHud(Object& parent) {
  // Hangs on `parent` and not on the HUD, so the HUD's fading group does not cover it. It has no
  // size, since it only marks a point on the ground line.
  AddSlot(parent, "Ground", {0.5f, kGroundLineShare}, {}, {})
      .Add<SaveTransformToGameSetting>(TownEvents().groundReference);

  Object& hud = AddRect(parent, "Hud", Placement::Stretch()).GetObject();
  Object& coins =
      MenuCounter(CurrencyLabelType::Coins, Wallet().coins, "MoreCoins").At(Anchor::Top, {66, kCountersY}).AddTo(hud);
  Object& stars = Tappable("Stars", MenuCounter(CurrencyLabelType::Stars, Wallet().stars).Width(228))
                      .Silent()
                      .At(Anchor::Top, {392, kCountersY})
                      .AddTo(hud);
  Object& hearts = HeartsCounter(true).At(Anchor::Top, {-310, kCountersY}).AddTo(hud);
  Object& townSlot = AddSlot(hud, "TownButtons", Anchor::Bottom, {-320, kButtonsY}, {360, kButtonHeight});
  Object& playSlot = AddSlot(hud, "PlayButtons", Anchor::Bottom, {195, kButtonsY}, {610, kButtonHeight});
  Object& offerSlot = AddSlot(hud, "Offers", Anchor::TopRight, {-140, -300}, {210, 210});

  // The star counter is wrapped in a `Tappable`, so its label is looked for among the children,
  // whereas the coin counter carries its label itself. Both this and the lookup by name below are
  // dereferenced at once: "MoreCoins" must stay the name that was given to `MenuCounter`.
  CurrencyLabel& starLabel = *stars.FindInChildren<CurrencyLabel>();
  Object& plus = *coins.FindChild("MoreCoins");
  // The click sound goes to `StoreTransitionButton` further down, so the button's feel gets none.
  // The star counter is `Silent` for the same reason.
  plus.Get<ButtonFeel>().SetSound({});
  plus.Get<UIRect>().SetTouchMargin(24);
  starLabel.IconTransfrom().GetObject().Add<SaveTransformToGameSetting>(TownHud().starIcon);
  hearts.Get<HeartsLabel>().IconTransfrom().GetObject().Add<SaveTransformToGameSetting>(TownHud().heartIcon);
  townSlot.Add<SaveTransformToGameSetting>(TownHud().townButtonSlot);

  // The group and the coin label are set first because the elements and the animator's clip below
  // use them; the animator is filled in last.
  GameplayUI::MenuScreen::Config config{.group = &hud.Add<CanvasGroup>(), .coinLabel = &coins.Get<CurrencyLabel>()};
  InitList& elements = config.elements;
  elements.Add(*config.coinLabel);
  elements.Add(starLabel);
  // The play and no-hearts buttons share one slot, and the build and star bank buttons another, so
  // whatever hides a slot hides both of its buttons.
  elements.Add(AddPlayButton(playSlot));
  elements.Add(hearts.Get<HeartsLabel>());
  elements.Add(AddBuildButton(townSlot));
  elements.Add(AddStarBankButton(townSlot));
  elements.Add(AddNoHeartsButton(playSlot));
  elements.Add(plus.Add<StoreTransitionButton>(plus.Get<Button>(), AddUiSound(plus, "ui/click")));
  elements.Add(AddStarterPackButton(offerSlot));
  elements.Add(stars.Add<StarPanelClickBehaviour>(stars.Get<Button>(), AddUiSound(stars, "ui/click")));

  TownEventSet& town = TownEvents();
  // Any list of flags given to `HideDuring` stands for one element; these four go to both the play
  // slot and the offers, which therefore react to the same animations.
  const std::vector<BoolGameSetting*> animations{&town.playingAnimation, &town.playingAreaGiftAnimation,
                                                 &town.playingNewAreaAnimation, &TownHud().playingRewardAnimation};
  elements.Add(HideDuring(playSlot, animations, {.y = -200}));
  elements.Add(HideDuring(offerSlot, animations, {.x = 200}));
  // A dialog with counters of its own puts them where these are.
  BoolGameSetting& walletShown = DialogWalletShown();
  elements.Add(HideDuring(coins, {&walletShown}, {.y = 120}));
  elements.Add(HideDuring(hearts, {&walletShown}, {.y = 120}));
  // The stars have one flag more than the coins and hearts, for when all goals are completed.
  elements.Add(HideDuring(stars, {&TownHud().allGoalsCompleted, &walletShown}, {.y = 120}));
  elements.Add(hud.Add<HideWhenAllGoalsCompleted>(TownHud().allGoalsCompleted));

  // The bool must be the one that `SetShown` sets. The clip takes the alpha of the HUD's group
  // from 0 to 1 in 0.25 s.
  config.animator = &hud.Add<Animator>(AnimatorController().Switch(
      AnimatorConstants::Shown, {.turnOn = Clip().Alpha(*config.group, {{0, 0}, {0.25f, 1}})}));
  // The config is moved from here, so every element must have been added before. The screen does
  // not listen to the game state until its `Init` is called.
  return hud.Add<GameplayUI::MenuScreen>(std::move(config));
}

}  // namespace tavrin
