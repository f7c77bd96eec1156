#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "state/milestones/game_rewards.h"

namespace tavrin {

class BaseGiftItemUI;
class JsonField;

/// One prize that the roulette can land on.
class IGift {
 public:
  virtual ~IGift() = default;
  /// The item that shows it on the reel.
  virtual const Template<BaseGiftItemUI>& UI() const = 0;
  /// What a gift grants is not settled yet, so it grants nothing.
  virtual void GiveGift() const {}
  virtual std::string GetRewardAsString() const = 0;
};

class BaseGift : public IGift {
 public:
  explicit BaseGift(Template<BaseGiftItemUI> ui) : ui(std::move(ui)) {}
  const Template<BaseGiftItemUI>& UI() const final { return ui; }

 private:
  Template<BaseGiftItemUI> ui;
};

/// A gift of a number of things, which is its text.
template <class T>
class AmountGift final : public BaseGift {
 public:
  AmountGift(Template<BaseGiftItemUI> ui, GameReward<T> reward) : BaseGift(std::move(ui)), reward(reward) {}
  std::string GetRewardAsString() const override { return fmt::format("{}", reward.GetValue()); }

 private:
  GameReward<T> reward;
};

using IntGift = AmountGift<int>;
using FloatGift = AmountGift<float>;

/// Gifts of which a few different ones are drawn at a time.
class GiftsSet final {
 public:
  explicit GiftsSet(std::vector<std::shared_ptr<const IGift>> gifts) : gifts(std::move(gifts)) {}

  /// Fills `list` with `count` different gifts, drawn evenly; with none if the set does not have more than `count`.
  void Select(int count, std::vector<const IGift*>& list);

 private:
  std::vector<std::shared_ptr<const IGift>> gifts;
  std::set<int> cachedHashSet;
};

/// The gifts of one roulette: each group may add a few.
class GiftsPack final {
 public:
  struct Group {
    GiftsSet giftSet;
    /// How many it adds.
    int pickGift = 1;
    /// The chance that it adds any, from 0 to 1.
    float probability = 1;
  };

  explicit GiftsPack(std::vector<Group> giftGroups) : giftGroups(std::move(giftGroups)) {}
  /// From `tuning/gift_roulette.json`.
  static GiftsPack FromTuning();
  /// Throws, naming the field, for a malformed pack.
  static GiftsPack Read(const JsonField& json);

  /// Draws the gifts in a random order. The gold one is the last that was drawn, or null if none was.
  void SelectGifts(std::vector<const IGift*>& gifts, const IGift*& gold);

 private:
  std::vector<Group> giftGroups;
  std::vector<const IGift*> cachedPickGiftList;
};

}  // namespace tavrin
