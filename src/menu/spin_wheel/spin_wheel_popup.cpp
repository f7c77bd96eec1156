/*
 * Runs a prize wheel popup from show to collect, and builds the coin and gem versions from one
 * template. Show hides the buttons, fills the wheel with fresh tiles, lays them out and starts the
 * spin. The wheel's stop event then sets the animator's "Finished", which fades the buttons in,
 * and Collect hides the popup. The parts are joined by raw pointers in Config, which the template
 * must fill before it constructs the popup.
 */
#include "menu/spin_wheel/spin_wheel_popup.h"

#include "core/animation/animator_constants.h"
#include "core/pooling/spawn_manager.h"
#include "core/signals/view_signals.h"
#include "engine/render/particle_system.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void WheelTile::SetAmount(int amount) { amountLabel.SetText(std::to_string(amount)); }

void SpinWheelPopup::Init() {
  PopupBase::Init();
  // The layout finds its rectangle here; without this, FixLayout returns at once and the tiles
  // stay unplaced.
  config.layout->Init();
  if (doubleRewardButton) doubleRewardButton->Init();
  config.spinWheel->OnWheelStopped.AddListener(this, &SpinWheelPopup::OnWheelStopped);
}

void SpinWheelPopup::ResetObject() {
  PopupBase::ResetObject();
  config.layout->ResetObject();
  if (doubleRewardButton) doubleRewardButton->ResetObject();
  config.spinWheel->ResetObject();
  config.spinWheel->OnWheelStopped.RemoveListeners(this);
  DespawnChildren();
}

void SpinWheelPopup::Show() {
  PopupBase::Show();
  GetAnimator().SetBool(AnimatorConstants::Finished, false);
  doubleReward = false;
  // The layout divides the circle by the number of children, so old tiles must go before new ones
  // come, and FixLayout must follow both.
  DespawnChildren();
  CreateChildren();
  config.layout->FixLayout();
  config.spriteRandomizer->Randomize();
  config.spinWheel->StartWheel();
}

void SpinWheelPopup::Hide() {
  PopupBase::Hide();
  CollectReward();
}

void SpinWheelPopup::OnWheelStopped() {
  GetAnimator().SetBool(AnimatorConstants::Finished, true);
  PlayUiSound("ui/confetti");
  // The first stop activates the effect, which starts it. On later stops it is active already, so
  // its particles have to be played again by hand.
  if (Object& confetti = *config.confettiEffect; confetti.IsActiveSelf()) {
    if (auto* particles = confetti.FindInChildren<ParticleSystem>()) particles->Play();
  } else {
    confetti.SetActive(true);
  }
  Signal::Get<ShakeCameraSignal>().Dispatch(config.stopShake);
}

void SpinWheelPopup::DespawnChildren() const {
  // The pointers are gathered first, so that the loop does not walk the child list while
  // despawning may change it.
  std::vector<Object*> tiles;
  for (const auto& child : config.wheelItemsParent->Children()) tiles.push_back(child.get());
  for (Object* tile : tiles) SpawnManager::Despawn(*tile);
}

void CurrencyWheelPopup::CreateChildren() {
  for (int i = 0; i < rewardCount; ++i) {
    WheelTile& tile = SpawnManager::Spawn(reward, Parts().wheelItemsParent);
    // Amounts repeat when there are more tiles than amounts: with four amounts, tile 4 shows
    // amount 0 again. The check for empty also keeps the remainder from dividing by zero.
    if (!amounts.empty()) tile.SetAmount(amounts[static_cast<std::size_t>(i) % amounts.size()]);
  }
}

