#pragma once

#include "core/data/json_field.h"
#include "core/scenes/singleton.h"
#include "engine/run/event.h"
#include "state/themes/theme.h"

namespace tavrin {

enum class GiftType { None = -1, RibbonColors, RibbonPattern };
TAVRIN_ENUM_NAMES(GiftType, None, RibbonColors, RibbonPattern)

/// A set of themes, of which each opening gives one that the player lacks.
struct GiftBox {
  /// In coins.
  int cost = 0;
  /// The key of a text.
  std::string title;
  std::string bowSprite;
  std::string baseSprite;
  std::vector<const ColorThemeConfig*> colorThemes;
  std::vector<const PatternThemeConfig*> patternThemes;

  int Cost() const { return cost; }
  const std::string& Title() const { return title; }
  Sprite BowSprite() const { return bowSprite; }
  Sprite BaseSprite() const { return baseSprite; }
  const auto& ColorThemes() const { return colorThemes; }
  const auto& PatternThemes() const { return patternThemes; }

  static GiftBox FromJson(const JsonField& json);
};

class GiftBoxManager final : public Common::Singleton<GiftBoxManager> {
 public:
  struct UnlockedGiftParams {
    GiftType giftType = GiftType::None;
    /// The theme's place in its storage.
    int giftIndex = -1;

    std::string ToString() const { return fmt::format("{}, Index = {}", giftType, giftIndex); }
    bool operator==(const UnlockedGiftParams&) const = default;
  };

  /// Those of `tuning/gift_boxes.json`.
  static const std::vector<GiftBox>& Boxes() { return Instance()->boxes; }

  /// What the box can still give, colours first.
  static std::vector<UnlockedGiftParams> GetLockedThemes(const GiftBox& box);
  static bool CanOpen(const GiftBox& box) { return !GetLockedThemes(box).empty(); }
  /// Unlocks one of them at random and marks it as new; false if there is none. The price is the caller's to take.
  static bool OpenBox(const GiftBox& box);

  static UnlockedGiftParams LastUnlockedGift() { return Instance()->lastUnlockedGift; }
  static Event<UnlockedGiftParams>& OnGiftBoxOpened() { return Instance()->giftBoxOpened; }

  void ResetObject() override { lastUnlockedGift = {}; }

 private:
  void InitManager() override { boxes = LoadTuning("gift_boxes").As<std::vector<GiftBox>>(); }

  std::vector<GiftBox> boxes;
  UnlockedGiftParams lastUnlockedGift;
  Event<UnlockedGiftParams> giftBoxOpened;
};

}  // namespace tavrin
