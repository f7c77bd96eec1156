#include "ui/kit/dialog.h"

#include <limits>

#include "core/audio/sounds.h"
#include "engine/time/time.h"
#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/displays.h"
#include "ui/kit/motion.h"
#include "ui/kit/pictures.h"

namespace tavrin::kit {
namespace {

/// How far the banner reaches above the panel, and the hero down behind the banner.
constexpr float kBannerRise = 64;
constexpr float kHeroOverlap = 30;
constexpr float kWalletHeight = 150;

/// How many popups of a kind are showing, and whether any is.
struct DialogPresence {
  BoolGameSetting shown;
  int active = 0;
};
/// Popups with counters may stand one over the other.
struct DialogWallets final : DialogPresence {};
struct DialogPelkos final : DialogPresence {};

/// Counts the time in which its popup is showing into its kind's `shown`: from its opening to the start of its
/// closing, so that what was put away comes back while the popup leaves.
template <class Kind>
class Presence final : public Component {
 public:
  explicit Presence(Object& popup) : popup(popup) {}

 private:
  void OnUpdate() override {
    const auto* base = popup.Find<PopupBase>();
    Count(base && base->Showing());
  }
  void OnDisabled() override { Count(false); }

  void Count(bool showing) {
    if (showing == counted) return;
    counted = showing;
    DialogPresence& presence = PerRun<Kind>();
    presence.active += showing ? 1 : -1;
    if (presence.shown.GetValue() != (presence.active > 0)) presence.shown.SetValue(presence.active > 0);
  }

  Object& popup;
  bool counted = false;
};

/// When popups change places, the time at which the one that leaves has faded out.
struct PopupChangeover {
  double leftAt = -std::numeric_limits<double>::infinity();
  double clearAt = -std::numeric_limits<double>::infinity();

  void Leave(float fade) {
    const double now = Time::RealNow();
    leftAt = now;
    clearAt = std::max(clearAt, now + fade);
  }
};

/// Holds back what a popup shows while another that began to leave as it came still fades, so that two texts are never
/// legible at once; then fades it in. A popup that comes alone, or long after, is not held.
class AwaitsChangeover final : public Component {
 public:
  explicit AwaitsChangeover(CanvasGroup& group) : group(group) {}

  void Arrive() {
    arrivedAt = Time::RealNow();
    clearAt = -std::numeric_limits<double>::infinity();
    // Before the first frame is drawn.
    OnLateUpdate();
  }

 private:
  /// A popup that leaves a moment after this one came, as one opened by a button of the other does, is taking turns.
  static constexpr double kSameMoment = 0.1;
  static constexpr double kFadeIn = 0.12;

  void OnLateUpdate() override {
    const PopupChangeover& changeover = PerRun<PopupChangeover>();
    if (changeover.leftAt <= arrivedAt + kSameMoment) clearAt = std::max(clearAt, changeover.clearAt);
    group.SetAlpha(static_cast<float>(std::clamp((Time::RealNow() - clearAt) / kFadeIn, 0.0, 1.0)));
  }
  void OnDisabled() override { group.SetAlpha(1); }

