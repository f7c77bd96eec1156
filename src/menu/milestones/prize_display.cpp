/*
 * Builds a prize from a coin, an amount and a tick, then wires an animator and the display
 * component to them. The display sets the Completed bool, and the clips here turn it into a tick
 * over a dimmed coin.
 */
#include "menu/milestones/prize_display.h"

#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

Piece CoinPrize(float size) {
  return Layers({size, size},
                {Icon("ui/icon/coin_large", size * 0.8f).At(Anchor::Center, {0, size * 0.12f}).Named("Coin"),
                 Number("", size * 0.36f).At(Anchor::Bottom, {0, size * 0.04f}).Named("Amount"),
                 Icon("ui/icon/tick", size * 0.7f).Named("Paid")})
      .Named("Prize")
      .Then([](Object& root) {
        // The lookups are dereferenced unchecked, so these names must match the Named calls above.
        Object& tick = *root.FindChild("Paid");
        Image& coin = *root.FindChild("Coin")->FindInChildren<Image>();
        // On the turn to Completed the tick grows from 0.3 past full size to 1.15 and settles at
        // 1, while the coin ends at 0.35, the alpha of the steady clip, so nothing jumps between
        // the two.
        auto controller = AnimatorController().Switch(AnimatorConstants::Completed,
                                                      {.off = Clip().Active(tick, false).Alpha(coin, 1),
                                                       .turnOn = Clip()
                                                                     .Active(tick, true)
                                                                     .Scale(tick, {{0, 0.3f}, {0.2f, 1.15f}, {0.3f, 1}})
                                                                     .Alpha(coin, {{0, 1}, {0.2f, 0.35f}}),
                                                       .on = Clip().Active(tick, true).Alpha(coin, 0.35f),
                                                       .fade = 0});
        root.Add<IntRewardPrizeDisplay>(root.Add<Animator>(std::move(controller)),
                                        *root.FindChild("Amount")->FindInChildren<TextLabel>());
      });
}

}  // namespace tavrin
