/*
 * Pairs popup ids with the templates that build them. The result has the type that AddPopupCanvas
 * takes, and LazyPopupSpawner searches such a list by id when a popup is first asked for or, for a
 * few, when the popup canvas is initialised. The recipe it finds is instantiated under the canvas,
 * and the popup that comes out must report the same id as its row. Once a popup is made, the
 * spawner does not need its row again until a reset empties the dictionary of popups.
 */
#include "menu/popup_canvas/popup_table.h"

#include "menu/awards/award_popups.h"
#include "menu/popup_canvas/block_ui_input_popup.h"
#include "menu/popups/challenge/challenge_score_screen.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "menu/popups/covers/level_timer_popup.h"
#include "menu/popups/covers/level_transition_popup.h"
#include "menu/popups/language/language_selector_popup.h"
#include "menu/popups/lessons/ftue_popups.h"
#include "menu/popups/lessons/story_comic_strip_popup.h"
#include "menu/popups/lessons/tutorial_popup.h"
#include "menu/popups/level_errors/level_error_popups.h"
#include "menu/popups/offers/iap_success_popup.h"
#include "menu/popups/offers/offer_popups.h"
#include "menu/popups/offers/retry_popups.h"
#include "menu/popups/out_of_time/out_of_time_popup.h"
#include "menu/popups/pause/in_game_pause_popup.h"
#include "menu/popups/pause/quit_level_popup.h"
#include "menu/popups/rate_us/rate_us_popup.h"
#include "menu/popups/refills/out_of_hearts_popup.h"
#include "menu/popups/refills/out_of_hint_popup.h"
#include "menu/popups/results/ftue_score_screen_popup.h"
#include "menu/popups/results/puzzle_complete_popup.h"
#include "menu/popups/results/score_screen_popup.h"
#include "menu/popups/star_bank/leaderboard_popup.h"
#include "menu/popups/star_bank/set_name_popup.h"
#include "menu/popups/start_pack/earn_more_stars_popup.h"
#include "menu/popups/start_pack/pack_start_popups.h"
#include "menu/popups/town/area_goal_gift_popup.h"
#include "menu/popups/town/area_goals_popup.h"
#include "menu/popups/town/area_popups.h"
#include "menu/popups/town/pelko_dialog_popup.h"
#include "menu/popups/town/town_lesson_popups.h"

