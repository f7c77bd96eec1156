/*
 * Puts Pelko's town lessons on screen: a bubble that shows one sentence at a time, with a hand
 * that points at what to touch, and two pages of explanation that a tap closes. A line id comes in
 * through the pelkoSpeech event or a direct call. It goes to the animator, which selects the clip
 * for that line, and to the map of flows, where a flow under the same id is started. Choosing a
 * line does not show the bubble, so the star page does both in turn. The star bank page leads out
 * of the lessons to other popups.
 */
#include "menu/popups/town/town_lesson_popups.h"

#include "core/signals/application_signals.h"
#include "menu/popups/town/town_speech_look.h"
#include "state/application/game_state_manager.h"
#include "town/leaderboard/leaderboard_data.h"
#include "town/town_events.h"

namespace tavrin {

using namespace kit;

namespace {

// SetSpeechId writes this parameter, and the controller built in the template selects its clip by
// it, so both must go through this one.
constexpr AnimatorParameter kID{"ID"};

/// Fingertips on the town's two buttons, and over its street.
const Vector2 kAtBuildButton{-230, 275};
const Vector2 kAtPlayButton{400, 275};
// Measured from the ground line in the template below, not from the bottom edge as the two above
// are.
const Vector2 kOverTown{0, 300};

/// One line of a page: a picture and what it means.
Piece Point(Sprite picture, std::string_view key, float delay) {
  return Card(Row({Icon(picture, 150), Body(key, 46).Aligned(HorizontalAlign::Left).Wide()})).Pops(delay);
}

// The whole page acts as the button: the templates below pass `view.anywhere` to the popup as its
// tap button.
PopupView AddPage(Object& root, std::string_view title, Tone tone, const Piece& hero, const Pieces& points) {
  return Dialog(root, {.title = title,
                       .tone = tone,
                       .hero = hero,
                       .body = Column(points, 16),
                       .footer = Headline(Keys::Common_Label_TapToContinue, 56).Animated(Pulse),
                       .tapAnywhere = "Continue"});
}

}  // namespace

void FTUEGameWorldPopup::Init() {
  PopupBase::Init();
  // On the first Init the map of flows is still empty, so this resets the id and the animator and
  // starts nothing.
  SetSpeechId(0);
  ftueFlows = MakeTownLessonFlows(*this, config.worldScrollFTUEDuration);
  config.tapButton->OnClick().AddListener(this, [this] { OnTapped.Dispatch(); });
  TownEvents().pelkoSpeech.AddListener(this, &FTUEGameWorldPopup::SetSpeechId);
  // The player may start a pack in the middle of a lesson that is waiting for something else.
  Signal::Get<GameStateSignal>().AddListener(this, [this](GameState state) {
    if (state != GameState::InMenu && Showing()) Hide();
  });
}

// Takes back the three subscriptions made in Init, under the same owner. One added there needs its
// counterpart here.
void FTUEGameWorldPopup::ResetObject() {
  PopupBase::ResetObject();
  config.tapButton->OnClick().RemoveListeners(this);
  TownEvents().pelkoSpeech.RemoveListeners(this);
  Signal::RemoveListeners<GameStateSignal>(this);
}

// The id is stored before the flow starts, so a flow that asks for CurrentSpeechID gets the new
// one. An id without a flow still changes the look, but leaves Pelko's dialog as it is.
void FTUEGameWorldPopup::SetSpeechId(int id) {
  currentSpeechID = id;
  GetAnimator().SetInteger(kID, id);
  const auto flow = ftueFlows.find(id);
  if (flow == ftueFlows.end()) return;
  flow->second->Start();
  // The namespace is needed: plain Hide would find the popup's own method.
  tavrin::Hide(PopupScreen::PelkoDialog);
}

// Switches the lesson object and not the popup, which stays shown and keeps its line. With this
// popup alone the count is 1; a second one makes it 2, and the bubble gives way until that one has
// closed.
void FTUEGameWorldPopup::OnLateUpdate() {
  if (!Showing()) return;
  config.lesson->SetActive(ActivePopups().size() == 1 && MenuScreenManager::CurrentScreen() == MenuScreen::GameWorld);
}

Template<FTUEGameWorldPopup> FTUEGameWorldPopupTemplate() {
  return {"FTUE_GameWorld", [](Object& root) -> FTUEGameWorldPopup& {
            FTUEGameWorldPopup::Config config;
            std::vector<Object*> texts;
            Pieces lines;
            for (const std::string_view key :
                 {Keys::Popup_FTUEWorld_Storm1, Keys::Popup_FTUEWorld_Rebuild2, Keys::Popup_FTUEWorld_Rescue3,
                  Keys::Popup_FTUEWorld_Build4, Keys::Popup_FTUEWorld_Explore5, Keys::Popup_FTUEWorld_Stars6}) {
              lines.push_back(TownSentence(key).Hidden().Into(texts));
            }
            Object *cover = nullptr, *bubble = nullptr, *atBubble = nullptr, *atBuild = nullptr, *atPlay = nullptr,
                   *swipe = nullptr;
            // The callback holds `config` by reference, so the piece has to be built before this
            // function returns. Overlay does that, and also fills the pointers used further down.
            const Piece speech = TownBubble(Column(lines, 0))
                                     .With(TappingHand().At(Anchor::BottomRight, {-70, 50}).Hidden().Into(atBubble))
                                     .Then([&config](Object& object) { config.tapButton = &object.Add<Button>(); });
            const PopupView view = Overlay(
                root,
                {.content = {Layers({}).Named("Cover").Stretched().Hidden().Into(cover),
                             Layers({}, {speech.Hidden().Into(bubble),
                                         TappingHand().At(Anchor::Bottom, kAtBuildButton).Hidden().Into(atBuild),
                                         TappingHand().At(Anchor::Bottom, kAtPlayButton).Hidden().Into(atPlay),
                                         SwipingHand().At({0.5f, kGroundLineShare}, kOverTown).Hidden().Into(swipe)})
                                 .Named("Lesson")
                                 .Stretched()
                                 .Into(config.lesson)},
                 .dim = 0,
                 .blocks = false});
            // The cover has no content, only its touches. The look for kNone is the one that
            // activates it, so it lies over the screen while no line is chosen.
            cover->Get<UIRect>().SetCatchesTouches();

            std::vector<std::pair<int, Clip>> looks{{TownLine::kNone, Clip().Active(*cover, true)}};
            // Goes by index with the sentences above: entry i belongs to the id kWelcome + i. At i
            // = 3 there is no hand, so that line shows the bubble alone. A seventh sentence needs
            // a seventh entry, or the loop reads past the end.
            const std::array<Object*, 6> hands{atBubble, atBuild, atPlay, nullptr, atBuild, swipe};
            for (std::size_t i = 0; i < texts.size(); ++i) {
              Clip look = PopIn(*bubble).Active(*bubble, true).Active(*texts[i], true);
              // The hand is held back until 0.8, when it is activated and its own pop-in begins,
              // so the bubble comes first.
              if (hands[i]) look.Active(*hands[i], {{0, false}, {0.8f, true}}).With(PopIn(*hands[i]), 0.8f);
              looks.emplace_back(TownLine::kWelcome + static_cast<int>(i), std::move(look));
            }
            return root.Add<FTUEGameWorldPopup>(
                view.Parts(PopupScreen::FTUE_GameWorld, view.Controller().Select(kID, std::move(looks))), config);
          }};
}

// Clicked is virtual, so the listener reaches the subclass's version. Init and ResetObject are
// final, which leaves the tap as the one thing a page decides.
void TapThroughPopup::Init() {
  PopupBase::Init();
  tapButton.OnClick().AddListener(this, &TapThroughPopup::Clicked);
}

void TapThroughPopup::ResetObject() {
  PopupBase::ResetObject();
  tapButton.OnClick().RemoveListeners(this);
}

// The line is chosen before the bubble is shown, so that it opens on the request to play and not
// on the line it had before.
void FTUEStarInfoPopup::Clicked() {
  Hide();
  TownEvents().pelkoSpeech.Trigger(TownLine::kPlay);
  tavrin::Show(PopupScreen::FTUE_GameWorld);
}

Template<FTUEStarInfoPopup> FTUEStarInfoPopupTemplate() {
  return {"FTUE_StarInformation", [](Object& root) -> FTUEStarInfoPopup& {
            const PopupView view =
                AddPage(root, Keys::Popup_FTUEStars_HowToPlay, Tone::Blue, PelkoFigure(PelkoMood::Talk),
                        {Point("story/stars", Keys::Popup_FTUEStars_Missions, 0.2f),
                         Point("town/icons/station", Keys::Popup_FTUEStars_Rebuild, 0.5f)});
            return root.Add<FTUEStarInfoPopup>(view.Parts(PopupScreen::FTUE_StarInformation), *view.anywhere);
          }};
}

// A player with an empty name is asked for one first; any other goes straight to the leaderboard.
void FTUEStarBankPopup::Clicked() {
  Hide();
  const bool named = !LeaderboardData().PlayerData().Name().empty();
  tavrin::Show(named ? PopupScreen::StarBankLeaderboard : PopupScreen::StarBankSetNamePopup);
}

Template<FTUEStarBankPopup> FTUEStarBankPopupTemplate() {
  return {"FTUE_StarBank", [](Object& root) -> FTUEStarBankPopup& {
            const PopupView view =
                AddPage(root, Keys::Popup_StarBankName_Title, Tone::Purple, PelkoFigure(PelkoMood::Talk),
                        {Point("story/stars", Keys::Popup_FTUEStarBank_Stars, 0.2f),
                         Point("story/star_bank", Keys::Popup_FTUEStarBank_Bank, 0.5f),
                         Point("story/trophy", Keys::Popup_FTUEStarBank_Leaderboard, 0.8f)});
            return root.Add<FTUEStarBankPopup>(view.Parts(PopupScreen::FTUE_StarBank), *view.anywhere);
          }};
}

}  // namespace tavrin
