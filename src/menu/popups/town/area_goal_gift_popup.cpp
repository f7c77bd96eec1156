/*
 * Presents a completed building goal with its gift and offers to double that gift for an
 * advertisement. A signal records the goal, Show fills the popup from it, and DoubleReward reads
 * the same goal through its parent pointer. After a completed advertisement DoubleReward grants
 * the gift again and dispatches OnSuccess, on which the popup shows the doubled amounts. The
 * wallet is ahead of the display all along: collecting sets the coin counter back, and leaving the
 * shown state lets it catch up.
 */
#include "menu/popups/town/area_goal_gift_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/wallet_signals.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "menu/popups/offers/rewarded_ad_button.h"
#include "services/ads/ads_manager.h"
#include "state/town/game_area_signals.h"
#include "state/wallet/wallet_managers.h"
#include "town/buildings/goal_purchase.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

// Has to run before Showing or Clicked, as both reach the goal through parent.
void DoubleReward::Init(const AreaGoalGiftPopup& popup) {
  parent = &popup;
  button.OnClick().AddListener(this, [this] { Clicked(); });
}

void DoubleReward::ResetObject() { button.OnClick().RemoveListeners(this); }

void DoubleReward::Showing() {
  // The goal can be dereferenced because AreaGoalGiftPopup::Show returns early without one.
  const GoalReward& gift = parent->LastCompletedGoal()->Reward();
  const bool offered = AdsManager::AdSetting().IsPlacementEnabled(PLACEMENT) &&
                       (gift.CoinReward().IsEnabled() || gift.HintReward().IsEnabled());
  // Set both ways on each showing, because a doubled gift has switched the object off and the next
  // goal may offer it again.
  GetObject().SetActive(offered);
  if (offered) rewardedAdButton.Showing(PLACEMENT);
}

void DoubleReward::Hidden() { rewardedAdButton.Hidden(); }

Task<> DoubleReward::Clicked() {
  // The gift can be doubled once in a showing; clicks after that do nothing.
  if (parent->IsDoubled()) co_return;
  // The task is kept in a variable, because its result is read after the loading popup has
  // finished waiting for it.
  const Task<AdShowResult> ad = AdsManager::ShowAd(PLACEMENT);
  co_await ActionLoadingPopup::ShowUntil(ad);
  // An advertisement that was not completed grants nothing and leaves the offer as it was.
  if (!ad.Result().IsCompleted()) co_return;
  // Grants the whole gift a second time, which together with the first makes the doubled amount.
  // It comes before OnSuccess, so the wallet is right by the time the popup shows the new numbers.
  GiveGoalReward(parent->LastCompletedGoal()->Reward(), ToStringCached(PLACEMENT));
  OnSuccess.Dispatch();
}

void AreaGoalGiftPopup::Init() {
  PopupBase::Init();
  config.doubleRewardButton->Init(*this);
  config.doubleRewardButton->OnSuccess.AddListener(this, [this] { ShowReward(true); });
  config.collectButton->OnClick().AddListener(this, &AreaGoalGiftPopup::CollectClicked);
  // Heard from Init on, whether or not the popup is showing, so that the goal is known when Show
  // runs. Just its address is kept: the goal must outlive its use here, and a later goal replaces
  // it.
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, [this](const Goal& goal) { lastCompletedGoal = &goal; });
}

void AreaGoalGiftPopup::ResetObject() {
  PopupBase::ResetObject();
  config.doubleRewardButton->ResetObject();
  config.doubleRewardButton->OnSuccess.RemoveListeners(this);
  config.collectButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
}

void AreaGoalGiftPopup::Show() {
  if (!lastCompletedGoal) return;
  PopupBase::Show();
  config.icon->SetSprite(lastCompletedGoal->Icon());
  config.titleLabel->SetKey(lastCompletedGoal->TitleKey());
  config.descriptionLabel->SetKey(lastCompletedGoal->DescriptionKey());
  // Clears the doubling left from the last showing, which would otherwise block the new offer in
  // Clicked and show the wrong amounts.
  ShowReward(false);
  const GoalReward& gift = lastCompletedGoal->Reward();
  // The same test as in DoubleReward::Showing, so an empty gift shows neither well nor offer.
  config.giftWell->SetActive(gift.CoinReward().IsEnabled() || gift.HintReward().IsEnabled());
  config.doubleRewardButton->Showing();
}

void AreaGoalGiftPopup::Hide() {
  PopupBase::Hide();
  config.doubleRewardButton->Hidden();
}

// The animator's bool is the one record of the doubling. CollectClicked asks for it after Hide, so
// hiding must leave it alone.
bool AreaGoalGiftPopup::IsDoubled() const { return GetAnimator().GetBool(AnimatorConstants::RewardDoubled); }

