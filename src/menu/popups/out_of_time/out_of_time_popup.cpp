/*
 * Offers extra time for free, for coins or for an ad once the clock has run out, and builds the
 * popup's scene. The template fills a Config with the widgets, Init wires their listeners and
 * ResetObject takes them off again, while Show refreshes the texts and the coin banner. A revive
 * button that adds time closes the popup through HideWithExtraTime, whose animator flag sends the
 * seconds flying to the clock. The close button goes through Exit, which asks for confirmation
 * before the quit signal is sent.
 */
#include "menu/popups/out_of_time/out_of_time_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/level_signals.h"
#include "menu/effects/flight.h"
#include "menu/popups/pause/quit_level_popup.h"
#include "menu/store/coin_panel_target.h"
#include "services/analytics/game_stats_events.h"
#include "state/progress/progress_settings.h"
#include "state/wallet/wallet_managers.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Ten swings 0.06 apart alternate between 7 and -7: swing 1 is 7 at 0.06, swing 10 is -7 at 0.6.
// The key at 0.68 sets the clock upright, and it rests there until the loop starts over at 2.2.
Clip Ring(Object& clock) {
  std::vector<ClipKeys<float>::Key> keys{{0, 0}};
  for (int swing = 1; swing <= 10; ++swing) keys.emplace_back(0.06f * static_cast<float>(swing), swing % 2 ? 7 : -7);
  keys.emplace_back(0.68f, 0);
  return Clip().Rotate(clock, keys).Lasting(2.2f).Loop();
}

/// The seconds swell in the middle of the screen and fly to the level's clock. The popup keeps the board from being
/// touched until they are there.
Clip AddExtraTimeEffect(Object& root, std::vector<TextLabel*>& labels) {
  constexpr float kEnd = Reviver::extraTimeVFXDelay;
  // A bare mark near the top edge for the flight to aim at. The flight's lambda keeps a reference
  // to it, so it must stay in the scene as long as the effect can play.
  Object& clock = Gap(1).Named("Clock").At(Anchor::Top, {0, -140}).AddTo(root);
  // The headline joins `labels`, so Show writes its text together with the one in the body.
  const Piece seconds = Row({Icon("ui/icon/clock", 200), Headline("", 150).Into(labels)}, 16);
  Object& prize = Layers({1, 1}, {Rays(900), seconds}).Named("ExtraTime").Hidden().AddTo(root);
  // The prize pops up between 0.1 and 0.45, swells slowly to 1.08 and shrinks to 0.15 during the
  // last 0.7, while it flies. The keys are in order only if kEnd is above 1.15, since kEnd - 0.7
  // has to come after 0.45.
  return Flight(
             prize, {}, [&clock] { return &clock; }, kEnd - 0.7f, kEnd)
      .Active(prize, true)
      .Scale(prize, {{0.1f, 0}, {0.45f, 1, Ease::OutBack}, {kEnd - 0.7f, 1.08f}, {kEnd, 0.15f, Ease::InQuad}})
      .At(0.1f, [] { PlayUiSound("board/extra_time"); });
}

}  // namespace

void OutOfTimePopup::Init() {
  PopupBase::Init();
  config.coinLabel->Init();
  config.reviveAdButton->Init();
  config.reviveButtonPaid->Init();
  config.reviveButtonFree->Init();
  config.coinBannerOffer->Init();
  config.exitButton->OnClick().AddListener(this, &OutOfTimePopup::Exit);
  config.coinBannerOffer->OnIAPBought.AddListener(this, &OutOfTimePopup::CheckBannerOffer);
  // The three ways to revive end in one handler, which need not know which of them was used.
  for (Reviver* button : Revivers()) button->OnExtraTimeAdded.AddListener(this, &OutOfTimePopup::HideWithExtraTime);
}

void OutOfTimePopup::ResetObject() {
  PopupBase::ResetObject();
  config.coinLabel->ResetObject();
  config.reviveAdButton->ResetObject();
  config.reviveButtonPaid->ResetObject();
  config.reviveButtonFree->ResetObject();
  config.coinBannerOffer->ResetObject();
  config.exitButton->OnClick().RemoveListeners(this);
  config.coinBannerOffer->OnIAPBought.RemoveListeners(this);
  for (Reviver* button : Revivers()) button->OnExtraTimeAdded.RemoveListeners(this);
}

