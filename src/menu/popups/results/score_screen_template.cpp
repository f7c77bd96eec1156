/*
 * Builds the score screen and the timeline that drives it. The dialog comes first and fills the
 * pointers to its parts, from which the effects, the skip area, the components and the animator
 * are then put together. At run time the timeline calls the chest, the progression display, the
 * trophies and the popup at set moments, so their order is decided here and not in those classes.
 * The sections hold the parts that the popup initializes and resets along with itself.
 */
#include "core/animation/animator_constants.h"
#include "core/signals/wallet_signals.h"
#include "engine/animation/animator.h"
#include "menu/popups/results/awards_section.h"
#include "menu/popups/results/progression_display.h"
#include "menu/popups/results/score_screen_blasts.h"
#include "menu/popups/results/score_screen_popup.h"
#include "menu/popups/results/star_chest.h"
#include "state/progress/xp_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

using AnimatorConstants::Shown;

/// Three stars that swoop down into the one that is counted.
Animator& AddFlyingStars(Object& target) {
  Object& root = Layers({1, 1}).Named("Flying stars").At(Anchor::Center).AddTo(target);
  Clip flight;
  for (const float side : {-1.0f, 0.0f, 1.0f}) {
    Image* star = nullptr;
    Object& object = Icon("ui/icon/star_large", 130).Hidden().Into(star).AddTo(root);
    // Gives (-40, 440), (220, 520) and (480, 440) for the sides -1, 0 and 1, an arch from which
    // each star flies to (0, 0).
    const Vector2 from(220 + side * 260, 520 - side * side * 80);
    const Clip one = Clip()
                         .Active(object, {{0, true}, {0.6f, false}})
                         .Move(*star, {{0.2f, from}, {0.6f, Vector2(), Ease::InBack}})
                         .Scale(object, {{0, 0}, {0.2f, 1.2f, Ease::OutBack}, {0.6f, 0.8f}})
                         .Rotate(object, {{0.2f, 0}, {0.6f, 144}})
                         .At(0.6f, [] { PlayUiSound("ui/star"); });
    // The stars start at 0, 0.12 and 0.24 seconds, so their sounds come at 0.6, 0.72 and 0.84
    // seconds.
    flight.With(one, (side + 1) * 0.12f);
  }
  return root.Add<Animator>(
      AnimatorController().Switch(AnimatorConstants::Show, {.off = Clip(), .on = flight, .fade = 0}));
}

/// What the opening does, and when. A skip runs the events that are left, in their order.
Clip Opening(ContinueButton& button, const std::vector<Object*>& tiles, Object& skip) {
  Clip clip;
  // Three tiles pop in at 0.2, 0.32 and 0.44 seconds.
  for (int i = 0; i < std::ssize(tiles); ++i) clip.With(PopIn(*tiles[i]), 0.2f + 0.12f * static_cast<float>(i));
  // The continue button is locked at 0 and freed at 1.7 seconds, and a skip frees it too because
  // it still runs that event. StarChest::Show has to come before PlayProgressAnimation, since it
  // puts the bar back to the level from which the animation starts.
  return clip.Active(skip, true)
      .At(0, [&button] { button.SetEnabled(false); })
      .At(0, &StarChest::Show)
      .At(0, &ProgressionDisplay::Show)
      .At(0.2f, &ScoreScreenPopup::PlayStarMoveAnimation)
      .At(0.7f, &TimerParticleSystem::Play)
      .At(0.8f, &StarChest::PlayProgressAnimation)
      .At(1.1f, &ProgressionDisplay::AnimateCurrentXP)
      .At(1.3f,
          [](Animator& animator) {
            // Read when the event fires and not when the clip is built, so each opening uses the
            // count of that moment.
            const int trophies = Experience().trophyXPIncreased.GetValue();
            animator.GetObject().FindInChildren<TrophyBlastEffect>()->CreateBlast(trophies);
          })
      .At(1.7f, &ProgressionDisplay::AnimateExtraXP)
      .At(1.7f, [&button] { button.SetEnabled(true); })
      .At(1.7f, &ScoreScreenPopup::ShowAnimationFinished);
}

}  // namespace

