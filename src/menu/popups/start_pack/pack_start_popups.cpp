/*
 * Presents the latest level pack and starts it, or leaves for the town. Both popups are built by
 * one function and share a base class: Show fills in the number, time and look, and Play covers
 * the screen, waits and then starts the pack and spends a heart. The subclasses differ in how they
 * gate Play and what leaving does. Delayed steps are kept in waitTween, so that a reset or a newer
 * step can cancel them.
 */
#include "menu/popups/start_pack/pack_start_popups.h"

#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "engine/render/atlas_preloads.h"
#include "menu/popups/covers/action_loading_popup.h"
#include "menu/popups/covers/level_transition_popup.h"
#include "menu/popups/start_pack/booster_button.h"
#include "menu/popups/start_pack/difficulty_look.h"
#include "services/ads/ads_manager.h"
#include "services/analytics/game_stats_events.h"
#include "state/progress/level_pack_manager.h"
#include "state/wallet/hearts_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Start and end differ in the type alone, so that the two events can be matched with each other.
void SendFtue(ProgressionEvent::ProgressionType type) {
  ProgressionEvent::Create_P2(type, "Ftue", "StartLevelPopup").Send();
}

// Builds the dialog for either popup. The pieces are described first, Dialog then creates them
// under the root, and the animator comes last, because its clips refer to the finished objects.
template <class Popup>
Popup& BuildPackDialog(Object& root, PopupScreen id, PelkoMood mood, const Words& action, const char* sound) {
  BasePackStartPopup::Config config;
  std::vector<Object*> tags;
  Pieces tagPieces;
  // One hidden tag for each difficulty, in the order of kPackDifficulties. The clips below index
  // tags by the difficulty's value, so that order has to agree with the enum.
  for (const PackDifficulty difficulty : kPackDifficulties) {
    tagPieces.push_back(DifficultyTag(difficulty).Hidden().Into(tags));
  }
  Object *boosters = nullptr, *hand = nullptr;
  Paint* playPaint = nullptr;

  const Piece time = Column(
      {Amount("ui/icon/clock", "", 96).Into(config.allocatedTimeLabel), Caption(Keys::Popup_LevelSelect_TimePerStage)},
      0);
  const Piece boosterRow = Row({Text(Keys::Popup_LevelSelect_Boosters, HeadingStyle(48, kQuietInk)),
                                BoosterSlot(Boosters::TimeBooster).Into(config.boosterButtons),
                                BoosterSlot(Boosters::XPBooster).Into(config.boosterButtons)});
  const Piece play = PrimaryButton("Play", action, "ui/glyph/play").Width(660).Silent().Animated(Pulse);
  const Piece pointer = Picture("ui/hand", 200).Tilted(20).Animated(Bob).At(Anchor::BottomRight, {-40, -30}).Hidden();
  const Piece body = Column({Row(tagPieces), Well(time), boosterRow.Into(boosters),
                             play.Into(config.playButton).Into(playPaint).With(pointer.Into(hand))},
                            32);
  const PopupView view = Dialog(root, {.title = Keys::Common_Number_MissionNumber,
                                       .hero = PelkoFigure(mood),
                                       .closable = true,
                                       .body = body,
                                       .sound = sound});

  // Makes the clip for one difficulty: it repaints the banner and the play button and shows the
  // one tag that belongs to it.
  const auto lookOf = [&](PackDifficulty difficulty) {
    return Repaint(*view.banner, BannerToneOf(difficulty))
        .With(Repaint(*playPaint, ButtonToneOf(difficulty)))
        .Active(*tags[static_cast<std::size_t>(difficulty)], true);
  };
  std::vector<std::pair<int, Clip>> looks;
  for (const PackDifficulty difficulty : kPackDifficulties) {
    looks.emplace_back(static_cast<int>(difficulty), lookOf(difficulty));
  }
  // The first-time look borrows the colours and tag of Normal, hides the boosters and shows the
  // pointing hand. Its key is 4, after the difficulties at 0 to 3. The start event hangs on the
  // beginning of the clip, so it is sent when this look is played, not when the dialog is built.
  looks.emplace_back(static_cast<int>(PopupState::FTUE), lookOf(PackDifficulty::Normal)
                                                             .Active(*boosters, false)
                                                             .Active(*hand, true)
                                                             .At(0, &StartLevelPackFtueEvents::SendFtueStart));
  config.stateAnimator = &view.frame->Add<Animator>(AnimatorController().Select(Popup::ANIM_STATE, std::move(looks)));
  config.playButton->OnClick().AddListener([hand] {
    // The hand starts hidden and is shown by the first-time look, so its being active tells that
    // this press ends the first-time step.
    if (hand->IsActiveSelf()) StartLevelPackFtueEvents::SendFtueEnd();
  });

  config.levelNumberLabel = view.formatTitle;
  config.exitButton = view.close;
  config.closeSound = view.closeSound;
  return root.Add<Popup>(view.Parts(id), std::move(config));
}

}  // namespace

void BasePackStartPopup::Init() {
  PopupBase::Init();
  config.playButton->OnClick().AddListener(this, &BasePackStartPopup::Play);
  config.exitButton->OnClick().AddListener(this, &BasePackStartPopup::ExitClicked);
  for (BoosterButton* booster : config.boosterButtons) booster->Init();
}

