/*
 * Shows a sign with the pack's time, lets it fly to the clock and starts the countdown when it
 * lands. Show fills in the label and the header, and an animator layer decides when the
 * announcement runs: it needs the popup to be shown and the game to be in play. The game state
 * reaches that layer through one parameter, which Show sets once and GameStateChanged keeps up to
 * date. The end of the clip calls StartTimerUI and Hide, so no other timer is involved.
 */
#include "menu/popups/covers/level_timer_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "gameplay/flow/flow_events.h"
#include "gameplay/hud/hud_layout.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// Seconds from the start of the announcement: the sign springs up from 0.55 to 0.8, rests until
// 1.55, then shrinks and flies for 0.4 until it lands at 1.95.
constexpr float kEntrance = 0.55f;
constexpr float kFlight = 1.55f;
constexpr float kLanding = 1.95f;

Piece Header(Tone tone, Sprite icon, std::vector<Object*>& headers) {
  return Banner(Keys::Popup_LevelTimer_Aboard, tone, 780)
      .With(Icon(icon, 132).At(Anchor::TopLeft, {110, -20}).Tilted(10))
      .Into(headers);
}

/// It begins late, when the transition has lifted.
Clip Announcement(Object& sign, Object& time, Object& alarm) {
  // Share 0 is the sign's own place and share 1 the clock. The clock is measured from the top edge
  // and the sign from the centre, hence the half height: in a parent 2000 high, 1000 is added to
  // the clock's y. The height is read on each call, so a resized window still gives the right
  // target.
  const auto fly = [&sign](float share) {
    UIRect& rect = UIRect::Of(sign);
    rect.SetAnchoredPosition((Vector2(0, rect.ParentRect()->Height() / 2) + kClockPosition) * share);
  };
  // The clock's start sits at the very end of the clip. If the animator goes back to Waiting
  // before 1.95 seconds, that point is not reached and the countdown does not begin.
  return Clip()
      .Scale(sign,
             {{kEntrance, 0}, {kEntrance + 0.25f, 1, Ease::OutBack}, {kFlight, 1}, {kLanding, 0.12f, Ease::InQuad}})
      .Drive(fly, {{kFlight, 0}, {kLanding, 1, Ease::InBack}})
      .With(Bump(time), kEntrance + 0.3f)
      .With(Wiggle(alarm), kEntrance + 0.2f)
      .With(Wiggle(alarm), kEntrance + 0.56f)
      .At(kEntrance, [] { PlayUiSound("board/timer_start"); })
      .At(kLanding, &LevelTimerPopup::StartTimerUI)
      .At(kLanding, &LevelTimerPopup::Hide);
}

}  // namespace

void LevelTimerPopup::Init() {
  PopupBase::Init();
  Signal::Get<GameStateSignal>().AddListener(this, &LevelTimerPopup::GameStateChanged);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &LevelTimerPopup::Hide);
}

void LevelTimerPopup::ResetObject() {
  PopupBase::ResetObject();
  Signal::RemoveListeners<GameStateSignal, LevelCompletedSignal>(this);
}

void LevelTimerPopup::Show() {
  PopupBase::Show();
  const LevelPackInfo pack = LevelPackManager::GetLatestLevelPackInfo();
  const int seconds = Progress().levelTimes.GetValue().GetTime(pack.packIndex, pack.packDifficulty);
  config.startTimeLabel->SetText(fmt::format("+{}s", seconds));
  // The index of a header is taken as its difficulty, so just the one whose index equals the
  // pack's stays active.
  for (int i = 0; i < std::ssize(config.headers); ++i)
    config.headers[i]->SetActive(PackDifficulty(i) == pack.packDifficulty);
  // The signal tells only of changes. Without this line a popup shown while the game is already in
  // play would wait for the next one.
  GetAnimator().SetBool(ANIM_PLAYING, GameStateManager::CurrentState() == GameState::Playing);
}

void LevelTimerPopup::StartTimerUI() { FlowEvents().startTimer.Trigger(); }

void LevelTimerPopup::GameStateChanged(GameState state) {
  GetAnimator().SetBool(ANIM_PLAYING, state == GameState::Playing);
  // A pause only clears the parameter and leaves the popup shown, so the announcement can still
  // come. Leaving the level takes it down for good.
  if (state == GameState::InMenu || state == GameState::Transition) Hide();
}

Template<LevelTimerPopup> LevelTimerPopupTemplate() {
  return {
      "LevelTimer", [](Object& root) -> LevelTimerPopup& {
        LevelTimerPopup::Config config;
        Object *sign = nullptr, *alarm = nullptr;
        // Into appends them in this order, and Show relies on it: the red banner is third, so it
        // appears for the difficulty with value 2.
        const Piece headers = Layers(
            {780, 188}, {Header(Tone::Yellow, "ui/icon/gift", config.headers), Header(Tone::Blue, {}, config.headers),
                         Header(Tone::Red, "ui/icon/hard", config.headers),
                         Header(Tone::Purple, "ui/icon/very_hard", config.headers)});
        const Piece time =
            Row({Picture("story/alarm_clock", 190).Into(alarm), Number("", 124).Into(config.startTimeLabel)}, 8);
        const Piece card =
            Surface("ui/panel", {40, 116, 40, 70}, time).Width(620).With(headers.At(Anchor::Top, {0, -20}));
        const PopupView view = Overlay(root, {.content = {card.Into(sign)}, .dim = 0, .blocks = false, .fade = 0.02f});

        AnimatorController controller = view.Controller();
        AnimatorLayer& layer = controller.AddLayer();
        // Scale 0 keeps the sign out of sight although the popup counts as shown. Both conditions
        // on this one transition must hold.
        layer.State("Waiting", Clip().Scale(*sign, 0))
            .To("Announcing")
            .If(AnimatorConstants::Shown)
            .If(LevelTimerPopup::ANIM_PLAYING);
        // Two separate transitions, so that either condition failing is enough to go back.
        layer.State("Announcing", Announcement(*sign, config.startTimeLabel->GetObject(), *alarm))
            .To("Waiting")
            .Unless(AnimatorConstants::Shown)
            .To("Waiting")
            .Unless(LevelTimerPopup::ANIM_PLAYING);
        return root.Add<LevelTimerPopup>(view.Parts(PopupScreen::LevelTimer, std::move(controller)), std::move(config));
      }};
}

}  // namespace tavrin