Template<ScoreScreenPopup> ScoreScreenPopupTemplate() {
  return {"ScoreScreen", [](Object& root) -> ScoreScreenPopup& {
            ScoreScreenPopup::Config config;
            LocalizedText* congrats = nullptr;
            TextLabel* stars = nullptr;
            Button* button = nullptr;
            StarChest* chest = nullptr;
            ProgressionDisplay* progression = nullptr;
            AwardsSection* awards = nullptr;
            Object *starIcon = nullptr, *chestIcon = nullptr, *levelIcon = nullptr;
            std::vector<Object*> tiles;

            // The pointers and the tile list are filled once Dialog builds this row, so they must
            // not be read before that. The star tile has to stay first, because the bonus bump
            // below takes the front of the list.
            const Piece rewards =
                Row({RewardTile("ui/icon/star_large", "", 132).Into(stars).Into(starIcon, "Icon").Into(tiles),
                     RewardTile("ui/icon/coin_large", "", 132).Into(config.coinLabel).Into(tiles),
                     RewardTile("ui/icon/heart_large", "1", 132).Into(tiles)},
                    56);
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_ScoreScreen_MissionComplete,
                 .tone = Tone::Red,
                 .hero = PelkoFigure(PelkoMood::Cheer, 320),
                 .festive = true,
                 .body = Column(
                     {Column({Caption(Keys::Common_Number_MissionNumber).Into(config.levelNumberLabel),
                              Body("").Into(congrats)},
                             0),
                      Well(rewards), StarChestRow().Into(chest).Into(chestIcon, "Chest"),
                      ProgressionRow().Into(progression).Into(levelIcon, "Level"), Divider(), AwardsRow().Into(awards),
                      PrimaryButton("Continue", Keys::Common_Label_Continue).Sound("ui/confirm").Into(button)},
                     18),
                 .sound = "board/mission_complete"});

            Object& effects = AddRect(*view.frame, "Effects", Placement::Stretch()).GetObject();
            auto& chestStars = effects.Add<ScoreScreenBlast>({.particleTemplate = BlastParticleTemplate("ui/icon/star"),
                                                              .startPosition = chestIcon,
                                                              .endPosition = starIcon});
            // Subscribed once, while the popup is built. Resetting the blast only clears its
            // particles, so the subscription outlasts a reset.
            Signal::Get<StarChestOpenedSignal>().AddListener(&chestStars, &ScoreScreenBlast::CreateBlast);
            auto& trophies =
                effects.Add<TrophyBlastEffect>({.particleTemplate = BlastParticleTemplate("ui/icon/trophy"),
                                                .startPosition = &view.banner->GetObject(),
                                                .endPosition = levelIcon,
                                                .pivot = chestIcon});
            // Added after the effects and stretched over the whole frame, so that a tap anywhere
            // on it counts as a skip. It stays inactive until the opening clip turns it on.
            Object& skip = AddRect(*view.frame, "Skip", Placement::Stretch()).GetObject();
            skip.SetActive(false);

            config.skipButton = &skip.Add<Button>();
            config.congratsLabel = &root.Add<CongratsLabel>(*congrats);
            config.starLabel = &root.Add<StarLabel>(*stars);
            config.continueButton = &root.Add<ContinueButton>(*button);
            config.starAnimator = &AddFlyingStars(*starIcon);
            config.sections.Add(*chest);
            config.sections.Add(*progression);
            config.sections.Add(*awards);
            config.sections.Add(chestStars);
            config.sections.Add(trophies);

            AnimatorController controller = view.Controller();
            // Bumps the star tile when the stars of an opened chest begin to be counted.
            controller.Switch(ScoreScreenPopup::ANIM_BONUS, {.turnOn = Bump(*tiles.front())});
            AnimatorLayer& timeline = controller.AddLayer();
            // Each opening starts from Closed, so the awards are hidden again before they are due
            // to appear.
            timeline.State("Closed").OnEnter(&AwardsSection::PlayHideAwardAnimation).To("Opening").If(Shown);
            // Open is reached either at the end of the clip or by a skip. A skip at 1 second, for
            // example, still fires the events from 1.1 to 1.7 seconds, which leaves the screen in
            // the same working state.
            timeline.State("Opening", Opening(*config.continueButton, tiles, skip))
                .Then("Open")
                .To("Open")
                .On(AnimatorConstants::Skip)
                .FinishingEvents();
            timeline.State("Open");
            // Hiding leads back to Closed from whatever state is current, so the next showing
            // plays the opening from its start.
            timeline.FromAny().To("Closed").Unless(Shown);
            return root.Add<ScoreScreenPopup>(view.Parts(PopupScreen::ScoreScreen, std::move(controller)),
                                              std::move(config));
          }};
}

}  // namespace tavrin
