/*
 * Builds the Pelko who stands in the town: his canvas and rig, the animator's layers, his sounds
 * and the area that takes taps. Poses writes the main layer, AddLessons one beside it that starts
 * his lessons, and a looping rumble follows the rolling flag. PelkoAnimator sets the parameters
 * that move him between states, and some states call back into it to count taps.
 */
#include "town/pelko/pelko_look.h"

#include "core/audio/sounds.h"
#include "core/popups/popup_screen.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/physics/collider.h"
#include "town/pelko/pelko_speech_ftue.h"
#include "town/town_events.h"
#include "ui/pelko/pelko_clips.h"

namespace tavrin {
namespace {

using Pelko = PelkoAnimator;

/// Under the menu's canvases.
constexpr int kCanvasOrder = 50;

/// Writes the layer of his poses.
class Poses final {
 public:
  Poses(AnimatorLayer& layer, const PelkoRig& rig, AudioSource& voice) : layer(layer), rig(rig), voice(voice) {}

  void AddAll() {
    AddPastimes();
    AddTaps();
    AddRoll();
    AddOccasions();
  }

 private:
  // Captures the source and not this, since the Poses object is a temporary in AddTownPelko and is
  // gone when a state runs the action. His voice sounds share the one source, so a new one
  // replaces the last.
  AnimatorAction Say(std::string sound) const {
    return [&source = voice, sound = std::move(sound)] {
      source.SetClip(sound);
      source.Play();
    };
  }

  /// A state on his feet, which a roll cuts short.
  AnimatorState& Standing(std::string name, Clip clip) {
    return layer.State(std::move(name), std::move(clip)).To("Curl").If(Pelko::ANIM_ROLLING).Fade(0.05f);
  }

  /// A mood that gives way to `next` after a time, and to a tap.
  AnimatorState& For(float seconds, std::string name, Clip clip, std::string next) {
    AnimatorState& state = Standing(std::move(name), std::move(clip));
    // The limits rely on the order of the transitions, as the later ones do not exclude lower
    // counts. Giggle and Annoyed each add 1, so in quick succession from 0 the first three taps
    // make him giggle, the fourth and fifth annoy him, and the sixth makes him dizzy.
    state.To("Giggle").On(Pelko::ANIM_TAP).IfBelow(Pelko::ANIM_TAP_COUNT, 3).Fade(0.05f);
    state.To("Annoyed").On(Pelko::ANIM_TAP).IfBelow(Pelko::ANIM_TAP_COUNT, 5).Fade(0.05f);
    state.To("Dizzy").On(Pelko::ANIM_TAP).Fade(0.05f);
    return state.To(std::move(next)).After(seconds).Fade(kPelkoFade);
  }
  AnimatorState& For(float seconds, std::string name, PelkoMood mood, std::string next) {
    return For(seconds, std::move(name), PelkoClip(rig, mood), std::move(next));
  }
  AnimatorState& Once(std::string name, PelkoGesture gesture, std::string next) {
    Clip clip = PelkoClip(rig, gesture);
    // Read before the call below, because arguments may be evaluated in any order and the clip is
    // moved in one of them.
    const float seconds = clip.Length();
    return For(seconds, std::move(name), std::move(clip), std::move(next));
  }

  void AddPastimes() {
    // Left alone, he gets from here to Sleep in about 47 seconds: 12 + 7 + 10 + 4 + 14. The tap
    // count is cleared 2 seconds into Idle, so slow taps do not add up.
    For(12, "Idle", PelkoClip(rig, PelkoMood::Idle).At(2, &Pelko::ResetTapCount), "Tea");
    For(7, "Tea", PelkoMood::Tea, "Waiting");
    For(10, "Waiting", PelkoMood::Idle, "Flag");
    For(4, "Flag", PelkoMood::Flag, "Drowsy");
    For(14, "Drowsy", PelkoMood::Idle, "Sleep");
    // Built with Standing and not For, so it has no time limit, and a tap wakes him instead of
    // making him giggle.
    Standing("Sleep", PelkoClip(rig, PelkoMood::Sleep))
        .OnEnter(Say("town/pelko_snore"))
        .To("Woken")
        .On(Pelko::ANIM_TAP)
        .Fade(0.05f);
    Once("Woken", PelkoGesture::Surprised, "Idle").OnEnter(Say("town/pelko_talk_2"));
  }

  void AddTaps() {
    Once("Giggle", PelkoGesture::Tapped, "Idle").OnEnter(&Pelko::IncreaseTapCount).OnEnter(Say("town/pelko_tap"));
    Once("Annoyed", PelkoGesture::Annoyed, "Idle").OnEnter(&Pelko::IncreaseTapCount).OnEnter(Say("town/pelko_grumble"));
    // Has no transition for a tap. The reset on leaving clears both the count and a waiting tap
    // trigger, so he does not giggle straight away in Idle.
    Standing("Dizzy", PelkoClip(rig, PelkoMood::Dizzy))
        .OnEnter(Say("town/pelko_sad"))
        .OnExit(&Pelko::ResetTapCount)
        .To("Idle")
        .After(2.5f)
        .Fade(kPelkoFade);
  }

