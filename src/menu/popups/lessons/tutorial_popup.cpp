/*
 * Opens a lesson dialog when a level starts that is listed as the first appearance of a mechanic.
 * `LevelStarted` stores the match in `currentAnimationData` before it calls `Show`, because the
 * texts, the picture and the event id are all read from there. The picture stands still and the
 * close button is off until `ShowComplete` runs after a short wait. `Hide` resumes the game and
 * sends the end event under the same id as the start.
 */
#include "menu/popups/lessons/tutorial_popup.h"

#include <cctype>

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/data/json_field.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "menu/popups/lessons/ftue_events.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr float kSecondsBeforeClose = 0.5f;

}  // namespace

std::vector<TutorialAnimationData> TutorialAnimationData::LoadAll() {
  std::vector<TutorialAnimationData> all;
  for (const auto& [name, place] : LoadTuning("first_appearances").Members()) {
    const std::optional<Lesson> lesson = ParseEnum<Lesson>(name);
    if (!lesson) place.Fail("has no lesson");
    all.push_back({*lesson, place["packIndex"].AtLeast(0), place["levelIndex"].AtLeast(0)});
  }
  return all;
}

void TutorialAnimation::Init(Lesson lesson) {
  picture.SetLesson(lesson);
  picture.SetPlaying(false);
}

void TutorialPopup::Init() {
  PopupBase::Init();
  config.closeButton->OnClick().AddListener(this, &TutorialPopup::ExitClicked);
  // Attached from `Init` and not from `Show`, since the popup has to hear the level start while it
  // is still hidden.
  Signal::Get<StartLevelSignal>().AddListener(this, &TutorialPopup::LevelStarted);
}

void TutorialPopup::ResetObject() {
  PopupBase::ResetObject();
  waitTween.Kill();
  config.closeButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<StartLevelSignal>(this);
}

void TutorialPopup::LevelStarted(const LevelInformation& level) {
  // The signal's level is used for this test alone; the position to look up comes from
  // `LevelPackManager`.
  if (level.isFreePlay) return;
  for (const TutorialAnimationData& data : config.animationData) {
    if (data.packIndex == LevelPackManager::GetLastestPackIndex() &&
        data.levelIndex == LevelPackManager::CurrentLevelIndex()) {
      currentAnimationData = data;
      return Show();
    }
  }
}

// Called directly, this shows the lesson that was matched last, or the default `Lesson` if none
// was matched yet.
void TutorialPopup::Show() {
  PopupBase::Show();
  const LessonTexts texts = TextsOf(currentAnimationData.lesson);
  config.titleLabel->SetKey(texts.title);
  config.descriptionLabel->SetKey(texts.sentence);
  config.animation->Init(currentAnimationData.lesson);
  config.closeButtonAnimator->SetBool(AnimatorConstants::Shown, false);
  // A second `Show` within the half second would otherwise leave the first call waiting, and the
  // button would come in too early.
  waitTween.Kill();
  waitTween = Tween::DelayedCall(this, kSecondsBeforeClose, [this] { ShowComplete(); });
  Signal::Get<GameStateSignal>().Dispatch(GameState::Paused);
  SendFtueStart(GetCurrentAnimationFtueID());
}

void TutorialPopup::Hide() {
  // Keeps a stray call from resuming the game or sending an end event that has no start.
  if (!Showing()) return;
  PopupBase::Hide();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
  SendFtueEnd(GetCurrentAnimationFtueID());
}

void TutorialPopup::ShowComplete() {
  config.animation->StartAnimation();
  config.closeButtonAnimator->SetBool(AnimatorConstants::Shown, true);
}

void TutorialPopup::ExitClicked() {
  Hide();
  // The button is built `Silent`, so its sound is played from here.
  config.closeSound->Play();
}

std::string TutorialPopup::GetCurrentAnimationFtueID() const {
  // The English title, so that the events of all players agree.
  std::string title = BuiltInText(TextsOf(currentAnimationData.lesson).title);
  // A title "Wrong Path" would give "Popup_WrongPath". The letter is taken as `unsigned char`
  // because `std::isspace` is undefined for negative values, which bytes outside ASCII can have
  // where `char` is signed.
  std::erase_if(title, [](unsigned char letter) { return std::isspace(letter); });
  return "Popup_" + title;
}

Template<TutorialPopup> TutorialPopupTemplate() {
  return {"TutorialPopup", [](Object& root) -> TutorialPopup& {
            TutorialPopup::Config config{.animationData = TutorialAnimationData::LoadAll()};
            const Piece picture = Layers(kLessonSize).Then([&](Object& frame) {
              // `Passengers` only fills the frame at first; `Show` sets the real lesson through
              // `Init`.
              config.animation = &frame.Add<TutorialAnimation>(AddLesson(frame, Lesson::Passengers));
            });
            const Piece close = PrimaryButton("Close", Keys::Common_Label_GotIt).Silent().Into(config.closeButton);
            const PopupView view = Dialog(
                root,
                {.title = "",
                 .hero = PelkoFigure(PelkoMood::Talk, 320),
                 .body = Column(
                     {picture.With(Tag(Keys::Common_Label_New, Tone::Red).At(Anchor::TopLeft, {60, -14}).Tilted(10)),
                      Body("").Into(config.descriptionLabel), Layers({560, 168}, {close})}),
                 .sound = "ui/unlock"});

            // The animator sits on the button's parent because its off clip deactivates the button
            // itself. The fixed 560 by 168 layer around the button is there whether or not the
            // button is active.
            Object& button = config.closeButton->GetObject();
            config.closeButtonAnimator = &button.Parent()->Add<Animator>(AnimatorController().Switch(
                AnimatorConstants::Shown, {.off = Clip().Active(button, false), .turnOn = PopIn(button), .fade = 0}));
            config.titleLabel = view.title;
            config.closeSound = &AddUiSound(root, "ui/close");
            return root.Add<TutorialPopup>(view.Parts(PopupScreen::TutorialPopup), std::move(config));
          }};
}

}  // namespace tavrin
