/*
 * Builds the popup shown after a solved board: a card with circles and the next level's time at
 * the bottom, a banner of praise at the top, and a button stretched over both. The motion lives in
 * three animators, to which the popup's components pass only bools, numbers and a trigger. The
 * pieces are built first, because the clips refer to the objects that building them yields.
 */
#include "core/animation/animator_constants.h"
#include "engine/animation/animator.h"
#include "menu/popups/results/puzzle_complete_popup.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

using AnimatorConstants::Completed;
using AnimatorConstants::Shown;

// Sets the number of circles, of ticks and of the animator's resting states. The list of praise in
// `AddTick` is separate and has to be kept in step by hand.
constexpr int kMostCircles = 5;
/// From the next level's start until its board and its clock are in place.
constexpr float kSettleSeconds = 0.35f;

/// The first `count` circles have their ticks.
Clip Filled(const std::vector<Object*>& ticks, int count) {
  Clip clip;
  // A count of 0 gives an empty clip; the count must not exceed the number of ticks.
  for (int i = 0; i < count; ++i) clip.Active(*ticks[i], true);
  return clip;
}

// Makes a chain of states that alternates between resting at a count and filling the next tick.
// Opening with "Progress" at 2 goes to "Resting 2"; when it becomes 3, "Filling 3" plays and leads
// to "Resting 3".
Animator& AddCircleAnimator(Object& row, const std::vector<Object*>& circles, const std::vector<Object*>& ticks) {
  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  // The count that it opens with is simply there; only a tick that is added pops in.
  layer.State("Opening");
  for (int count = 0; count <= kMostCircles; ++count) {
    const std::string resting = fmt::format("Resting {}", count);
    const std::string filling = fmt::format("Filling {}", count + 1);
    layer.From("Opening").To(resting).IfEquals(AnimatorConstants::Progress, count);
    AnimatorState& state = layer.State(resting, Filled(ticks, count));
    // The last count has nothing left to fill, and `ticks[count]` below would be past the end.
    if (count == kMostCircles) break;

    // Tests for above and not for the next number, so a jump from 1 to 3 still passes through each
    // tick in turn.
    state.To(filling).IfAbove(AnimatorConstants::Progress, static_cast<float>(count));
    const Clip fill =
        Filled(ticks, count + 1).With(PopIn(*ticks[count])).At(0, &PuzzleCompleteCircleHaptic::PlayHaptic).At(0, [] {
          PlayUiSound("ui/progress");
        });
    layer.State(filling, fill).Then(fmt::format("Resting {}", count + 1));
  }

  Clip wave;
  // The bumps start 0.08 apart, at 0.3 for the first circle and 0.62 for the fifth.
  for (int i = 0; i < kMostCircles; ++i) wave.With(Bump(*circles[i]), 0.3f + 0.08f * static_cast<float>(i));
  controller.Switch(Completed, {.turnOn = wave});
  // The filling clips call a method of this component, so it sits on the same object as their
  // animator.
  row.Add<PuzzleCompleteCircleHaptic>();
  return row.Add<Animator>(std::move(controller));
}

PuzzleCompleteCircles& AddCircles(Object& parent) {
  PuzzleCompleteCircles::Config config;
  std::vector<Object*> ticks;
  Object *row = nullptr, *next = nullptr, *last = nullptr;
  UIRect* card = nullptr;
  // One description is repeated for each circle, and every copy adds its own object to `circles`
  // and `ticks`. The two lists therefore share an order, and index 2 means the third circle and
  // its tick.
  const Piece circle = Icon("ui/shape/circle", 104)
                           .Tinted(Color::Hex(0xE6D5B0))
                           .With(Icon("ui/icon/tick", 116).Hidden().Into(ticks))
                           .Into(config.circles);
  const Piece nextTime = Row(
      {Heading(Keys::Popup_PuzzleComplete_NextStage, 50), Amount("ui/icon/clock", "", 54).Into(config.timeLabel)}, 20);
  const Piece body = Column(
      {Row(Pieces(kMostCircles, circle), 24).Into(row),
       Layers({680, 76}, {nextTime.Into(next), Heading(Keys::Popup_PuzzleComplete_AllStages, 50).Hidden().Into(last)}),
       Text(Keys::Common_Label_TapToContinue, HeadingStyle(44, kQuietInk)).Animated(Pulse)},
      16);
  Object& root =
      Layers({}, {Surface("ui/panel", {60, 60, 60, 76}, body).Width(820).Inside(Anchor::Bottom, {0, 30}).Into(card)})
          .Named("Circles")
          .Stretched()
          .AddTo(parent);

  // Must run before the config is moved into the component, since it reads `config.circles`.
  config.circleAnimator = &AddCircleAnimator(*row, config.circles, ticks);
  // The card rises from 480 below its place and drops back there. The two headings share one spot,
  // so "Completed" swaps them without a fade, which would show both at once.
  config.mainAnimator =
      &root.Add<Animator>(AnimatorController()
                              .Switch(Shown, {.turnOn = Clip().MoveY(*card, {{0, -480}, {0.35f, 0, Ease::OutBack}}),
                                              .turnOff = Clip().MoveY(*card, {{0, 0}, {0.3f, -480, Ease::InBack}}),
                                              .quick = AnimatorConstants::Skip})
                              .Switch(Completed, {.on = Clip().Active(*next, false).Active(*last, true), .fade = 0}));
  return root.Add<PuzzleCompleteCircles>(std::move(config));
}

