/*
 * Slides a full-screen cover over the change between town and board, with a heading and a picture
 * that suit the direction. Two animators share the work: the popup's own one moves the frame, and
 * a second one on the frame picks the heading, so the direction can be set without disturbing the
 * slide. Show derives the direction from the game state and then announces the transition;
 * ShowOutward overrules it, and ReturnToTown adds the delayed exit.
 */
#include "menu/popups/covers/level_transition_popup.h"

#include "core/signals/application_signals.h"
#include "engine/animation/animator.h"
#include "engine/render/atlas_preloads.h"
#include "menu/popup_canvas/popups_screen_ui.h"
#include "menu/scene/main_menu_start_point.h"
#include "state/application/game_state_manager.h"
#include "state/application/quit_level.h"
#include "ui/illustrations/transition_picture.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

void LevelTransitionPopup::OnCreated() { typeAnimator.SetKeepsState(true); }

void LevelTransitionPopup::ResetObject() {
  PopupBase::ResetObject();
  typeAnimator.SetKeepsState(false);
}

void LevelTransitionPopup::Show() {
  PopupBase::Show();
  // Must come before the dispatch: once the state is Transition, this test would choose the town
  // even for a player setting out from the menu. From InMenu it gives false, the outward heading;
  // from Playing it gives true.
  typeAnimator.SetBool(ANIM_TOWN, GameStateManager::CurrentState() != GameState::InMenu);
  Signal::Get<GameStateSignal>().Dispatch(GameState::Transition);
}

void LevelTransitionPopup::ShowOutward() {
  // The board's pages may have gone while the town was shown. They come in behind the cover.
  PreloadAtlas("board");
  // Comes first for two reasons: the popup may not exist until it is first shown, and Show sets
  // the heading by itself, which from a level would be the town's. The line after next corrects
  // that.
  tavrin::Show(PopupScreen::LevelTransition);
  PopupBase* cover = MainMenuReferenceManager::PopupScreen().Find(PopupScreen::LevelTransition);
  static_cast<LevelTransitionPopup*>(cover)->typeAnimator.SetBool(ANIM_TOWN, false);
}

// The level is left while the cover still hides it, and only then is the cover lifted. If the
// tween is killed, the cover stays up too, and the caller has to hide it.
Tween LevelTransitionPopup::ReturnToTown(const Tracked& owner, float delay) {
  tavrin::Show(PopupScreen::LevelTransition);
  return Tween::DelayedCall(&owner, delay, [] {
    QuitLevel::Quit();
    tavrin::Hide(PopupScreen::LevelTransition);
  });
}

Template<LevelTransitionPopup> LevelTransitionPopupTemplate() {
  return {"LevelTransition", [](Object& root) -> LevelTransitionPopup& {
            TransitionPicture* picture = nullptr;
            Object *outward = nullptr, *homeward = nullptr;
            const Vector2 sky{0, 560};
            PopupView view = Overlay(
                root,
                {.content = {Layers({}).Stretched().Then([&](Object& back) { picture = &AddTransitionPicture(back); }),
                             Column({Headline(Keys::Popup_LevelTransition_Wilderness, 104),
                                     Headline(Keys::Popup_LevelTransition_WildernessMain, 50)},
                                    12)
                                 .Width(980)
                                 .At(Anchor::Center, sky)
                                 .Into(outward),
                             Headline(Keys::Popup_LevelTransition_Town, 104).At(Anchor::Center, sky).Into(homeward)},
                 .dim = 0,
                 .sound = "ui/transition"});

            // It slides, since its layers would show through each other in a fade. It stays a moment longer than it is
            // asked to, while the board behind it is cleared.
            const auto slide = [frame = view.frame](float screens) {
              // Measured in heights of the frame: 0 covers the screen and 1 puts it just above. At
              // a height of 2000, 0.5 lifts it by 1000.
              UIRect& rect = UIRect::Of(*frame);
              rect.SetAnchoredPosition({0, screens * rect.Height()});
            };
            UIRect::Of(*view.frame).SetClips();
            view.show =
                Clip().Drive(slide, {{0, 1}, {0.35f, 0, Ease::OutCubic}}).At(0, [] { PlayUiSound("ui/transition"); });
            // Stands still for the first 0.25 seconds, then leaves in 0.35, as long as the way in
            // takes.
            view.hide = Clip().Drive(slide, {{0.25f, 0}, {0.6f, 1, Ease::InCubic}});

            // Sets both headings and the picture in one clip so that they can't disagree. The
            // inner function copies the pointer, because it runs after the builder's locals are
            // gone.
            const auto heading = [&](bool toTown) {
              return Clip().Active(*outward, !toTown).Active(*homeward, toTown).At(0, [picture, toTown] {
                picture->SetToTown(toTown);
              });
            };
            auto& typeAnimator = view.frame->Add<Animator>(AnimatorController().Switch(
                LevelTransitionPopup::ANIM_TOWN, {.off = heading(false), .on = heading(true), .fade = 0}));
            const SwitchClips clips{.turnOn = view.show, .on = Clip().Drive(slide, 0), .turnOff = view.hide, .fade = 0};
            return root.Add<LevelTransitionPopup>(view.Parts(PopupScreen::LevelTransition, PopupController(clips)),
                                                  typeAnimator);
          }};
}

}  // namespace tavrin
