/*
 * Tests how messages reach their listeners: signals found by type or by name, game events,
 * notification dots that pass their state upwards, and popups. Signals and their ready flags
 * belong to a run, so Restart drops the listeners and clears the flags.
 */
#include "core/events/game_event.h"
#include "core/events/notification_dot_trigger.h"
#include "core/popups/popup_stack.h"
#include "core/signals/interface_signals.h"
#include "core/signals/level_signals.h"
#include "core/signals/wallet_signals.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using Messaging = RunTest;

struct Counter : Tracked {
  void Count() { ++calls; }
  int calls = 0;
};

TEST_F(Messaging, EveryListenerHearsThePayloadAsItWasSent) {
  int amount = 5;
  std::vector<int> heard;
  for (int i = 0; i < 2; ++i) {
    Signal::Get<AddCoinSignal>().AddListener([&](int value) {
      heard.push_back(value);
      // Each listener overwrites the variable that was dispatched. The second still hears 5, so
      // the payload must be fixed before the first listener runs.
      amount = 0;
    });
  }
  Signal::Get<UseCoinSignal>().Dispatch(1);
  Signal::Get<AddCoinSignal>().Dispatch(amount);
  EXPECT_THAT(heard, ElementsAre(5, 5));
}

TEST_F(Messaging, SignalsAndTheirReadyFlagsEndWithTheRun) {
  Counter counter;
  Signal::Get<ThemeInitializedSignal>().AddListener(&counter, &Counter::Count);
  ThemeInitializedSignal::SetTriggered();
  EXPECT_TRUE(ThemeInitializedSignal::Triggered());
  // Binding a type again reports an error but gives back the signal that is already there, so this
  // dispatch still reaches the counter.
  PerRun<SignalHub>().Bind<ThemeInitializedSignal>().Dispatch();
  EXPECT_THAT(Console::TakeErrors(), ElementsAre("Signal already registered for type tavrin.ThemeInitializedSignal"));

  Restart();
  Signal::Get<ThemeInitializedSignal>().Dispatch();
  // Dispatching does not set the ready flag; only SetTriggered does.
  EXPECT_FALSE(ThemeInitializedSignal::Triggered());
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(Messaging, ANameReachesOnlyAKnownSignalWithoutPayload) {
  Counter counter;
  // In the first pass the name is not known yet, because the signal is first fetched by type
  // further down, so nothing is added. The second pass finds it and counts one call. AddCoinSignal
  // carries a payload and is refused both times.
  for (int i = 0; i < 2; ++i) {
    Signal::AddListenerToHash("tavrin.ResetLevelSignal", &counter, &Counter::Count);
    Signal::AddListenerToHash("tavrin.AddCoinSignal", &counter, &Counter::Count);
    Signal::Get<ResetLevelSignal>().Dispatch();
    Signal::Get<AddCoinSignal>().Dispatch(1);
  }
  Signal::RemoveListenerFromHash("tavrin.ResetLevelSignal", &counter, &Counter::Count);
  Signal::Get<ResetLevelSignal>().Dispatch();
  EXPECT_EQ(counter.calls, 1);
}

TEST_F(Messaging, ADisabledGameEventHasDroppedItsListeners) {
  StringGameEvent line;
  std::string heard;
  line.AddListener([&](const std::string& text) { heard += text; });
  line.Trigger("a");
  line.Disable();
  line.Trigger("b");
  EXPECT_EQ(heard, "a");
}

TEST_F(Messaging, ADotShowsWhileAnyDotBelowItDoes) {
  NotificationDotTrigger theme, award;
  NotificationDotDependentTrigger tab, menu;
  std::vector<bool> heard;
  menu.AddListener([&](bool on) { heard.push_back(on); });
  theme.Trigger();
  // The theme dot is already on when it is linked, so linking has to take over its state, or the
  // menu would be off below.
  tab.AddTrigger(theme);
  tab.AddTrigger(award);
  menu.AddTrigger(tab);
  EXPECT_TRUE(menu.Triggered());

  award.Trigger();
  award.Trigger();
  // The award dot still holds the tab on, so the menu hears false only once neither of the two is
  // on.
  theme.ResetTrigger();
  award.ResetTrigger();
  tab.RemoveTrigger(award);
  // The award dot is no longer linked, so this must not reach the menu.
  award.Trigger();
  EXPECT_THAT(heard, ElementsAre(true, true, false));
  EXPECT_FALSE(menu.Triggered());
}

TEST_F(Messaging, PopupsAreShownOnlyByTheirOwnWord) {
  Show(PopupScreen::RateUs);
  // Show only asks for the popup. It counts as showing once SetToShown is called, which nothing
  // does before the listeners below are added.
  EXPECT_FALSE(IsAnyPopupShowing());
  Signal::Get<ShowPopupSignal>().AddListener(SetToShown);
  Signal::Get<HidePopupSignal>().AddListener(SetToHidden);
  Show(PopupScreen::RateUs);
  Show(PopupScreen::RateUs);
  EXPECT_TRUE(IsShowing(PopupScreen::RateUs));
  // Being shown is a state and not a count, so one Hide ends two calls of Show.
  Hide(PopupScreen::RateUs);
  EXPECT_FALSE(IsAnyPopupShowing());

  PopupStack::Push(PopupScreen::AdError);
  // Throws away AdError, so the second Pop finds the stack empty.
  PopupStack::ResetAndPush(PopupScreen::OutOfTime);
  EXPECT_EQ(PopupStack::Pop(), PopupScreen::OutOfTime);
  EXPECT_THAT(PopupStack::Pop, testing::ThrowsMessage<std::runtime_error>("PopupStack is empty"));
}

}  // namespace

}  // namespace tavrin
