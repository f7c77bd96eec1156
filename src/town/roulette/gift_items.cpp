/*
 * Builds the card that shows one gift and ties it to that gift. The template makes the picture,
 * the count label and two animator controllers once; each `Init` then fills in the text and
 * chooses the controller, so the same card can serve a plain or a gold gift.
 */
#include "town/roulette/gift_items.h"

#include "core/animation/animator_constants.h"
#include "town/roulette/gifts.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void BaseGiftItemUI::Init(const IGift& shown, bool gold) {
  gift = &shown;
  isGold = gold;
  giftCount.SetText(shown.GetRewardAsString());
}

void BaseGiftItemUI::GiveGift() const {
  if (gift) gift->GiveGift();
}

void GiftItemUI::Init(const IGift& shown, bool isGold) {
  // The base call stores the gift and its text, then the controller is swapped on each `Init`,
  // because a reused card may still have the other one.
  BaseGiftItemUI::Init(shown, isGold);
  animator.SetController(isGold ? gold : normal);
}

Template<BaseGiftItemUI> GiftItemTemplate(GiftKind kind) {
  // Indexed by the value of `GiftKind`, so the order must follow the enum: a new kind needs its
  // icon at the same place.
  static constexpr std::string_view icons[] = {"ui/icon/coin_large", "ui/icon/hint_large", "ui/icon/star_large"};
  const Sprite icon(icons[static_cast<int>(kind)]);
  return {fmt::format("{}Gift", kind), [icon](Object& root) -> BaseGiftItemUI& {
            Object* card = nullptr;
            Object* shine = nullptr;
            Object* content = nullptr;
            TextLabel* count = nullptr;
            Layers({220, 260},
                   {Rays(420).Named("Shine").Into(shine),
                    Card(Column({Icon(icon, 130), Number("", 64).Into(count)}, 0)).Size(200, 240).Into(card),
                    Picture("ui/roulette/ribbon", 120).At(Anchor::Top, {0, -6}).Named("Bow")})
                .Into(content)
                .BuildOn(root);
            Image& cardImage = *card->FindInChildren<Image>();
            const auto selected = [&root](float size) {
              // The card overshoots before it settles: with `size` 1.15 it reaches 1.23 at 0.15 s
              // and rests at 1.15 from 0.3 s.
              return SwitchClips{.off = Clip().Scale(root, 1.0f),
                                 .turnOn = Clip().Scale(root, {{0, 1}, {0.15f, size + 0.08f}, {0.3f, size}}),
                                 .on = Clip().Scale(root, size),
                                 .fade = 0};
            };
            // Both controllers set the card sprite and the shine explicitly, so switching between
            // them leaves nothing over from the other.
            AnimatorController normal = AnimatorController()
                                            .Always(Clip().Sprites(cardImage, "ui/card").Active(*shine, false))
                                            .Switch(AnimatorConstants::Selected, selected(1.15f));
            AnimatorController gold = AnimatorController()
                                          .Always(Clip().Sprites(cardImage, "ui/card_gold").Active(*shine, true))
                                          .Switch(AnimatorConstants::Selected, selected(1.25f));
            Animator& animator = root.Add<Animator>(normal);
            return root.Add<GiftItemUI>(*count, animator, std::move(normal), std::move(gold));
          }};
}

}  // namespace tavrin
