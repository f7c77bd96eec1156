/*
 * Builds the dialog that closes a won challenge and wires its one button. The template makes the
 * pieces first and then gives the finished button to the popup. Init and ResetObject pass on to
 * the nested handler, so its listener comes and goes with the popup's own.
 */
#include "menu/popups/challenge/challenge_score_screen.h"

#include "core/signals/application_signals.h"
#include "ui/kit/kit.h"

namespace tavrin {

void ChallengeScoreScreen::ExitChallengeButton::Clicked() {
  parent.Hide();
  Signal::Get<GameStateSignal>().Dispatch(GameState::InMenu);
}

void ChallengeScoreScreen::Init() {
  PopupBase::Init();
  exitChallengeButton.Init();
}

void ChallengeScoreScreen::ResetObject() {
  PopupBase::ResetObject();
  exitChallengeButton.ResetObject();
}

Template<ChallengeScoreScreen> ChallengeScoreScreenTemplate() {
  return {"ChallengeScoreScreen", [](Object& root) -> ChallengeScoreScreen& {
            using namespace kit;
            // Null until Dialog has built the body under the root, since Into fills it only then.
            // It may be dereferenced after that call, not before.
            Button* exit = nullptr;
            const Piece body =
                Column({Picture("story/trophy").Pops(0.2f), Body(Keys::Popup_ChallengeScore_Description),
                        PrimaryButton("Continue", Keys::Common_Label_Continue).Sound("ui/confirm").Into(exit)});
            const PopupView view = Dialog(root, {.title = Keys::Popup_ChallengeScore_Complete,
                                                 .tone = Tone::Green,
                                                 .hero = PelkoFigure(PelkoMood::Cheer),
                                                 .festive = true,
                                                 .body = body,
                                                 .sound = "ui/unlock"});
            return root.Add<ChallengeScoreScreen>(view.Parts(PopupScreen::ChallengeScoreScreen), *exit);
          }};
}

}  // namespace tavrin
