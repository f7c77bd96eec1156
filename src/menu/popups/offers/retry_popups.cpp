/*
 * Builds the popups that report a failed purchase or advertisement, and runs the action again on
 * request. ShowWith stores the caller's retry under the popup's id and opens the popup;
 * TryAgainClicked looks it up by the same id.
 */
#include "menu/popups/offers/retry_popups.h"

#include <map>

#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Kept outside the popups because ShowWith is static and has no instance to store the retry in.
struct Retries {
  std::map<PopupScreen, Retry> tryAgainFunc;
};

// The builder runs after this function has returned, so it copies its arguments. Of `picture` it
// copies only the pointer, which calls for a string that lasts, such as a literal.
template <class Popup>
Template<Popup> RetryTemplate(PopupScreen id, Words title, Words description, const char* picture) {
  return {ToString(id), [=](Object& root) -> Popup& {
            RetryPopup::Config config;
            const Piece body = Column({
                Body(description),
                PrimaryButton("TryAgain", Keys::Popup_LevelSelect_TryAgain).Into(config.tryAgainButton),
                SecondaryButton("Cancel", Keys::Popup_IAPError_Cancel).Into(config.cancelButton),
            });
            const PopupView view = Dialog(
                root,
                {.title = title, .tone = Tone::Red, .hero = Picture(picture, 340), .body = body, .sound = "ui/error"});
            return root.Add<Popup>(view.Parts(id), config);
          }};
}

}  // namespace

void RetryPopup::Init() {
  PopupBase::Init();
  config.cancelButton->OnClick().AddListener(this, &RetryPopup::CancelClicked);
  config.tryAgainButton->OnClick().AddListener(this, &RetryPopup::TryAgainClicked);
}

void RetryPopup::ResetObject() {
  PopupBase::ResetObject();
  config.cancelButton->OnClick().RemoveListeners(this);
  config.tryAgainButton->OnClick().RemoveListeners(this);
}

void RetryPopup::TryAgainClicked() {
  // Hidden before the retry runs: one that fails at once opens this popup again, and a later Hide
  // would close it.
  Hide();
  // A copy, since a retry that fails at once stores the next.
  if (const Retry retry = PerRun<Retries>().tryAgainFunc[Type()]) retry();
  tryAgainEvent.Trigger();
}

void RetryPopup::ShowWith(PopupScreen id, Retry retry) {
  PerRun<Retries>().tryAgainFunc[id] = std::move(retry);
  // Qualified, because inside the class a plain Show would find the member functions and not the
  // free one.
  tavrin::Show(id);
}

Template<IAPErrorPopup> IAPErrorPopupTemplate() {
  return RetryTemplate<IAPErrorPopup>(PopupScreen::IAPError, Keys::Popup_IAPError_Title,
                                      Keys::Popup_IAPError_Description, "story/error_purchase");
}

Template<AdErrorPopup> AdErrorPopupTemplate() {
  return RetryTemplate<AdErrorPopup>(PopupScreen::AdError, Keys::Popup_AdError_Title, Keys::Popup_AdError_Description,
                                     "story/error_ad");
}

}  // namespace tavrin