  /// Once he is up again he looks on the way that he went.
  void AddRoll() {
    // The three states of the roll avoid Standing, whose transition to Curl would apply again
    // while he is still rolling.
    layer.State("Curl", PelkoClip(rig, PelkoGesture::Curl)).OnEnter(Say("town/pelko_curl")).Then("Ball");
    layer.State("Ball", PelkoClip(rig, PelkoMood::Ball)).To("Uncurl").Unless(Pelko::ANIM_ROLLING).After(0.1f);
    // A new roll leads back to Ball without another curl. Otherwise the direction decides: -1
    // leads to LookLeft, and 1 fails that test and falls through to LookRight.
    layer.State("Uncurl", PelkoClip(rig, PelkoGesture::Uncurl))
        .OnEnter(Say("town/pelko_land"))
        .To("Ball")
        .If(Pelko::ANIM_ROLLING)
        .Then("LookLeft")
        .IfBelow(Pelko::ANIM_ROLL_DIR, 0)
        .Fade(kPelkoFade)
        .Then("LookRight")
        .Fade(kPelkoFade);
    For(1.2f, "LookLeft", PelkoLookClip(rig, {-1, 0.4f}), "Idle");
    For(1.2f, "LookRight", PelkoLookClip(rig, {1, 0.4f}), "Idle");
  }

  void AddOccasions() {
    Standing("Arrive", PelkoClip(rig, PelkoGesture::RollIn)).Then("Wave").Fade(kPelkoFade);
    For(2, "Wave", PelkoMood::Wave, "Idle");
    For(4.2f, "Hammer", PelkoMood::Hammer, "Cheer");
    For(2.2f, "Cheer", PelkoMood::Cheer, "Idle").OnEnter(Say("town/pelko_happy"));
    For(3, "Sad", PelkoMood::Sad, "Idle").OnEnter(Say("town/pelko_sad"));
    For(2.4f, "Talk", PelkoMood::Talk, "Idle").OnEnter(Say("town/pelko_talk_1"));

    AnimatorState& any = layer.FromAny();
    any.To("Arrive").On(Pelko::ANIM_RESET);
    any.To("Hammer").On(Pelko::ANIM_BUILDING).Fade(kPelkoFade);
    any.To("Cheer").On(Pelko::ANIM_LEVEL_COMPLETE).Fade(kPelkoFade);
    any.To("Sad").On(Pelko::ANIM_LEVEL_FAILED).Fade(kPelkoFade);
    // A line that comes as he arrives or rolls waits until he stands.
    for (const char* state : {"Idle", "Tea", "Waiting", "Flag", "Drowsy", "Sleep", "Wave", "Cheer", "Talk"}) {
      layer.From(state).To("Talk").On(Pelko::ANIM_SPEAK).Fade(kPelkoFade);
    }
  }

  AnimatorLayer& layer;
  const PelkoRig& rig;
  AudioSource& voice;
};

/// After a pack with a lesson he holds the player's input, lets the rewards arrive, and then begins.
void AddLessons(AnimatorLayer& layer, PelkoSpeechFTUE& speech) {
  // If no lesson is due after all, the cleared flag sends the layer back to NoLesson.
  const auto hold = [&speech](Animator& animator) {
    if (speech.IsLessonDue()) return speech.BlockUIInput();
    animator.SetBool(Pelko::ANIM_FTUE_1, false);
  };
  // Most lessons end at the next popup that is shown, so theirs comes before the line, and the blocker before both.
  const auto begin = [&speech](Animator& animator) {
    if (IsShowing(PopupScreen::Block_UI_Input) || IsShowing(PopupScreen::LevelTransition)) return;
    animator.SetBool(Pelko::ANIM_FTUE_1, false);
    if (!speech.IsLessonDue()) return Hide(PopupScreen::FTUE_GameWorld);
    speech.HideWorldSpeechPopup();
    speech.ShowWorldSpeechPopup();
  };
  layer.State("NoLesson").To("LessonDue").If(Pelko::ANIM_FTUE_1);
  layer.State("LessonDue").OnEnter(hold).To("NoLesson").Unless(Pelko::ANIM_FTUE_1).To("LessonReady").After(1.5f);
  // The clip loops every 0.2 seconds, so begin tries again until neither the blocker nor the level
  // transition is showing. Clearing the flag then ends the loop, so that the line starts once.
  layer.State("LessonReady", Clip().At(0.1f, begin).Lasting(0.2f).Loop()).To("NoLesson").Unless(Pelko::ANIM_FTUE_1);
}

}  // namespace

// Puts the parts together but does not call Init, which adds the listeners and has to follow.
PelkoAnimator& AddTownPelko(Object& root) {
  Canvas& canvas = AddCanvas(root, "Canvas", {.order = kCanvasOrder});
  Object& stage = canvas.GetObject();
  const PelkoRig rig = AddPelkoRig(stage, Placement::At({0.5f, kGroundLineShare}, kPelkoPlace, Vector2(kPelkoHeight)));

  AnimatorController controller;
  Poses(controller.AddLayer(), rig, AddTownSound(stage, "town/pelko_tap")).AddAll();
  AddLessons(controller.AddLayer(), root.Add<PelkoSpeechFTUE>(TownEvents().pelkoSpeech));
  auto& rumble = stage.Add<AudioSource>({.clip = "town/pelko_roll", .group = &mixer::kWorldEffects, .loop = true});
  controller.Switch(Pelko::ANIM_ROLLING, {});
  controller.LastLayer().From("On").OnEnter([&rumble] { rumble.Play(); }).OnExit([&rumble] { rumble.Stop(); });

  // Sits under the root and not the canvas; the division by kPixelsPerUnit turns the rig's place
  // and height into the units of the collider.
  Object& touchArea = root.AddChild("TouchArea", kPelkoPlace / kPixelsPerUnit);
  touchArea.Add<Collider>({.radius = 0.55f * kPelkoHeight / kPixelsPerUnit});
  return root.Add<PelkoAnimator>({.canvas = &canvas,
                                  .animator = &stage.Add<Animator>(std::move(controller)),
                                  .rollPivot = rig.rollPivot,
                                  .tapReceiver = &touchArea.Add<PelkoTapReceiver>(),
                                  .startBuildingConstruction = &TownEvents().startConstruction});
}

}  // namespace tavrin
