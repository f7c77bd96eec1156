#pragma once

#include <vector>

#include "core/data/enum_names.h"

namespace tavrin {

/// The identity by which a popup is asked for. Nobody holds a popup in order to open it.
enum class PopupScreen {
  StoryComicStrip = 0,
  ScoreScreen = 100,
  ChallengeScoreScreen = 110,
  PuzzleComplete = 120,
  OutOfTime = 130,
  OutOfHint = 131,
  LevelError_AllBlock_Notice = 150,
  LevelError_AllBlock_Popup = 151,
  LevelError_WrongPath_Notice = 152,
  LevelError_WrongPath_Popup = 153,
  StartLevelPack = 200,
  EarnMoreStars = 201,
  OutOfHearts = 202,
  BuyMoreHearts = 203,
  TryAgain = 204,
  AreaGoalsPopup = 300,
  AreaGiftPopup = 310,
  AreaGoalGiftPopup = 311,
  AreaUnlockedPopup = 320,
  PelkoDialog = 350,
  RateUs = 400,
  AwardInfo = 500,
  AwardLevelup = 501,
  TutorialPopup = 700,
  FTUE_1_1_Popup = 701,
  FTUE_1_2_Popup = 702,
  FTUE_1_3_Popup = 703,
  FTUE_1_4_Popup = 704,
  FTUE_1_5_Popup = 705,
  FTUE_2_1_Popup = 706,
  FTUE_4_1_Popup = 707,
  FTUE_GameWorld = 740,
  FTUE_StarInformation = 741,
  FTUE_StarBank = 742,
  FTUE_ScoreScreen = 750,
  InGamePausePopup = 800,
  QuitLevelConfirmation = 801,
  LevelTransition = 810,
  LevelTimer = 820,
  StarBankLeaderboard = 900,
  StarBankSetNamePopup = 901,
  AdError = 1000,
  IAPError = 1001,
  IAPSuccess = 1010,
  CoinPackPopup = 1100,
  StarterPack_1 = 1130,
  LanguageSelector = 1500,
  ActionLoading = 9900,
  Block_UI_Input = 10000,
};
TAVRIN_ENUM_NAMES(PopupScreen, StoryComicStrip, ScoreScreen, ChallengeScoreScreen, PuzzleComplete, OutOfTime, OutOfHint,
                  LevelError_AllBlock_Notice, LevelError_AllBlock_Popup, LevelError_WrongPath_Notice,
                  LevelError_WrongPath_Popup, StartLevelPack, EarnMoreStars, OutOfHearts, BuyMoreHearts, TryAgain,
                  AreaGoalsPopup, AreaGiftPopup, AreaGoalGiftPopup, AreaUnlockedPopup, PelkoDialog, RateUs, AwardInfo,
                  AwardLevelup, TutorialPopup, FTUE_1_1_Popup, FTUE_1_2_Popup, FTUE_1_3_Popup, FTUE_1_4_Popup,
                  FTUE_1_5_Popup, FTUE_2_1_Popup, FTUE_4_1_Popup, FTUE_GameWorld, FTUE_StarInformation, FTUE_StarBank,
                  FTUE_ScoreScreen, InGamePausePopup, QuitLevelConfirmation, LevelTransition, LevelTimer,
                  StarBankLeaderboard, StarBankSetNamePopup, AdError, IAPError, IAPSuccess, CoinPackPopup,
                  StarterPack_1, LanguageSelector, ActionLoading, Block_UI_Input)

inline namespace PopupScreenExtensions {

/// These four raise the popup signals; the popup with that identity does the rest.
void Show(PopupScreen popup);
void Hide(PopupScreen popup);
void QuickShow(PopupScreen popup);
void QuickHide(PopupScreen popup);

/// A popup calls these as it shows and hides.
void SetToShown(PopupScreen popup);
void SetToHidden(PopupScreen popup);

bool IsShowing(PopupScreen popup);
bool IsAnyPopupShowing();
/// Those that are showing, in the order in which they were shown.
const std::vector<PopupScreen>& ActivePopups();

}  // namespace PopupScreenExtensions

}  // namespace tavrin