void BasePackStartPopup::ResetObject() {
  PopupBase::ResetObject();
  // Without this a start or a return to town that is still waiting would go through after the
  // reset.
  waitTween.Kill();
  config.playButton->OnClick().RemoveListeners(this);
  config.exitButton->OnClick().RemoveListeners(this);
  for (BoosterButton* booster : config.boosterButtons) booster->ResetObject();
}

void BasePackStartPopup::Show() {
  PopupBase::Show();
  // Its play opens a level: the board's pages begin to come in while it is read, in the time that its frames leave.
  PreloadAtlas("board");
  const int packIndex = LevelPackManager::GetLastestPackIndex();
  // GetCurrentState is virtual, so StartLevelPackPopup can put the first-time look in place of the
  // difficulty's own.
  config.stateAnimator->SetInteger(ANIM_STATE, static_cast<int>(GetCurrentState()));
  // The index counts from 0 and the title from 1, so index 4 reads as mission 5.
  config.levelNumberLabel->SetArgs({packIndex + 1});
  for (BoosterButton* booster : config.boosterButtons) booster->UpdateAnimator();

  const int seconds = Progress().levelTimes.GetValue().GetTime(packIndex, GetCurrentPackDifficulty());
  // Minutes and seconds with two digits each: 125 seconds give 02:05. There is no hours part, so
  // 3700 seconds give 61:40.
  config.allocatedTimeLabel->SetText(fmt::format("{:02}:{:02}", seconds / 60, seconds % 60));
}

PackDifficulty BasePackStartPopup::GetCurrentPackDifficulty() {
  return LevelPackManager::GetLatestLevelPackInfo().packDifficulty;
}

// The popup hides and the transition covers the screen at once, while the pack starts and the
// heart is spent after loadingDuration. A start that is dropped before then costs no heart.
void BasePackStartPopup::Play() {
  Hide();
  PlayUiSound("ui/play");
  LevelTransitionPopup::ShowOutward();
  // A second press during the wait replaces the first one, so that one pack is started and one
  // heart spent.
  waitTween.Kill();
  waitTween = Tween::DelayedCall(this, config.loadingDuration, [] {
    tavrin::Hide(PopupScreen::LevelTransition);
    LevelPackManager::StartLatestLevelPack();
    Signal::Get<UseHeartSignal>().Dispatch(1);
  });
}

PopupState StartLevelPackPopup::GetCurrentState() const {
  // Index 1 is the second pack, shown as mission 2. Any other index falls back to the look of its
  // difficulty.
  if (LevelPackManager::GetLastestPackIndex() == ftuePackIndex) return PopupState::FTUE;
  return BasePackStartPopup::GetCurrentState();
}

void StartLevelPackPopup::Play() {
  // Hearts are counted at the press, before the base class begins the transition, so a player
  // without any goes to the other popup with nothing started.
  if (HeartsManager::Hearts() > 0) return BasePackStartPopup::Play();
  Hide();
  tavrin::Show(PopupScreen::OutOfHearts);
}

void StartLevelPackPopup::ExitClicked() {
  Hide();
  config.closeSound->Play();
}

// Waits behind the loading popup for an advertisement if one is ready, and otherwise runs straight
// on. How the advertisement ended is not looked at: the player leaves in either case.
Task<> TryAgainPopup::LeaveAfterAd() {
  if (AdsManager::IsAdReady(AdPlacement::LevelQuit)) {
    co_await ActionLoadingPopup::ShowUntil(AdsManager::ShowAd(AdPlacement::LevelQuit));
  }
  Hide();
  waitTween.Kill();
  // Shares waitTween with Play, so leaving cancels a pending start and ResetObject can cancel the
  // return.
  waitTween = QuitPackToTown(*this, config.loadingDuration);
  config.closeSound->Play();
}

void StartLevelPackFtueEvents::SendFtueStart() { SendFtue(ProgressionEvent::ProgressionType::Start); }

void StartLevelPackFtueEvents::SendFtueEnd() { SendFtue(ProgressionEvent::ProgressionType::End); }

// The signal goes out at once with the level current at that moment, while the return takes
// `delay`. The caller must keep the tween if it wants to be able to cancel the return.
Tween QuitPackToTown(const Tracked& owner, float delay) {
  const Tween wait = LevelTransitionPopup::ReturnToTown(owner, delay);
  Signal::Get<QuitLevelPackSignal>().Dispatch(Progress().currentLevel.GetValue());
  return wait;
}

Template<StartLevelPackPopup> StartLevelPackPopupTemplate() {
  return {"StartLevelPack", [](Object& root) -> StartLevelPackPopup& {
            return BuildPackDialog<StartLevelPackPopup>(root, PopupScreen::StartLevelPack, PelkoMood::Flag,
                                                        Keys::Popup_LevelSelect_BeginRescue, "ui/popup_open");
          }};
}

Template<TryAgainPopup> TryAgainPopupTemplate() {
  return {"TryAgain", [](Object& root) -> TryAgainPopup& {
            return BuildPackDialog<TryAgainPopup>(root, PopupScreen::TryAgain, PelkoMood::Sad,
                                                  Keys::Popup_LevelSelect_TryAgain, "board/mission_failed");
          }};
}

}  // namespace tavrin