void AreaGoalGiftPopup::UpdateCoinUI() { Signal::Get<ForceUpdateCurrencyLabel>().Dispatch(CurrencyLabelType::Coins); }

void AreaGoalGiftPopup::CollectClicked() {
  Hide();
  SetCoinOldAmount();
}

// Works back from the stored coins. With 500 stored and a gift of 50 that was doubled, the label
// is set to 500 - 50 * 2 = 400, from where it can rise to 500 again.
void AreaGoalGiftPopup::SetCoinOldAmount() const {
  const GoalReward::Value coins = lastCompletedGoal->Reward().CoinReward();
  if (!coins.IsEnabled()) return;
  const int before = CoinManager::Coins() - coins.Amount() * (IsDoubled() ? 2 : 1);
  // Kept from going below 0, for a wallet that holds less than the gift by now.
  Signal::Get<SetCurrencyLabelValue>().Dispatch(CurrencyLabelType::Coins, std::max(0, before));
}

// Sets the animator's bool and both tiles together, so that the numbers and IsDoubled agree. A
// coin gift of 50 reads 50, or 100 once doubled; a part that is not enabled has its tile hidden.
void AreaGoalGiftPopup::ShowReward(bool doubled) {
  GetAnimator().SetBool(AnimatorConstants::RewardDoubled, doubled);
  const auto show = [doubled](GoalReward::Value value, Object& tile, TextLabel& label) {
    tile.SetActive(value.IsEnabled());
    label.SetText(std::to_string(value.Amount() * (doubled ? 2 : 1)));
  };
  show(lastCompletedGoal->Reward().CoinReward(), *config.coinRewardObject, *config.coinRewardLabel);
  show(lastCompletedGoal->Reward().HintReward(), *config.hintRewardObject, *config.hintRewardLabel);
  // Takes the offer away once it is used. With false the button is left alone, since
  // DoubleReward::Showing decides on it afterwards.
  if (doubled) config.doubleRewardButton->GetObject().SetActive(false);
}

Template<AreaGoalGiftPopup> AreaGoalGiftPopupTemplate() {
  return {"AreaGoalGiftPopup", [](Object& root) -> AreaGoalGiftPopup& {
            AreaGoalGiftPopup::Config config;
            Button* doubling = nullptr;
            Object* gifts = nullptr;
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_AreaGoalGift_Complete,
                 .tone = Tone::Green,
                 .hero = Icon("town/icons/station", 360).Into(config.icon),
                 .festive = true,
                 .body = Column(
                     {Column({Heading("", 72).Into(config.titleLabel), Body("", 46).Into(config.descriptionLabel)}, 8),
                      Well(Column({Caption(Keys::Popup_AreaGoalGift_Description),
                                   Row({RewardTile("ui/icon/coin_large", "", 150)
                                            .Into(config.coinRewardObject)
                                            .Into(config.coinRewardLabel)
                                            .Pops(0.25f),
                                        RewardTile("ui/icon/hint_large", "", 150)
                                            .Into(config.hintRewardObject)
                                            .Into(config.hintRewardLabel)
                                            .Pops(0.35f)},
                                       70)
                                       .Into(gifts)},
                                  16))
                          .Into(config.giftWell),
                      PrimaryButton("Claim", Keys::Popup_AreaGoalGift_ClaimReward)
                          .Sound("ui/coins")
                          .Into(config.collectButton),
                      WatchAdButton("Double", Keys::Popup_AreaGoalGift_DoubleReward).Into(doubling)},
                     28),
                 .sound = "town/building_done"});
            // Both components sit on the button's own object, so switching that object off removes
            // the whole offer.
            Object& offer = doubling->GetObject();
            config.doubleRewardButton = &offer.Add<DoubleReward>(*doubling, offer.Add<RewardedAdButton>(*doubling));

            AnimatorController controller = view.Controller();
            // On leaving these states, because a quick hide would skip an event of the clip.
            for (const char* state : {"TurningOn", "On"}) {
              // These states are also left while the popup stays open, as from TurningOn to On.
              // Shown is false when it is hiding, and just then are the counters brought up to
              // date, whichever way the popup was closed.
              controller.LastLayer().From(state).OnExit([](Animator& animator) {
                if (!animator.GetBool(AnimatorConstants::Shown)) AreaGoalGiftPopup::UpdateCoinUI();
              });
            }
            // Added after the loop, which works on whichever layer is the last at that point.
            controller.Switch(AnimatorConstants::RewardDoubled,
                              {.turnOn = Bump(*gifts).At(0, [] { PlayUiSound("ui/gift_open"); })});
            return root.Add<AreaGoalGiftPopup>(view.Parts(PopupScreen::AreaGoalGiftPopup, std::move(controller)),
                                               config);
          }};
}

}  // namespace tavrin
