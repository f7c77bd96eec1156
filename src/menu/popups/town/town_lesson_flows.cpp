/*
 * Defines what each lesson of the town's guide waits for and when it reports its start and end.
 * MakeTownLessonFlows gives each spoken line its flow, and Start arms that flow with listeners on
 * popups, on taps or on a timer. The flows share one FTUEGameWorldPopup, which HideOnPopup hides
 * when the awaited popup appears. The building lesson leads on to the next one by queuing its line
 * in GoalCompletedSequence.
 */
#include "menu/popups/town/town_lesson_flows.h"

#include "core/animation/animation_sequencer.h"
#include "core/signals/interface_signals.h"
#include "menu/popups/town/town_lesson_popups.h"
#include "services/analytics/game_stats_events.h"
#include "state/town/game_area_signals.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

namespace Analytics = FTUEGameWorldPopupAnalytics;
using Analytics::Lesson;

// Start and end of a lesson differ only in the type, so the two events can be paired by the
// lesson's name.
void Report(ProgressionEvent::ProgressionType type, Lesson lesson) {
  ProgressionEvent::Create_P2(type, "Ftue", std::string(ToString(lesson))).Send();
}

/// A flow that waits for a popup to be shown.
class PopupWatchingFlow : public IFTUEFlow {
 public:
  explicit PopupWatchingFlow(FTUEGameWorldPopup& parent) : parent(parent) {}

 protected:
  /// Hides the bubble and calls `then`, once, when `wanted` is next shown; without one, when any popup is.
  void HideOnPopup(std::optional<PopupScreen> wanted, std::function<void()> then = {}) {
    // A flow object is kept and may be started again, so an earlier watch is dropped before the
    // new one is set.
    Signal::RemoveListeners<ShowPopupSignal>(this);
    Signal::Get<ShowPopupSignal>().AddListener(this, [this, wanted, then = std::move(then)](PopupScreen shown) {
      // With AreaGoalsPopup wanted, any other popup leaves both the bubble and the watch in place.
      if (wanted && shown != wanted) return;
      Signal::RemoveListeners<ShowPopupSignal>(this);
      parent.Hide();
      if (then) then();
    });
  }

  FTUEGameWorldPopup& parent;
};

/// A welcome, the request to build, and after the building the request to play on.
class BuildingFTUEFlow final : public PopupWatchingFlow {
 public:
  using PopupWatchingFlow::PopupWatchingFlow;

  void Start() override {
    parent.OnTapped.RemoveListeners(this);
    parent.OnTapped.AddListener(this, &BuildingFTUEFlow::Tapped);
    // From the first line on, since the build button can be pressed without tapping that away.
    HideOnPopup(PopupScreen::AreaGoalsPopup, [this] {
      // Once the list is open, a tap must no longer bring up the request to build. Completed goals
      // are listened for only from here on.
      parent.OnTapped.RemoveListeners(this);
      Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &BuildingFTUEFlow::ShowOnConstruct);
    });
    Analytics::Start(Lesson::FirstBuilding);
  }

 private:
  void Tapped() {
    // One tap is enough: it moves the welcome on to kBuild, and on any other line it does nothing
    // more.
    parent.OnTapped.RemoveListeners(this);
    if (parent.CurrentSpeechID() == TownLine::kWelcome) TownEvents().pelkoSpeech.Trigger(TownLine::kBuild);
  }

  void ShowOnConstruct() {
    // Dropped at the first completed goal, so that later buildings do not repeat the end of the
    // lesson.
    Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
    GoalCompletedSequence::Append(SimpleAnimationData(15, 0, [] { Analytics::End(Lesson::FirstBuilding); }));
    // The next line is queued instead of spoken at once, since the purchase still has its own
    // steps in this sequence. The speech is triggered before Show, so the bubble opens with its
    // new text.
    GoalCompletedSequence::Append(SimpleAnimationData(1001, 0, [] {
      TownEvents().pelkoSpeech.Trigger(TownLine::kPlay);
      Show(PopupScreen::FTUE_GameWorld);
    }));
  }
};

class PlayButtonFTUE final : public PopupWatchingFlow {
 public:
  using PopupWatchingFlow::PopupWatchingFlow;

  // This lesson sends no reports of its own and only hides the bubble when the level popup opens.
  void Start() override { HideOnPopup(PopupScreen::StartLevelPack); }
};

/// From this lesson on, a tap on the bubble closes it.
class KeepGoingFTUEFlow final : public PopupWatchingFlow {
 public:
  using PopupWatchingFlow::PopupWatchingFlow;

  void Start() override {
    HideOnPopup({}, [] { Analytics::End(Lesson::KeepGoing); });
    parent.OnTapped.RemoveListeners(this);
    parent.OnTapped.AddListener(this, [this] {
      parent.Hide();
      Analytics::End(Lesson::KeepGoing);
    });
    Analytics::Start(Lesson::KeepGoing);
  }
};

class BuildingPopupFTUEFlow final : public PopupWatchingFlow {
 public:
  using PopupWatchingFlow::PopupWatchingFlow;

  void Start() override {
    Analytics::Start(Lesson::BuildingPopup);
    HideOnPopup({}, [] { Analytics::End(Lesson::BuildingPopup); });
  }
};

/// Ends after some real seconds, or at a popup that comes sooner.
class WorldScrollFTUEFlow final : public PopupWatchingFlow {
 public:
  WorldScrollFTUEFlow(FTUEGameWorldPopup& parent, float ftueDuration)
      : PopupWatchingFlow(parent), ftueDuration(ftueDuration) {}

  void Start() override {
    Analytics::Start(Lesson::WorldScroll);
    // Completing the tween runs its callback early, so the end is reported from one place whether
    // the time runs out or a popup comes first.
    HideOnPopup({}, [this] { waitTween.Complete(); });
    // Killing, unlike completing, drops a wait left from an earlier start without reporting an end
    // for it.
    waitTween.Kill();
    waitTween = Tween::DelayedCall(this, ftueDuration, [this] {
      parent.Hide();
      Analytics::End(Lesson::WorldScroll);
    });
  }

 private:
  float ftueDuration;
  Tween waitTween;
};

}  // namespace

void FTUEGameWorldPopupAnalytics::Start(Lesson lesson) { Report(ProgressionEvent::ProgressionType::Start, lesson); }

void FTUEGameWorldPopupAnalytics::End(Lesson lesson) { Report(ProgressionEvent::ProgressionType::End, lesson); }

// The flows hold a reference to the popup, so the map must not outlive it. kBuild has no entry,
// because the flow of kWelcome triggers that line itself and goes on watching.
std::map<int, std::unique_ptr<IFTUEFlow>> MakeTownLessonFlows(FTUEGameWorldPopup& popup, float worldScrollDuration) {
  std::map<int, std::unique_ptr<IFTUEFlow>> flows;
  flows[TownLine::kWelcome] = std::make_unique<BuildingFTUEFlow>(popup);
  flows[TownLine::kPlay] = std::make_unique<PlayButtonFTUE>(popup);
  flows[TownLine::kKeepGoing] = std::make_unique<KeepGoingFTUEFlow>(popup);
  flows[TownLine::kBuildAnyTime] = std::make_unique<BuildingPopupFTUEFlow>(popup);
  flows[TownLine::kScroll] = std::make_unique<WorldScrollFTUEFlow>(popup, worldScrollDuration);
  return flows;
}

}  // namespace tavrin
