/*
 * Draws the gifts for a round and reads the groups they come from. Each group passes or fails its
 * own chance, then adds a few different gifts to a common list, which is shuffled at the end. The
 * lists hold plain pointers to gifts that the sets own, so they must not outlive the pack and its
 * copies.
 */
#include "town/roulette/gifts.h"

#include "core/collections/list_extensions.h"
#include "core/data/json_field.h"
#include "engine/run/random.h"
#include "town/roulette/gift_items.h"

namespace tavrin {

void GiftsSet::Select(int count, std::vector<const IGift*>& list) {
  list.clear();
  cachedHashSet.clear();
  // Asking for all of them could never end in a draw of one that is not yet picked.
  if (count >= std::ssize(gifts)) return;
  while (count > 0) {
    int index = 0;
    // Draws again on a repeat; the check above ensures that an unpicked index is left.
    do {
      index = Random::Range(0, static_cast<int>(gifts.size()));
    } while (cachedHashSet.contains(index));
    cachedHashSet.insert(index);
    list.push_back(gifts[static_cast<std::size_t>(index)].get());
    --count;
  }
}

void GiftsPack::SelectGifts(std::vector<const IGift*>& gifts, const IGift*& gold) {
  for (Group& group : giftGroups) {
    if (group.probability < Random::Value()) continue;
    group.giftSet.Select(group.pickGift, cachedPickGiftList);
    gifts.insert(gifts.end(), cachedPickGiftList.begin(), cachedPickGiftList.end());
  }
  // Chosen before the shuffle, so it comes from the last group that added gifts, and the order of
  // the groups matters.
  gold = gifts.empty() ? nullptr : gifts.back();
  ListExtensions::Shuffle(gifts, 0);
}

GiftsPack GiftsPack::FromTuning() { return Read(LoadTuning("gift_roulette")); }

GiftsPack GiftsPack::Read(const JsonField& json) {
  std::vector<Group> groups;
  for (const JsonField& group : json.Items()) {
    group.AllowOnly({"gifts", "pick", "probability"});
    std::vector<std::shared_ptr<const IGift>> gifts;
    for (const JsonField& gift : group["gifts"].Items()) {
      gift.AllowOnly({"kind", "amount"});
      gifts.push_back(std::make_shared<IntGift>(GiftItemTemplate(gift["kind"].As<GiftKind>()),
                                                IntGameReward(gift["amount"].AtLeast(1))));
    }
    const int pick = group["pick"].AtLeast(1);
    // A group of three gifts can pick two at most, because `Select` returns nothing when asked for
    // all.
    if (pick >= std::ssize(gifts)) group["pick"].Fail("must be fewer than the gifts of its group");
    groups.push_back({GiftsSet(std::move(gifts)), pick, group["probability"].Within(0.0f, 1.0f)});
  }
  return GiftsPack(std::move(groups));
}

}  // namespace tavrin
