/*
 * Builds the pieces that show something: banners, tags, badges, amounts, counters, timers,
 * progress and speech bubbles. Most are a surface or a backdrop with a `Number` or `Text` on it,
 * and the parts that owners change later carry names such as "Amount", "Label" or "Fill". Only
 * `CurrencyCounter` ties its piece to a live value, by adding a `PopupCurrencyLabel` to a plain
 * `Counter`; the others show what they were given until someone changes them.
 */
#include "ui/kit/displays.h"

#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/pictures.h"

namespace tavrin::kit {
namespace {

/// A surface from a family of sprites, with a `Paint`.
Piece Ribbon(const std::string& family, Tone tone, Padding padding, const Piece& label) {
  // The sprite is chosen by family and tone, and `Paint` is told the same pair, so that its record
  // agrees with what is on the screen from the start.
  return Surface(family + std::string(ToneName(tone)), padding, label).Then([family, tone](Object& object) {
    object.Add<Paint>({.surface = &object.Get<Image>(), .family = family, .tone = tone});
  });
}

Piece TailOf(Tail tail) {
  const auto at = [](Sprite sprite, Vector2 edge, float lift) {
    // Both anchors are the same point of the bubble's edge, so the tail keeps its pixel size
    // however large the bubble grows. The sprite's pivot is what touches that point, shifted up by
    // `lift`.
    return Picture(sprite).Named("Tail").Placed({edge, edge, sprite.Pivot(), {0, lift}, sprite.PixelSize()});
  };
  switch (tail) {
    case Tail::Left:
      return at("ui/bubble/tail_left", Anchor::Left, 6);
    case Tail::Right:
      // The left tail mirrored, so a change to that sprite shows on both sides.
      return at("ui/bubble/tail_left", Anchor::Right, 6).Then([](Object& object) { object.SetLocalScale({-1, 1}); });
    case Tail::Up:
      return at("ui/bubble/tail_up", Anchor::Top, 0);
    case Tail::Down:
      return at("ui/bubble/tail_down", Anchor::Bottom, 8);
    case Tail::None:
      break;
  }
  return {};
}

}  // namespace

Piece Banner(const Words& title, Tone tone, float width) {
  // The lower padding is larger by 40, which lifts the title 20 above the middle of the sprite.
  return Ribbon("ui/banner/", tone, {140, 14, 140, 54}, Number(title, 80).Named("Title"))
      .Named("Banner")
      .Size(width, 188);
}

Piece Tag(const Words& label, Tone tone) {
  return Ribbon("ui/tag/", tone, {36, 0, 36, 6}, Number(label, 40)).Named("Tag").Height(68);
}

Piece CountBadge(const Words& count, bool green) {
  const Piece label = Text(count, LabelStyle(44, green ? Tone::Green : Tone::Red));
  // The strut keeps it round behind a single digit.
  const Piece content = Column({Layers({32, 1}), label}, 0);
  // With one narrow digit the width is 22 + 32 + 22 = 76, equal to the height; a longer count
  // stretches it sideways.
  return Surface(green ? "ui/badge_green" : "ui/badge", {22, 0, 22, 7}, content)
      .Named("Badge")
      .Height(76)
      .At(Anchor::TopRight, {-14, -14});
}

Piece AlertDot() { return Picture("ui/notification_dot").Named("Dot").At(Anchor::TopRight, {-14, -14}); }

Piece Amount(Sprite icon, const Words& amount, float size) {
  // Icon and spacing follow the text: at size 60 the icon is 81 and the space 12.
  return Row({Icon(icon, size * 1.35f), Number(amount, size).Named("Amount")}, size / 5).Named("Sum");
}

Piece RewardTile(Sprite icon, const Words& amount, float size) {
  // Larger than the box that holds it, so it spills over without pushing the amount down: at size
  // 100 the glow is 160 in a box of 124 by 100.
  const Piece glow = Icon("ui/shape/glow", size * 1.6f).Named("Glow");
  return Column({Layers({size + 24, size}, {glow, Icon(icon, size)}), Number(amount).Named("Amount")}, 8)
      .Named("Reward");
}

Sprite IconOf(CurrencyLabelType type) {
  if (type == CurrencyLabelType::Coins) return "ui/icon/coin";
  // Any type other than coins and stars gets the heart, so a new currency needs a case here.
  return type == CurrencyLabelType::Stars ? "ui/icon/star" : "ui/icon/heart";
}

Piece Counter(Sprite icon, const Words& amount, std::string plus) {
  // Read before `plus` is moved from below. The amount keeps a similar room either way: 300 - 84 -
  // 76 = 140 with the button, 260 - 84 - 24 = 152 without.
  const bool hasPlus = !plus.empty();
  return Backdrop("ui/counter")
      .Named("Counter")
      .Width(hasPlus ? 300 : 260)
      .With(Number(amount, 52).Named("Amount").Stretched({84, 0, hasPlus ? 76.0f : 24.0f, 8}))
      .With(Icon(icon, 112).At(Anchor::Left, {26, 4}))
      .With(Tappable(std::move(plus), Picture("ui/button/plus")).At(Anchor::Right, {-42, 2}));
}

Piece CurrencyCounter(CurrencyLabelType type, IGameSetting<int>& amount, std::string plus) {
  // The setting is held by reference and must outlive the piece and the counters built from it.
  // The "0" only stands in for the first value, and the icon is found by its name.
  return Counter(IconOf(type), "0", std::move(plus)).Then([type, &amount](Object& object) {
    object.Add<PopupCurrencyLabel>({.label = object.FindInChildren<TextLabel>(),
                                    .labelType = type,
                                    .currentSetting = &amount,
                                    .iconTransform = &UIRect::Of(*object.FindChild("Icon"))});
  });
}

Piece TimerChip(const Words& time) {
  const Piece label = Number(time, 42).Named("Amount").Tinted(Color::White());
  return Surface("ui/counter_dark", {10, 0, 28, 0}, Row({Icon("ui/icon/clock", 52), label}, 10))
      .Named("Timer")
      .Height(64);
}

Piece ProgressMeter(Tone tone, const Words& label) {
  // Starts empty; the owner sets the fill amount of "Fill". Its margins leave the rim of the track
  // in sight.
  const Piece fill = Backdrop("ui/progress/fill_" + std::string(ToneName(tone))).Then([](Object& object) {
    object.Get<Image>().SetFill(Image::Fill::Bar).SetFillAmount(0);
  });
  return Backdrop("ui/progress/track")
      .Named("Progress")
      .Wide()
      .With(fill.Named("Fill").Stretched({8, 6, 8, 10}))
      // Ink, which reads on the light track and on every fill alike; white would vanish on the track.
      .With(Text(label, LabelStyle(44, Tone::Cream)).Named("Label").Stretched({24, 0, 24, 6}));
}

Piece SpeechBubble(const Piece& content, Tail tail) {
  return Surface("ui/bubble/body", {44, 34, 44, 46}, content).Named("Bubble").With(TailOf(tail));
}

}  // namespace tavrin::kit