namespace tavrin {

// The search stops at the first row with an id, so a second row for it would have no effect. An id
// without a row logs an error when a show signal asks for it, and no popup opens. Rows that pass
// the id on to a shared template, such as the level errors and the in-level lessons, name it
// twice, and the two must agree: a row for FTUE_1_2_Popup whose template makes FTUE_1_1_Popup ends
// in a std::logic_error at its first show. The order of the rows does not decide what is drawn in
// front.
std::vector<PopupTemplate> PopupTable() {
  return {
      // Starting, pausing and leaving a mission.
      {PopupScreen::StartLevelPack, StartLevelPackPopupTemplate()},
      {PopupScreen::EarnMoreStars, EarnMoreStarsPopupTemplate()},
      {PopupScreen::TryAgain, TryAgainPopupTemplate()},
      {PopupScreen::OutOfHearts, OutOfHeartsPopupTemplate()},
      {PopupScreen::BuyMoreHearts, BuyMoreHeartsPopupTemplate()},
      {PopupScreen::OutOfHint, OutOfHintPopupTemplate()},
      {PopupScreen::OutOfTime, OutOfTimePopupTemplate()},
      {PopupScreen::InGamePausePopup, InGamePausePopupTemplate()},
      {PopupScreen::QuitLevelConfirmation, QuitLevelPopupTemplate()},

      // The ends of levels and missions.
      {PopupScreen::PuzzleComplete, PuzzleCompletePopupTemplate()},
      {PopupScreen::ScoreScreen, ScoreScreenPopupTemplate()},
      {PopupScreen::FTUE_ScoreScreen, FTUEScoreScreenPopupTemplate()},

      // Level errors, the story and the tutorials.
      {PopupScreen::LevelError_AllBlock_Notice, LevelErrorNoticePopupTemplate(PopupScreen::LevelError_AllBlock_Notice)},
      {PopupScreen::LevelError_AllBlock_Popup, LevelErrorMessagePopupTemplate(PopupScreen::LevelError_AllBlock_Popup)},
      {PopupScreen::LevelError_WrongPath_Notice,
       LevelErrorNoticePopupTemplate(PopupScreen::LevelError_WrongPath_Notice)},
      {PopupScreen::LevelError_WrongPath_Popup,
       LevelErrorMessagePopupTemplate(PopupScreen::LevelError_WrongPath_Popup)},
      {PopupScreen::StoryComicStrip, StoryComicStripPopupTemplate()},
      {PopupScreen::TutorialPopup, TutorialPopupTemplate()},
      {PopupScreen::FTUE_1_1_Popup, InLevelLessonTemplate(PopupScreen::FTUE_1_1_Popup)},
      {PopupScreen::FTUE_1_2_Popup, InLevelLessonTemplate(PopupScreen::FTUE_1_2_Popup)},
      {PopupScreen::FTUE_1_3_Popup, InLevelLessonTemplate(PopupScreen::FTUE_1_3_Popup)},
      {PopupScreen::FTUE_1_4_Popup, InLevelLessonTemplate(PopupScreen::FTUE_1_4_Popup)},
      {PopupScreen::FTUE_1_5_Popup, InLevelLessonTemplate(PopupScreen::FTUE_1_5_Popup)},
      {PopupScreen::FTUE_2_1_Popup, InLevelLessonTemplate(PopupScreen::FTUE_2_1_Popup)},
      {PopupScreen::FTUE_4_1_Popup, InLevelLessonTemplate(PopupScreen::FTUE_4_1_Popup)},

      // The town and the star bank.
      {PopupScreen::AreaGoalsPopup, AreaGoalsPopupTemplate()},
      {PopupScreen::AreaGiftPopup, AreaGiftPopupTemplate()},
      {PopupScreen::AreaGoalGiftPopup, AreaGoalGiftPopupTemplate()},
      {PopupScreen::AreaUnlockedPopup, AreaUnlockedPopupTemplate()},
      {PopupScreen::PelkoDialog, PelkoDialogPopupTemplate()},
      {PopupScreen::FTUE_GameWorld, FTUEGameWorldPopupTemplate()},
      {PopupScreen::FTUE_StarInformation, FTUEStarInfoPopupTemplate()},
      {PopupScreen::FTUE_StarBank, FTUEStarBankPopupTemplate()},
      {PopupScreen::StarBankLeaderboard, StarBankLeaderboardPopupTemplate()},
      {PopupScreen::StarBankSetNamePopup, StarBankSetNamePopupTemplate()},

      // Offers, purchases and their results.
      {PopupScreen::AdError, AdErrorPopupTemplate()},
      {PopupScreen::IAPError, IAPErrorPopupTemplate()},
      {PopupScreen::IAPSuccess, IAPSuccessPopupTemplate()},
      {PopupScreen::CoinPackPopup, CoinPackPopupTemplate()},
      {PopupScreen::StarterPack_1, StarterPackPopupTemplate()},

      // Awards, settings and requests.
      {PopupScreen::AwardInfo, AwardPopupTemplate()},
      {PopupScreen::AwardLevelup, AwardLevelUpPopupTemplate()},
      {PopupScreen::ChallengeScoreScreen, ChallengeScoreScreenTemplate()},
      {PopupScreen::RateUs, RateUsPopupTemplate()},
      {PopupScreen::LanguageSelector, LanguageSelectorPopupTemplate()},

      // Covers.
      {PopupScreen::LevelTransition, LevelTransitionPopupTemplate()},
      {PopupScreen::LevelTimer, LevelTimerPopupTemplate()},
      {PopupScreen::ActionLoading, ActionLoadingPopupTemplate()},
      {PopupScreen::Block_UI_Input, BlockUIInputPopupTemplate()},
  };
}

}  // namespace tavrin
