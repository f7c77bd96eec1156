#pragma once

#include "core/animation/animator_constants.h"
#include "core/data/enum_names.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/scene/template.h"

namespace tavrin {

class IGift;
class TextLabel;

/// What a gift on the reel shows.
enum class GiftKind { Coins, Hints, Stars };
TAVRIN_ENUM_NAMES(GiftKind, Coins, Hints, Stars)

/// The item of one gift on the reel.
class BaseGiftItemUI : public Component, public virtual IReset {
 public:
  explicit BaseGiftItemUI(TextLabel& giftCount) : giftCount(giftCount) {}

  const IGift* Gift() const { return gift; }
  bool IsGold() const { return isGold; }

  virtual void Init(const IGift& shown, bool gold);
  virtual void Selected() {}
  virtual void Deselected() {}
  virtual void GiveGift() const;
  void ResetObject() override { gift = nullptr; }

 private:
  TextLabel& giftCount;
  const IGift* gift = nullptr;
  bool isGold = false;
};

/// An item that swells when it is picked. The gold one shines, and its animator plays the gold controller.
class GiftItemUI final : public BaseGiftItemUI {
 public:
  GiftItemUI(TextLabel& giftCount, Animator& animator, AnimatorController normal, AnimatorController gold)
      : BaseGiftItemUI(giftCount), animator(animator), normal(std::move(normal)), gold(std::move(gold)) {}

  void Init(const IGift& shown, bool isGold) override;
  void Selected() override { animator.SetBool(AnimatorConstants::Selected, true); }
  void Deselected() override { animator.SetBool(AnimatorConstants::Selected, false); }

 private:
  Animator& animator;
  AnimatorController normal;
  AnimatorController gold;
};

Template<BaseGiftItemUI> GiftItemTemplate(GiftKind kind);

}  // namespace tavrin