namespace {

Template<WheelTile> WheelTileTemplate(std::string name, Sprite icon) {
  return {std::move(name), [icon](Object& root) -> WheelTile& {
            TextLabel* amount = nullptr;
            // BuildOn fills `amount`, so it must come before the label is dereferenced below.
            Column({Icon(icon, 110), Number("", 56).Into(amount)}, -6).Size(170, 190).BuildOn(root);
            return root.Add<WheelTile>(*amount);
          }};
}

struct WheelLook {
  std::string name;
  Words title;
  Tone tone;
  Sprite icon;
  std::vector<int> amounts;
};

Template<SpinWheelPopup> WheelTemplate(PopupScreen id, const WheelLook& look) {
  // The look is captured by value, because the callers pass a temporary that is gone by the time
  // the template builds a popup.
  return {
      look.name, [id, look](Object& root) -> SpinWheelPopup& {
        SpinWheelPopup::Config config;
        Object* wheel = nullptr;
        Object* pattern = nullptr;
        Object* buttons = nullptr;
        Button* collect = nullptr;
        Button* doubling = nullptr;
        // Only the layer named "Wheel" turns, with the face and the tiles inside it. The rim,
        // bulbs, hub and pointer are its siblings and stay still during a spin.
        const Piece disc =
            Layers({820, 820}, {Picture("story/prize_wheel/rim", 820).Named("Rim"),
                                Picture("story/prize_wheel/bulbs", 820).Named("Bulbs").Into(pattern),
                                Layers({720, 720}, {Picture("story/prize_wheel/face", 720).Named("Face"),
                                                    Layers({720, 720}).Named("Tiles").Into(config.wheelItemsParent)})
                                    .Named("Wheel")
                                    .Into(wheel),
                                Picture("ui/wheel/hub", 200).Named("Hub"),
                                Picture("ui/wheel/pointer", 150).At(Anchor::Top, {0, 10}).Named("Pointer")});
        // Building the dialog fills the pointers handed to `Into`, so nothing may dereference them
        // above this call.
        const PopupView view = Dialog(
            root, {.title = look.title,
                   .tone = look.tone,
                   .festive = true,
                   .body = Column(
                       {Body(Keys::Popup_SpinWheel_Description, 46), Gap(30), disc,
                        Column({PrimaryButton("Collect", Keys::Popup_SpinWheel_Collect).Sound("ui/coins").Into(collect),
                                SecondaryButton("Double", Keys::Popup_SpinWheel_Double).Into(doubling)},
                               20)
                            .Into(buttons)},
                       24),
                   .footer = Confetti(0).Hidden().Into(config.confettiEffect),
                   .width = 1000});
        config.spinWheel = &wheel->Add<SpinWheel>(SpinWheel::Config{});
        config.spriteRandomizer = &pattern->Add<SpinWheelSpriteRandomizer>(std::vector<float>{0, 15});
        // A tile 190 high whose centre is 250 from the middle reaches 345, which keeps it within
        // the 720 face's half width of 360.
        config.layout = &config.wheelItemsParent->Add<SpinWheelRadialLayout>(250);

        CanvasGroup& group = buttons->Add<CanvasGroup>();
        AnimatorController controller = view.Controller();
        // While off, the buttons are both invisible and not interactable, so no click can collect
        // during the spin. Turning on accepts clicks from its first moment, while the buttons
        // still grow to 1.08 and settle at 1 by 0.3.
        controller.Switch(AnimatorConstants::Finished,
                          {.off = Clip().Alpha(group, 0.0f).At(0, [&group] { group.SetInteractable(false); }),
                           .turnOn = Clip()
                                         .Alpha(group, {{0, 0}, {0.2f, 1}})
                                         .Scale(*buttons, {{0, 0.6f}, {0.2f, 1.08f}, {0.3f, 1}})
                                         .At(0, [&group] { group.SetInteractable(true); }),
                           .on = Clip().Alpha(group, 1.0f).At(0, [&group] { group.SetInteractable(true); }),
                           .fade = 0});
        auto& popup = root.Add<CurrencyWheelPopup>(view.Parts(id, std::move(controller)), config,
                                                   WheelTileTemplate(look.name + "Tile", look.icon), look.amounts);
        Object& doubleObject = doubling->GetObject();
        // The button needs the finished popup, so it is added afterwards and handed back for the
        // popup to start and reset.
        popup.SetDoubleRewardButton(doubleObject.Add<DoubleRewardButton>(*doubling, popup));
        collect->OnClick().AddListener([&popup] { popup.Hide(); });
        return popup;
      }};
}

}  // namespace

Template<SpinWheelPopup> CoinWheelPopupTemplate(PopupScreen id) {
  // Six amounts match the default of six tiles, so each entry is shown once, with 25 on two tiles.
  return WheelTemplate(
      id,
      {"CoinWheel", Keys::Popup_SpinWheel_CoinTitle, Tone::Yellow, "ui/icon/coin_large", {25, 50, 100, 25, 75, 200}});
}

Template<SpinWheelPopup> GemWheelPopupTemplate(PopupScreen id) {
  return WheelTemplate(id,
                       {"GemWheel", Keys::Popup_SpinWheel_GemTitle, Tone::Purple, "ui/icon/gem", {1, 2, 5, 1, 3, 10}});
}

}  // namespace tavrin