  CanvasGroup& group;
  double arrivedAt = -std::numeric_limits<double>::infinity();
  double clearAt = -std::numeric_limits<double>::infinity();
};

/// What stands above the panel. It comes first, so the banner covers its foot.
Piece Crown(const DialogConfig& config) {
  const float heroHeight = config.hero ? config.hero.GetPlacement().size.y - kHeroOverlap : 0;
  const Vector2 middle(0, kBannerRise + heroHeight * 0.45f);
  const Piece hero = Layers(config.hero.GetPlacement().size, {config.hero}).Named("Hero");
  return Layers({config.width, kBannerRise + heroHeight},
                {config.festive ? Rays().At(Anchor::Bottom, middle) : Piece(),
                 config.festive ? Confetti().At(Anchor::Bottom, middle) : Piece(),
                 config.hero ? hero.Inside(Anchor::Bottom, {0, kBannerRise - kHeroOverlap}) : Piece(),
                 config.festive ? Sparkles({config.width, heroHeight + 160}).At(Anchor::Bottom, middle) : Piece()});
}

Piece MainPanel(const DialogConfig& config, PopupView& view) {
  Piece panel = Panel(config.body.Wide(), {80, config.title ? 150.0f : 90.0f, 80, 96}).Width(config.width);
  if (config.title) {
    const Piece banner = Banner(config.title, config.tone, config.width + 160);
    panel = panel.With(banner.At(Anchor::Top, {0, -30}).Into(view.banner).Into(view.title));
  }
  if (config.closable) {
    const Vector2 corner = config.title ? Vector2(-10, 34) : Vector2(-30, -30);
    panel = panel.With(CloseButton().Silent().At(Anchor::TopRight, corner).Into(view.close));
  }
  return panel;
}

void AnimateDialog(PopupView& view, Object& window, Object& crown) {
  view.show.Scale(window, {{0, 0.7f}, {0.16f, 1.05f, Ease::OutCubic}, {0.25f, 1}});
  view.hide.Scale(window, {{0, 1}, {0.05f, 1.03f, Ease::OutQuad}, {0.2f, 0.75f, Ease::InQuad}});
  view.hide.At(0, [] { PlayUiSound("ui/popup_close"); });
  if (view.banner) view.show.ScaleX(view.banner->GetObject(), {{0, 0.7f}, {0.22f, 1.03f, Ease::OutQuad}, {0.34f, 1}});
  if (view.close) view.show.With(PopIn(view.close->GetObject()), 0.08f);
  if (Object* hero = crown.FindChild("Hero")) view.show.With(PopIn(*hero), 0.08f);
  if (Object* rays = crown.FindChild("Rays")) view.show.Scale(*rays, {{0, 0.3f}, {0.4f, 1, Ease::OutCubic}});
}

}  // namespace

AnimatorController PopupView::Controller() const {
  return PopupController({.turnOn = show, .turnOff = hide, .fade = 0.06f});
}

PopupParts PopupView::Parts(PopupScreen id, AnimatorController controller) const {
  const PopupParts parts = AddPopupParts(*root, id, std::move(controller), frame);
  parts.animator->SetRealTime(true);
  return parts;
}

PopupView Overlay(Object& root, const OverlayConfig& config) {
  PopupView view{.root = &root};
  UIRect& rect = UIRect::Of(root);
  rect.SetPlacement(Placement::Stretch());
  rect.SetCatchesTouches(config.blocks);

  if (config.dim > 0) {
    Backdrop("ui/dimmer").Named("Dimmer").Stretched(Padding::All(-8)).Into(view.dimmer).AddTo(root);
    view.show.Alpha(*view.dimmer, {{0, 0}, {config.fade, config.dim, Ease::OutQuad}});
    view.hide.Alpha(*view.dimmer, {{0, config.dim}, {config.fade, 0}});
  }

  CanvasGroup* group = nullptr;
  CanvasGroup* held = nullptr;
  Object& fading = Layers({}).Named("Fading").Stretched().Into(group).AddTo(root);
  view.frame = &Layers({}, config.content).Named("Frame").Stretched().Into(held).AddTo(fading);
  auto& changeover = fading.Add<AwaitsChangeover>(*held);
  view.show.Alpha(*group, {{0, 0}, {config.fade * 0.6f, 1, Ease::OutQuad}}).Lasting(config.fade);
  view.hide.Alpha(*group, {{0, 1}, {config.fade, 0, Ease::InCubic}});
  view.show.At(0, [sound = config.sound, &changeover] {
    changeover.Arrive();
    PlayUiSound(sound);
  });
  view.hide.At(0, [fade = config.fade] { PerRun<PopupChangeover>().Leave(fade); });

  if (!config.tapAnywhere.empty()) {
    view.frame->SetName(config.tapAnywhere);
    view.anywhere = &view.frame->Add<Button>();
  }
  return view;
}

PopupView Dialog(Object& root, const DialogConfig& config) {
  PopupView view = Overlay(root, {.tapAnywhere = config.tapAnywhere, .sound = config.sound});

  // Three objects, because the room, the fit and the spring each move or scale one.
  Object& room = Layers({}).Named("Room").Stretched({.top = config.wallet ? kWalletHeight : 0}).AddTo(*view.frame);
  Object& fitter = Layers({1, 1}).Named("Fitter").AddTo(room);
  const Piece footer = config.footer ? Padded({.top = 40}, config.footer) : Piece();
  Object& window =
      Column({Crown(config), MainPanel(config, view), footer}, 0).Named("Window").Width(config.width).AddTo(fitter);
  fitter.Add<ShrinkToFit>(UIRect::Of(window), Vector2(config.title ? 90 : 30, 48));
  if (config.wallet) config.wallet.Inside(Anchor::Top, {0, -48}).AddTo(*view.frame).Add<Presence<DialogWallets>>(root);

  if (view.close) view.closeSound = &AddUiSound(root, "ui/close");
  view.formatTitle = dynamic_cast<LocalizedFormatText*>(view.title);
  AnimateDialog(view, window, window.Child(0));
  return view;
}

BoolGameSetting& DialogWalletShown() { return PerRun<DialogWallets>().shown; }

BoolGameSetting& DialogPelkoShown() { return PerRun<DialogPelkos>().shown; }

void CountAsPelko(Object& figure, Object& popup) { figure.Add<Presence<DialogPelkos>>(popup); }

}  // namespace tavrin::kit
