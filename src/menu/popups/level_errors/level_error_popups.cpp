/*
 * Tells the player what is wrong with a solution in two stages: a notice over the board, and a
 * dialog with a lesson that opens when the notice is tapped. Each comes in two kinds, for unused
 * blocks and for a wrong path, and the `PopupScreen` id picks the words and the lesson. The notice
 * leaves the game running, while the dialog pauses it from `Show` to `Hide`. Both listen from
 * `Init` to `ResetObject` and hide when the level is restarted or completed.
 */
#include "menu/popups/level_errors/level_error_popups.h"

#include "core/audio/sounds.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "gameplay/hud/board_overlay_placer.h"
#include "gameplay/hud/hud_layout.h"
#include "ui/illustrations/lessons.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void LevelErrorNoticePopup::Init() {
  PopupBase::Init();
  popupButton.OnClick().AddListener(this, &LevelErrorNoticePopup::OpenMessagePopup);
  Signal::Get<RestartLevelSignal>().AddListener(this, &LevelErrorNoticePopup::Hide);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelErrorNoticePopup::Hide);
}

void LevelErrorNoticePopup::ResetObject() {
  PopupBase::ResetObject();
  popupButton.OnClick().RemoveListeners(this);
  Signal::RemoveListeners<RestartLevelSignal, LevelCompletedSignal>(this);
}

void LevelErrorNoticePopup::OpenMessagePopup() {
  // Any type other than the all-blocks notice leads to the wrong-path dialog, so a third kind of
  // notice would need its own case here.
  tavrin::Show(Type() == PopupScreen::LevelError_AllBlock_Notice ? PopupScreen::LevelError_AllBlock_Popup
                                                                 : PopupScreen::LevelError_WrongPath_Popup);
}

void LevelErrorMessagePopup::Init() {
  PopupBase::Init();
  closeButton.OnClick().AddListener(this, &LevelErrorMessagePopup::Close);
  // These signals also arrive while the dialog is closed; the test in `Hide` then keeps them from
  // changing the game state.
  Signal::Get<RestartLevelSignal>().AddListener(this, &LevelErrorMessagePopup::Hide);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelErrorMessagePopup::Hide);
}

void LevelErrorMessagePopup::ResetObject() {
  PopupBase::ResetObject();
  closeButton.OnClick().RemoveListeners(this);
  Signal::RemoveListeners<RestartLevelSignal, LevelCompletedSignal>(this);
}

void LevelErrorMessagePopup::Show() {
  PopupBase::Show();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Paused);
}

void LevelErrorMessagePopup::Hide() {
  // A pause that is not its own must stay.
  if (!Showing()) return;
  PopupBase::Hide();
  Signal::Get<GameStateSignal>().Dispatch(GameState::Playing);
}

void LevelErrorMessagePopup::Close() {
  // The sound belongs to the button alone: a restart or a completed level goes straight to `Hide`
  // and closes the dialog without it.
  closeSFX.Play();
  Hide();
}

Template<LevelErrorNoticePopup> LevelErrorNoticePopupTemplate(PopupScreen id) {
  return {
      ToString(id), [id](Object& root) -> LevelErrorNoticePopup& {
        const Words words = id == PopupScreen::LevelError_AllBlock_Notice ? Keys::Popup_LevelError_UseAllBlocks_Notice
                                                                          : Keys::Popup_LevelError_WrongPath_Notice;
        const Piece line = Row({Icon("ui/icon/warning", 68), Number(words, 48), Icon("ui/glyph/question", 52)}, 18);
        // `button` and `face` are two views of the same piece: the class listens to the one, and
        // the placer is given the other to fit beside the board.
        Button* button = nullptr;
        UIRect* face = nullptr;
        const Piece notice =
            ToneButton("Explain", Tone::Red, kNoticeSize, line).Inside(Anchor::Top).Into(button).Into(face);
        Object* point = nullptr;
        PopupView view = Overlay(
            root,
            {.content =
                 {Layers({1, 1}, {notice}).Named("Notice").Inside(Anchor::Top, {0, -kTopBarHeight - 26}).Into(point)},
             .dim = 0,
             .blocks = false,
             .sound = "board/notice"});
        // Wherever it covers none of the board; smaller if need be.
        point->Add<BoardOverlayPlacer>(*face, NoticePlaces(),
                                       std::vector<float>(std::begin(kNoticeScales), std::end(kNoticeScales)));
        // Joined to the overlay's own show clip before `Parts` hands the view on, which is why
        // `view` is not const here. The clips move the button, while the placer is attached to the
        // layer around it.
        view.show.With(PopIn(button->GetObject())).With(Wiggle(button->GetObject()), 0.2f);
        return root.Add<LevelErrorNoticePopup>(view.Parts(id), *button);
      }};
}

Template<LevelErrorMessagePopup> LevelErrorMessagePopupTemplate(PopupScreen id) {
  return {ToString(id), [id](Object& root) -> LevelErrorMessagePopup& {
            // Title, picture and sentence all come from this one lesson, so they cannot disagree.
            // It is fixed when the popup is built.
            const Lesson lesson =
                id == PopupScreen::LevelError_AllBlock_Popup ? Lesson::CoverEveryTile : Lesson::WrongPath;
            // Filled by `Into` while the dialog is built, so it may be dereferenced only after
            // that.
            Button* button = nullptr;
            const PopupView view = Dialog(
                root, {.title = TextsOf(lesson).title,
                       .tone = Tone::Red,
                       .hero = PelkoFigure(PelkoMood::Worried, 320),
                       .body = Column({Layers(kLessonSize).Then([lesson](Object& frame) { AddLesson(frame, lesson); }),
                                       Body(TextsOf(lesson).sentence),
                                       PrimaryButton("Close", Keys::Common_Label_GotIt).Silent().Into(button)})});
            return root.Add<LevelErrorMessagePopup>(view.Parts(id), *button, AddUiSound(root, "ui/close"));
          }};
}

}  // namespace tavrin
