/*
 * Builds the splash's loading bar and drives it afterwards. AddProgressBar lays out the track, the
 * message and a hidden button on one movable object, and gives the component pointers to them; the
 * button does nothing until Init has attached its listener. Both ways of changing the progress
 * share one tween handle, which they kill before they write. An offer consists of a stored
 * callback and an animator flag, which are set and cleared together.
 */
#include "app/loading/progress_bar.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/canvas/button.h"
#include "ui/kit/kit.h"
#include "ui/localization/keys.h"
#include "ui/localization/localization_data.h"

namespace tavrin::LoadingScene {

namespace {

constexpr AnimatorParameter kOffered{"Offered"};
/// How far the bar rises to make room for the button under its message.
constexpr float kRaise = 100;

}  // namespace

void ProgressBar::Init() {
  config.playOfflineButton->OnClick().AddListener(this, [this] {
    // The callback is empty before an offer and after a withdrawal. The button stays active for
    // 0.2 seconds while it pops out, and a click in that time finds nothing to run.
    if (clickedPlayOffline) clickedPlayOffline();
  });
  SetProgress(0);
  SetMessage("");
}

void ProgressBar::SetProgress(float progress) {
  // An animation still running would go on writing the fill and undo the value set here.
  progressTween.Kill();
  for (Image* image : config.loadingBar) image->SetFillAmount(std::clamp(progress, 0.0f, 1.0f));
}

void ProgressBar::AnimateProgress(float progress) {
  progressTween.Kill();
  progressTween = Tween::Sequence(this);
  // Joined tweens run side by side, so several images would arrive together after 0.25 seconds
  // instead of one after the other.
  for (Image* image : config.loadingBar) progressTween.Join(Tween::Fill(*image, progress, 0.25f));
}

void ProgressBar::SetMessage(std::string_view message) {
  for (TextLabel* label : config.messageLabels) label->SetText(message);
}

void ProgressBar::OfferPlayOffline(std::function<void()> clicked) {
  clickedPlayOffline = std::move(clicked);
  config.offerAnimator->SetBool(kOffered, true);
}

void ProgressBar::WithdrawOffer() {
  clickedPlayOffline = {};
  config.offerAnimator->SetBool(kOffered, false);
}

ProgressBar& AddProgressBar(Object& parent) {
  using namespace kit;
  Object& root = AddRect(parent, "ProgressBar", Placement::At(Anchor::Bottom, {0, 200}, {760, 72})).GetObject();
  // Moves the bar and its message without the placement that the splash scales it by.
  Object& lift = AddRect(root, "Lift", Placement::Stretch()).GetObject();
  AddImage(lift, "ui/progress/track_dark", Placement::Stretch());
  Image& fill =
      AddImage(lift, "ui/progress/fill_yellow", Placement::Stretch(Padding::All(8))).SetFill(Image::Fill::Bar);
  TextLabel& message = AddText(lift, "", MeadowText(Font::Bold, 48), Placement::Centered({960, 70}, {0, -90}));
  ProgressBar::Config config{.loadingBar = {&fill}, .messageLabels = {&message}};
  Object& play = SecondaryButton("PlayOffline", StartUpWords(Keys::Popup_DataError_PlayOffline))
                     .At(Anchor::Center, {0, -215})
                     .Hidden()
                     .Into(config.playOfflineButton)
                     .AddTo(lift);

  const Clip raise = Clip().MoveY(lift, {{0, 0}, {0.3f, kRaise, Ease::OutCubic}});
  const Clip lower = Clip().MoveY(lift, {{0, kRaise}, {0.25f, 0, Ease::InOutCubic}});
  // The button must be active while it pops. Turning on activates it at once and starts the pop
  // 0.12 seconds into the rise; turning off keeps it active until 0.2 seconds, shortly before the
  // bar is down at 0.25.
  config.offerAnimator = &root.Add<Animator>(AnimatorController().Switch(
      kOffered, {.turnOn = Clip(raise).Active(play, true).With(PopIn(play), 0.12f),
                 .turnOff = Clip(lower).With(PopOut(play)).Active(play, {{0, true}, {0.2f, false}})}));
  return root.Add<ProgressBar>(std::move(config));
}

TextStyle MeadowText(Font font, float size) {
  constexpr Color kEdge = Color::Hex(0x2B6B3A);
  // Edge and shadow grow with the letters: size 48 gets an outline of 4 and a shadow about 3.4
  // lower.
  return {.font = font,
          .size = size,
          .outlineWidth = size / 12,
          .outlineColor = kEdge,
          .shadowOffset = {0, -size / 14},
          .shadowColor = kEdge};
}

kit::Words StartUpWords(std::string_view key) {
  const LocalizationData& english = LocalizationDatabase::BuiltIn().GetLanguage(GameLanguage::English)->Load();
  return kit::Words::Plain(english.GetValue(key));
}

}  // namespace tavrin::LoadingScene
