/*
 * Checks the draw of roulette gifts at three levels: a set that picks at random, a pack that
 * combines sets by chance and marks one gift as gold, and the reading of packs from JSON. The
 * gifts are coins with distinct amounts, so their reward texts are enough to tell which were
 * drawn.
 */
#include "core/data/json_field.h"
#include "support/run_test.h"
#include "town/roulette/gift_items.h"
#include "town/roulette/gifts.h"

namespace tavrin {
namespace {

std::vector<std::shared_ptr<const IGift>> Coins(std::initializer_list<int> amounts) {
  std::vector<std::shared_ptr<const IGift>> gifts;
  for (const int amount : amounts) {
    gifts.push_back(std::make_shared<IntGift>(GiftItemTemplate(GiftKind::Coins), IntGameReward(amount)));
  }
  return gifts;
}

std::vector<std::string> TextsOf(const std::vector<const IGift*>& gifts) {
  std::vector<std::string> texts;
  for (const IGift* gift : gifts) texts.push_back(gift->GetRewardAsString());
  return texts;
}

struct RouletteTest : RunTest {};

// The draw is random, so it is repeated 20 times. Sorting puts equal texts side by side, which is
// what adjacent_find needs to notice a gift picked twice.
TEST_F(RouletteTest, ASetPicksDifferentGiftsOnlyWhenItHasMoreThanAsked) {
  GiftsSet set(Coins({1, 2, 3, 4}));
  std::vector<const IGift*> picked;
  for (int draw = 0; draw < 20; ++draw) {
    set.Select(3, picked);
    auto texts = TextsOf(picked);
    std::ranges::sort(texts);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(std::ranges::adjacent_find(texts), texts.end());
  }
  // Asking for all four of four gifts yields none: a set must hold more than it is asked for.
  set.Select(4, picked);
  EXPECT_TRUE(picked.empty());
}

TEST_F(RouletteTest, APackDrawsFromTheGroupsThatPassTheirChanceAndMarksOneGold) {
  // The first group picks 2 of its 3 gifts with probability 1, the second has probability 0, so
  // exactly two gifts come and neither is 7 or 8.
  GiftsPack pack({{GiftsSet(Coins({10, 20, 30})), 2, 1}, {GiftsSet(Coins({7, 8})), 1, 0}});
  std::vector<const IGift*> gifts;
  const IGift* gold = nullptr;
  pack.SelectGifts(gifts, gold);
  EXPECT_EQ(gifts.size(), 2u);
  EXPECT_THAT(TextsOf(gifts), testing::Each(testing::AnyOf("10", "20", "30")));
  EXPECT_THAT(gifts, testing::Contains(gold));

  GiftsPack none({{GiftsSet(Coins({1, 2})), 1, 0}});
  gifts.clear();
  // `gold` still points to a gift of the first pack here, so the call itself must reset it to
  // null.
  none.SelectGifts(gifts, gold);
  EXPECT_TRUE(gifts.empty());
  EXPECT_EQ(gold, nullptr);
}

TEST_F(RouletteTest, TheGameGiftsAreReadAndABadPackIsRefused) {
  std::vector<const IGift*> gifts;
  const IGift* gold = nullptr;
  GiftsPack::FromTuning().SelectGifts(gifts, gold);
  EXPECT_GE(gifts.size(), 5u);

  const auto read = [](std::string_view text) { GiftsPack::Read(JsonField::Parse(text, "gift_roulette")); };
  EXPECT_THROW(read(R"([{"pick": 2, "probability": 1, "gifts": [{"kind": "Coins", "amount": 5}]}])"), DataError);
  // One of two gifts is a valid pick, which leaves the probability above 1 as the reason for
  // refusal.
  EXPECT_THROW(read(R"([{"pick": 1, "probability": 2, "gifts": [{"kind": "Coins", "amount": 5},
                                                                 {"kind": "Hints", "amount": 1}]}])"),
               DataError);
  EXPECT_THROW(read(R"([{"pick": 1, "probability": 1, "gifts": [{"kind": "Gems", "amount": 5},
                                                                 {"kind": "Hints", "amount": 1}]}])"),
               DataError);
}

}  // namespace
}  // namespace tavrin