void OutOfTimePopup::Show() {
  PopupBase::Show();
  // HideWithExtraTime leaves the flag on. Without this line, the next plain close would play the
  // flight as well.
  GetAnimator().SetBool(ANIM_EXTRA_TIME, false);
  const int seconds = Reviver::ReviveSeconds();
  // With 30 seconds, both the amount in the body and the flying headline read "+30s".
  for (TextLabel* label : config.extraTimeLabels) label->SetText(fmt::format("+{}s", seconds));
  CheckBannerOffer();
  config.reviveAdButton->Showing();
  config.reviveButtonPaid->UpdateState();
  config.reviveButtonFree->UpdateState();
  config.extraTimeDescriptionLabel->SetArgs({seconds});
  // Hide removes this same icon, so the two calls have to stay paired.
  CoinPanelTarget::AddCurrentTarget(config.coinLabel->IconTransfrom());
}

void OutOfTimePopup::Hide() {
  PopupBase::Hide();
  config.coinBannerOffer->Hide();
  config.reviveAdButton->Hidden();
  CoinPanelTarget::RemoveCurrentTarget(config.coinLabel->IconTransfrom());
  GetAnimator().ResetTrigger(AnimatorConstants::Quick);
}

void OutOfTimePopup::CheckBannerOffer() {
  // The banner is for players who cannot pay: at a cost of 100 it shows with 99 coins and not with
  // 100. A purchase runs the check again, as it may have closed the gap.
  config.coinBannerOffer->SetShown(CoinManager::Coins() < Reviver::ReviveCost());
}

void OutOfTimePopup::HideWithExtraTime() {
  Hide();
  // Diverts the close that Hide began into the controller's ExtraTime state.
  GetAnimator().SetBool(ANIM_EXTRA_TIME, true);
}

void OutOfTimePopup::Exit() {
  Hide();
  PlayUiSound("ui/close");
  // Comes after Hide, whose last step resets the Quick trigger.
  SetQuick();
  // The lambda runs only on a yes; after a no this popup comes back and nothing is sent. The level
  // is read when the answer arrives, not when the question is asked.
  QuitLevelPopup::Ask(*this, [] {
    DesignEvent("FailedLevel:Exit").Send();
    Signal::Get<QuitLevelAfterFailSignal>().Dispatch(Progress().currentLevel.GetValue());
  });
}

Template<OutOfTimePopup> OutOfTimePopupTemplate() {
  return {
      "OutOfTime", [](Object& root) -> OutOfTimePopup& {
        OutOfTimePopup::Config config;
        Button *free = nullptr, *paid = nullptr, *ad = nullptr;
        TextLabel* cost = nullptr;
        const Piece freeTag = Tag(Keys::Popup_OutOfTime_Free, Tone::Yellow).Tilted(-8).At(Anchor::TopRight, {-60, -10});
        const Piece body =
            Column({Body(Keys::Popup_OutOfTime_AddTime).Into(config.extraTimeDescriptionLabel),
                    Well(Amount("ui/icon/clock", "", 104).Into(config.extraTimeLabels)),
                    PrimaryButton("Free", Keys::Popup_OutOfTime_Continue).Width(640).With(freeTag).Into(free),
                    PriceButton("Pay", Keys::Popup_OutOfTime_Continue).Into(paid).Into(cost, "Price"),
                    WatchAdButton("WatchAd", Keys::Popup_OutOfTime_WatchAd).Into(ad)},
                   28);
        const Piece coins = CurrencyCounter(CurrencyLabelType::Coins, Wallet().coins);
        const PopupView view = Dialog(root, {.title = Keys::Popup_OutOfTime_OutOfTime,
                                             .tone = Tone::Red,
                                             .hero = Picture("story/alarm_clock").Animated(Ring),
                                             .closable = true,
                                             .body = body,
                                             .footer = CoinBanner().Into(config.coinBannerOffer),
                                             .wallet = coins.Into(config.coinLabel),
                                             .sound = "board/out_of_time"});
        config.exitButton = view.close;
        // The free button has no price label, hence the nullptr. These lines dereference the
        // buttons, so they must follow the Dialog call that is given the body.
        config.reviveButtonFree = &free->GetObject().Add<KeepPlayingCoinButton>(*free, nullptr);
        config.reviveButtonPaid = &paid->GetObject().Add<KeepPlayingCoinButton>(*paid, cost);
        config.reviveAdButton = &ad->GetObject().Add<KeepPlayingAdButton>(*ad);

        AnimatorController controller = view.Controller();
        AnimatorLayer& layer = controller.LastLayer();
        layer.From("TurningOff").To("ExtraTime").If(OutOfTimePopup::ANIM_EXTRA_TIME);
        // The flight plays along with the usual hide clip. Build it before config is moved below,
        // because it adds its headline to extraTimeLabels.
        layer.State("ExtraTime", AddExtraTimeEffect(root, config.extraTimeLabels).With(view.hide))
            .To("TurningOn")
            .If(AnimatorConstants::Shown)
            .Then("Off");
        return root.Add<OutOfTimePopup>(view.Parts(PopupScreen::OutOfTime, std::move(controller)), std::move(config));
      }};
}

}  // namespace tavrin
