/*
 * Builds the roulette's screen and links its visibility to the state of the gift system. The show
 * signal plays the show animation and starts a draw; the `Finished` state plays the hide
 * animation, whose end resets the system. The template creates the layout first, gathers the reel,
 * buttons and burst into one config, and only then adds the system and the popup that depend on
 * it.
 */
#include "town/roulette/gift_popup.h"

#include "core/animation/animator_constants.h"
#include "engine/canvas/button.h"
#include "town/roulette/roulette_signals.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr AnimatorParameter kExplode{"Explode"};
constexpr AnimatorParameter kIsGold{"IsGold"};

}  // namespace

// Listens for as long as the popup lives in use, not just while it is on screen, since the signal
// has to reach it when hidden. `ResetObject` removes both listeners.
void GiftPopupUI::Init() {
  Signal::Get<ShowGiftPopupSignal>().AddListener(this, &GiftPopupUI::Show);
  giftSystem.OnStateChanged.AddListener(this, &GiftPopupUI::StateChanged);
}

void GiftPopupUI::ResetObject() {
  Signal::RemoveListeners<ShowGiftPopupSignal>(this);
  giftSystem.OnStateChanged.RemoveListeners(this);
}

void GiftPopupUI::Show() {
  animator.SetBool(AnimatorConstants::Show, true);
  // Expects the draw before it to have been reset, which `HiddenCompletely` does, because `Init`
  // spawns items and adds listeners without removing earlier ones.
  giftSystem.Init();
}

void GiftPopupUI::StateChanged(GiftUIState state) {
  // The other states leave the popup open, so a reroll or a stop never closes it.
  if (state == GiftUIState::Finished) animator.SetBool(AnimatorConstants::Show, false);
}

Template<GiftPopupUI> GiftPopupTemplate() { return GiftPopupTemplate(GiftsPack::FromTuning()); }

Template<GiftPopupUI> GiftPopupTemplate(GiftsPack pack) {
  // The pack is captured by value, so each popup that is built draws from its own copy, while the
  // gifts in it are shared.
  return {
      "GiftRoulette", [pack](Object& root) -> GiftPopupUI& {
        UIRect::Of(root).SetPlacement(Placement::Stretch());
        Object& screen = root.AddChild("Screen");
        GiftSystem::Config config;
        Button* stop = nullptr;
        Button* reroll = nullptr;
        Button* done = nullptr;
        Object* reel = nullptr;
        Object* burst = nullptr;
        Object* glow = nullptr;
        // The order is from back to front: the markers lie over the reel, and the burst lies over
        // both.
        const Piece window = Layers(
            {840, 360}, {Backdrop("ui/panel_inset").Stretched(), Layers({820, 340}).Named("Reel").Into(reel),
                         Picture("ui/roulette/marker", 90).At(Anchor::Top, {0, -12}).Named("Marker"),
                         Picture("ui/roulette/marker", 90).At(Anchor::Bottom, {0, 12}).Tilted(180).Named("MarkerBelow"),
                         Layers({420, 420}, {Rays(460).Named("Glow").Into(glow), Sparkles({420, 320})})
                             .Named("Burst")
                             .Into(burst)});
        const PopupView view = Dialog(
            screen,
            {.title = Keys::Popup_GiftRoulette_Title,
             .tone = Tone::Purple,
             .hero = Picture("ui/roulette/parcel", 300),
             .festive = true,
             .body = Column(
                 {Body(Keys::Popup_GiftRoulette_Description, 46), Gap(16), window,
                  Layers({720, 170},
                         {PrimaryButton("Stop", Keys::Popup_GiftRoulette_Stop).Silent().Into(stop),
                          Row({SecondaryButton("Reroll", Keys::Popup_GiftRoulette_Reroll).Into(reroll),
                               PrimaryButton("Done", Keys::Popup_GiftRoulette_Done).Sound("ui/gift_open").Into(done)},
                              24)})},
                 28),
             .width = 1000});
        // The reel holds the items alone, and hides them beyond its ends.
        UIRect::Of(*reel).SetClips();
        // The argument is the spacing between items; the lowest speed keeps its default of 50.
        config.scroller = &reel->Add<GiftScroller>(40);
        const auto addButton = [](Button& button, GiftButton::Kind kind) {
          return &button.GetObject().Add<GiftButton>(button, kind);
        };
        config.stopButton = addButton(*stop, GiftButton::Kind::Stop);
        config.rerollButton = addButton(*reroll, GiftButton::Kind::Reroll);
        config.doneButton = addButton(*done, GiftButton::Kind::Done);
        // The button was made silent above, and this gives it its own sound.
        stop->OnClick().AddListener([] { PlayUiSound("ui/confirm"); });

        Image& glowImage = *glow->FindInChildren<Image>();
        // The trigger's clip switches the burst on at 0 and off at 1.2 s, so nothing else has to
        // hide it. The glow keeps full alpha until 0.8 s and fades out by 1.2 s, together with the
        // switch off.
        Animator& explosion =
            burst->Add<Animator>(AnimatorController()
                                     .OneShot(kExplode, Clip()
                                                            .Active(*burst, {{0, true}, {1.2f, false}})
                                                            .Scale(*burst, {{0, 0.2f}, {0.25f, 1.1f}, {1.2f, 1}})
                                                            .Alpha(glowImage, {{0, 1}, {0.8f, 1}, {1.2f, 0}})
                                                            .At(0, [] { PlayUiSound("ui/unlock"); }))
                                     .Switch(kIsGold, {.off = Clip().Tint(glowImage, Color::Hex(0xFFFFFF)),
                                                       .on = Clip().Tint(glowImage, Color::Hex(0xFFD43F)),
                                                       .fade = 0}));
        burst->SetActive(false);
        config.selectedEffect = &burst->Add<GiftSelectedEffect>(explosion, Haptic{.type = HapticPreset::Success});
        // The system copies the config, so every pointer in it has to be set before this line.
        GiftSystem& system = root.Add<GiftSystem>(config, pack);

        Animator& animator = root.Add<Animator>();
        GiftPopupUI& popup = root.Add<GiftPopupUI>(animator, system);
        Clip show = view.show;
        // The animator and the popup are on `root`, and only the child `screen` is switched off,
        // so hiding the screen leaves the object that must show it again active.
        show.Active(screen, true);
        Clip hide = view.hide;
        // The reset waits for the end of the clip, so the items stay on the reel while the popup
        // goes away.
        hide.Active(screen, true).At(hide.Length(), [&popup] { popup.HiddenCompletely(); });
        // The reel also moves by real time, so the popup and its contents keep the same pace when
        // game time is slowed or stopped.
        animator.SetRealTime(true);
        animator.SetKeepsState(true);
        animator.SetController(AnimatorController().Switch(
            AnimatorConstants::Show,
            {.off = Clip().Active(screen, false), .turnOn = show, .turnOff = hide, .fade = 0}));
        return popup;
      }};
}

}  // namespace tavrin
