/*
 * Shows one of two start-up panels and turns the player's clicks into callbacks, a quit or a store
 * link. Building the popup fills a config with pointers to its widgets, and `Init` must then
 * connect the buttons before a click has any effect. Whoever shows the download error hands over
 * callbacks, which are kept until the next such showing. One animator flag brings the popup in and
 * out, so hiding it neither drops the callbacks nor changes which panel is active.
 */
#include "app/loading/error_popup.h"

#include "app/loading/progress_bar.h"
#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "engine/canvas/text_label.h"
#include "engine/run/application.h"
#include "ui/kit/kit.h"
#include "ui/localization/keys.h"

namespace tavrin::LoadingScene {

void ErrorPopup::Init() {
  config.exitButton->OnClick().AddListener(this, &ErrorPopup::ClickedExit);
  config.retryButton->OnClick().AddListener(this, &ErrorPopup::ClickedRetry);
  config.playButton->OnClick().AddListener(this, &ErrorPopup::ClickedPlay);
  config.updateGameButton->OnClick().AddListener(this, &ErrorPopup::ClickedUpdateGame);
  config.updateExitButton->OnClick().AddListener(this, &ErrorPopup::ClickedExit);
}

// The view refers to a string literal, so it stays valid for the whole run. `None` shares the
// connection text, the fallback for a cause without words of its own.
std::string_view InternetErrorText(DownloadFault cause) {
  switch (cause) {
    case DownloadFault::Damaged:
      return "The game's data arrived damaged. Try again in a little while.";
    case DownloadFault::Disk:
      return "The game's data could not be read from this device. Check the game's files and try again.";
    case DownloadFault::None:
    case DownloadFault::Connection:
      break;
  }
  return "The game's data could not be loaded. Check your connection and try again.";
}

void ErrorPopup::Show_InternetError(std::function<void()> clickedRetryCallback, DownloadFault cause,
                                    std::function<void()> clickedPlayCallback) {
  config.internetErrorText->SetText(InternetErrorText(cause));
  // An empty function converts to false, so a showing without a play callback hides the button and
  // a later one with a callback brings it back.
  config.playButton->GetObject().SetActive(static_cast<bool>(clickedPlayCallback));
  Show(*config.internetError);
  // Both callbacks are replaced on each showing, so an omitted play callback also clears the one
  // from before.
  clickedRetry = std::move(clickedRetryCallback);
  clickedPlay = std::move(clickedPlayCallback);
}

void ErrorPopup::Show_UpdateGame() { Show(*config.updateGame); }

void ErrorPopup::Show(const Object& panel) {
  config.animator->SetBool(AnimatorConstants::Shown, true);
  // Compares addresses, so `panel` must be one of these two objects: any other would switch both
  // off.
  for (Object* each : {config.internetError, config.updateGame}) each->SetActive(each == &panel);
}

// The panel stays active, so its contents are still there while the turn-off clip fades them over
// 0.15 seconds.
void ErrorPopup::Hide() { config.animator->SetBool(AnimatorConstants::Shown, false); }

void ErrorPopup::ClickedRetry() {
  // Hiding comes first, so a callback that shows the popup again is not undone.
  Hide();
  if (clickedRetry) clickedRetry();
}

void ErrorPopup::ClickedPlay() {
  Hide();
  if (clickedPlay) clickedPlay();
}

void ErrorPopup::ClickedExit() { Application::Quit(); }

Task<> ErrorPopup::ClickedUpdateGame() {
  Hide();
  if (co_await Application::OpenUrl("market://details?id=" + std::string(Application::kIdentifier))) co_return;
  // Without a store to update from, the player can only leave.
  Show_UpdateGame();
  // Both were built hidden. `Show` switches only whole panels, so once revealed these two stay on
  // in later showings.
  for (Object* each : {config.cannotOpenNote, &config.updateExitButton->GetObject()}) each->SetActive(true);
}

ErrorPopup& AddErrorPopup(Object& canvas) {
  using namespace kit;
  Object& root = AddRect(canvas, "ErrorPopup", Placement::Stretch()).GetObject();
  Object& panels = AddRect(root, "Panels", Placement::Stretch()).GetObject();
  panels.SetActive(false);
  Clip show = Clip().Active(panels, true).At(0, [&sound = AddUiSound(root, "ui/error")] { sound.Play(); });

  // The player's language is in the saves, which are not loaded yet.
  const auto addPanel = [&](std::string name, const char* title, Sprite picture, const Piece& text,
                            const Piece& buttons) {
    Object& panel = AddRect(panels, std::move(name), Placement::Stretch()).GetObject();
    const PopupView view = Dialog(
        panel, {.title = title, .tone = Tone::Red, .body = Column({Picture(picture), text, buttons}), .sound = ""});
    // Joins the show clips of both dialogs into one, so a single flag serves either panel.
    show.With(view.show);
    return &panel;
  };
  // `Into` is given these fields while the panels are built, so the component gets its copy of the
  // config only at the end.
  ErrorPopup::Config config;
  config.internetError = addPanel(
      "InternetError", "Trouble on the line", "loading/no_connection",
      Body(Words::Plain(std::string(InternetErrorText(DownloadFault::Connection)))).Into(config.internetErrorText),
      Column({PrimaryButton("Retry", "Retry").Into(config.retryButton),
              SecondaryButton("Play", StartUpWords(Keys::Popup_DataError_PlayOffline)).Into(config.playButton),
              SecondaryButton("Exit", "Exit").Into(config.exitButton)}));
  config.updateGame = addPanel(
      "UpdateGame", "Update needed", "loading/update",
      Body("This version has reached the end of the line. Please update the game to carry on your journey."),
      Column(
          {Body(StartUpWords(Keys::Popup_NewUpdate_CannotOpen)).Hidden().Into(config.cannotOpenNote),
           PrimaryButton("Update", "Update").Into(config.updateGameButton),
           SecondaryButton("Exit", StartUpWords(Keys::Popup_NewUpdate_Exit)).Hidden().Into(config.updateExitButton)}));
  // Starts from the last pose of `show`, so it must come after both panels have added their clips
  // to it.
  const Clip hide = show.PoseAt(show.Length()).Alpha(panels.Add<CanvasGroup>(), {{0, 1}, {0.15f, 0}});
  config.animator = &root.Add<Animator>(
      AnimatorController().Switch(AnimatorConstants::Shown, {.off = Clip(), .turnOn = show, .turnOff = hide}));
  return root.Add<ErrorPopup>(config);
}

}  // namespace tavrin::LoadingScene
