/*
 * Asks for a star rating and sends high ones on to the store page. Init gives each star button its
 * number, and a tap on one runs SetRating, which lights the stars, lets SendReview record the
 * answer and close the popup, and then reports the rating. Closing without a rating goes through
 * CloseClicked, which reports a rejection only at the last permitted showing.
 */
#include "menu/popups/rate_us/rate_us_popup.h"

#include "core/audio/sounds.h"
#include "core/game/social_links.h"
#include "menu/notices/tap_note.h"
#include "services/analytics/game_stats_events.h"
#include "state/shop/offer_records.h"
#include "state/shop/shop_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {
namespace {

// The template makes this many star buttons, and from their icons one clip for each rating from 1
// up.
constexpr int kStarCount = 5;
// A rating of 4 opens the store; a 3 is recorded and just closes the popup.
constexpr int kLeastRatingForStore = 4;

}  // namespace

void RateUsPopup::Init() {
  PopupBase::Init();
  rating = -1;
  config.closeButton->OnClick().AddListener(this, &RateUsPopup::CloseClicked);
  int stars = 0;
  for (Button* button : config.starButtons) {
    // `++stars` is evaluated as each lambda is made and kept by value, so the first button holds 1
    // and the fifth holds 5.
    button->OnClick().AddListener(this, [this, value = ++stars] { SetRating(value); });
  }
}

void RateUsPopup::ResetObject() {
  PopupBase::ResetObject();
  config.closeButton->OnClick().RemoveListeners(this);
  for (Button* button : config.starButtons) button->OnClick().RemoveListeners(this);
}

void RateUsPopup::Show() {
  PopupBase::Show();
  rating = -1;
  // The clips are numbered from 1, so 0 stands for no star chosen.
  config.starAnimator->SetInteger(RATING, 0);
}

void RateUsPopup::CloseClicked() {
  Hide();
  config.closeSFX->Play();
  // With a limit of 3, closing the popup at a count of 2 sends nothing, and at 3 it sends the
  // event.
  if (OfferRecords().rateUsTimesShown.GetValue() >= Shop().rateUsMaxShowCount.GetValue()) {
    DesignEvent("RateUs:Rejected").Send();
  }
}

void RateUsPopup::SetRating(int value) {
  // Has to be set before SendReview, which reads it to decide about the store.
  rating = value;
  config.starAnimator->SetInteger(RATING, rating);
  SendReview();
  DesignEvent("RateUs:Accepted").Send();
  DesignEvent(fmt::format("RateUs:Rated:{}", rating)).Send();
  DesignEvent(fmt::format("RateUs:AcceptedAt:{}", OfferRecords().rateUsTimesShown.GetValue())).Send();
}

void RateUsPopup::SendReview() {
  // Low ratings are recorded as given too.
  OfferRecords().ratingGiven.SetValue(true);
  if (config.sendNowSFX) config.sendNowSFX->Play();
  if (rating >= kLeastRatingForStore) OpenLink(Links().STORE_MOBILE.GetValue());
  Hide();
}

Template<RateUsPopup> RateUsPopupTemplate() {
  return {
      "RateUs", [](Object& root) -> RateUsPopup& {
        using namespace kit;
        RateUsPopup::Config config;
        std::vector<Image*> icons;
        Pieces stars;
        for (int number = 1; number <= kStarCount; ++number) {
          const Piece face = Icon("ui/icon/star_empty", 136).Into(icons);
          stars.push_back(Tappable(fmt::format("Star{}", number), face).Silent().Into(config.starButtons));
        }
        Object* row = nullptr;
        const Piece body = Column({Heading(Keys::Popup_RateUs_Description1, 56), Row(stars, 8).Into(row),
                                   Body(Keys::Popup_RateUs_Description2)});
        const PopupView view = Dialog(
            root,
            {.title = Keys::Popup_RateUs_Title, .hero = PelkoFigure(PelkoMood::Wave), .closable = true, .body = body});

        std::vector<std::pair<int, Clip>> ratings;
        Clip lit;
        // `lit` gains one star per turn and is copied into the list each time, so the clip for 3
        // lights stars 1 to 3. The icons must have been collected by now, so this follows Dialog.
        for (Image* icon : icons) {
          lit.Sprites(*icon, "ui/icon/star");
          ratings.emplace_back(static_cast<int>(ratings.size()) + 1, lit);
        }
        config.starAnimator = &row->Add<Animator>(AnimatorController().Select(RateUsPopup::RATING, ratings));
        config.closeButton = view.close;
        config.closeSFX = view.closeSound;
        config.sendNowSFX = &AddUiSound(root, "ui/confirm");
        return root.Add<RateUsPopup>(view.Parts(PopupScreen::RateUs), std::move(config));
      }};
}

}  // namespace tavrin