Animator& AddTick(Object& parent) {
  Object* banner = nullptr;
  LocalizedText* praise = nullptr;
  Object& root = Layers({1, 1}, {Confetti(0.1f), Banner("", Tone::Green, 860)
                                                     .Into(banner)
                                                     .Into(praise)
                                                     .With(Icon("ui/shape/circle", 140)
                                                               .Tinted(Color::Hex(0xFFF7E6))
                                                               .With(Icon("ui/icon/tick", 110))
                                                               .At(Anchor::TopLeft, {110, -40})
                                                               .Tilted(10))})
                     .Named("Tick")
                     .At(Anchor::Top, {0, -170})
                     .AddTo(parent);

  std::vector<std::pair<int, Clip>> words;
  for (const std::string_view key :
       {Keys::Popup_PuzzleComplete_Praise_1, Keys::Popup_PuzzleComplete_Praise_2, Keys::Popup_PuzzleComplete_Praise_3,
        Keys::Popup_PuzzleComplete_Praise_4, Keys::Popup_PuzzleComplete_Praise_5}) {
    // The size is read before the new entry is added, so the numbers run from 1 to 5. "Progress"
    // counts solved levels, so the first solved level gets the first praise, and 0 has no entry.
    words.emplace_back(static_cast<int>(words.size()) + 1, Clip().At(0, [praise, key] { praise->SetKey(key); }));
  }
  return root.Add<Animator>(AnimatorController()
                                .Switch(Shown, {.turnOn = PopIn(*banner), .turnOff = PopOut(*banner)})
                                .Select(AnimatorConstants::Progress, std::move(words)));
}

}  // namespace

// The closing clip calls `TriggerExtraTimeEvent` at 0.5 + 0.35 = 0.85 seconds. The next level
// starts at 0.5, so its clock follows 0.35 later. A change to either delay moves the clock with
// it.
Template<PuzzleCompletePopup> PuzzleCompletePopupTemplate() {
  return {"PuzzleComplete", [](Object& root) -> PuzzleCompletePopup& {
            // No dimming and no blocking, so the solved board stays visible behind the card.
            PopupView view = Overlay(root, {.dim = 0, .blocks = false, .sound = "board/level_complete"});
            PuzzleCompletePopup::Config config{.puzzleCompleteUI = &AddCircles(*view.frame),
                                               .tickAnimator = &AddTick(*view.frame)};
            // Added after the card and the banner, so it lies over them and a tap anywhere counts.
            config.button = &AddRect(*view.frame, "Continue", Placement::Stretch()).GetObject().Add<Button>();
            config.button->OnClick().AddListener([] { PlayUiSound("ui/confirm"); });

            // The popup's own way out carries the event, since it runs however early the tap came.
            view.hide = Clip().At(PuzzleCompletePopup::kDelayToLoadLevel + kSettleSeconds,
                                  &PuzzleCompleteCircles::TriggerExtraTimeEvent);
            // The parts are taken from the view last, so that they include the closing clip set
            // just above.
            return root.Add<PuzzleCompletePopup>(view.Parts(PopupScreen::PuzzleComplete), config);
          }};
}

}  // namespace tavrin
