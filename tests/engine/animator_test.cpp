/*
 * Builds animator controllers out of clips, layers, switches, triggers and blends, runs them frame
 * by frame and reads the resulting poses. Clip values are mostly offsets or factors applied to the
 * rest pose of the object, so the tests also move that rest pose while a clip plays. Actions
 * append words to a shared list, which shows their order and how often they ran. Timing is checked
 * both with ordinary frames and with single long ones that cover several events.
 */
#include "engine/animation/animator.h"

#include "engine/canvas/graphic.h"
#include "engine/render/sprite_renderer.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives clips a member function to call and lets a test run code in the late update.
class Hooks final : public Component {
 public:
  void Count() { ++count; }

  int count = 0;
  // Starts as an empty lambda because calling an empty std::function would throw.
  std::function<void()> late = [] {};

 private:
  void OnLateUpdate() override { late(); }
};

class Animators : public RunTest {
 protected:
  // The part rests at x = 10, so a clip offset of 3 shows as X() == 13 unless a test moves the
  // rest.
  Animators() { part.SetLocalPosition({10, 0}); }

  Animator& Start(const AnimatorController& controller) { return root.Add<Animator>(controller); }
  AnimatorAction Note(std::string word) {
    return [this, word] { notes.push_back(word); };
  }
  // Linear easing lets the expected position be worked out from the elapsed time, as in Slide(0,
  // 4) giving 2 at half a second.
  Clip Slide(float from, float to, float seconds = 1) {
    return Clip().MoveX(part, {{0, from}, {seconds, to, Ease::Linear}});
  }
  float X() const { return part.LocalPosition().x; }

  Object& root = Object::Create("Root");
  Object& part = root.AddChild("Part");
  std::vector<std::string> notes;
};

// Takes the animator, so it can be passed directly as an action and switches off whichever object
// runs it.
void Deactivate(Animator& animator) { animator.GetObject().SetActive(false); }

TEST_F(Animators, LayersStackOnTheRestPoseAndFollowItWhenItMoves) {
  part.SetLocalScale({-2, 2});
  Animator& animator = Start(AnimatorController()
                                 .Select("State", {{1, Clip().Move(part, {1, 0}).Scale(part, 3)}})
                                 .OneShot("Tap", Slide(0, 4).Stretch(part, {0.5f, 1})));
  animator.SetInteger("State", 1);
  animator.SetTrigger("Tap");
  Seconds(0.5);
  // Halfway through the tap both layers add up: 10 + 1 + 2. The scales multiply, so x is -2 * 3 *
  // 0.5 = -3 and y is 2 * 3 * 1 = 6, with the mirrored sign kept.
  EXPECT_NEAR(X(), 13, 1e-3f);
  EXPECT_EQ(part.LocalScale(), Vector2(-3, 6));

  part.SetLocalPosition({20, 0});
  Seconds(0.5);
  // The tap has ended, which leaves the new rest plus the offset of the state layer, 20 + 1.
  EXPECT_EQ(X(), 21);
  // No clip is listed for 7, so the layer lets go and position and scale return to the rest pose.
  animator.SetInteger("State", 7);
  Frames();
  EXPECT_EQ(X(), 20);
  EXPECT_EQ(part.LocalScale(), Vector2(-2, 2));
}

TEST_F(Animators, APoseAtRestFollowsItsRestAndWakesForAParameter) {
  // With no clip for the off side, the switch holds the start of turnOn, an offset of 1.
  Animator& animator = Start(AnimatorController().Switch("On", {.turnOn = Slide(1, 5)}));
  Seconds(1);
  EXPECT_EQ(X(), 11);
  // The animator has had nothing to play for a second, yet it must still notice that the rest pose
  // moved.
  part.SetLocalPosition({20, 0});
  Frames();
  EXPECT_EQ(X(), 21);

  animator.SetBool("On", true);
  Seconds(0.5);
  // Halfway along the slide from 1 to 5 the offset is 3, on a rest of 20.
  EXPECT_NEAR(X(), 23, 0.1f);
  Seconds(1.5);
  EXPECT_EQ(X(), 25);
  part.SetLocalPosition({30, 0});
  Frames(2);
  EXPECT_EQ(X(), 35);
}

TEST_F(Animators, ASwitchHoldsItsEndsAndTurnsBackWithoutAJump) {
  Animator& animator =
      Start(AnimatorController().Switch("On", {.turnOn = Slide(1, 5), .fade = 0.5f, .quick = "Quick"}));
  Frames();
  EXPECT_EQ(X(), 11);
  animator.SetBool("On", true);
  Seconds(2);
  EXPECT_EQ(X(), 15);

  animator.SetBool("On", false);
  Seconds(0.25);
  // Half of the 0.5 s fade has passed, so the part is midway between 15 and 11.
  EXPECT_NEAR(X(), 13, 1e-3f);
  animator.SetBool("On", true);
  Frames();
  // Turning back begins from the pose on screen. Restarting the clip would jump to its first key,
  // 11.
  EXPECT_NEAR(X(), 13, 0.02f);

  animator.SetTrigger("Quick");
  Frames();
  // The quick trigger skips the rest of the transition and is used up by doing so.
  EXPECT_EQ(X(), 15);
  EXPECT_FALSE(animator.IsTriggerSet("Quick"));
}

TEST_F(Animators, AHiddenStateThatDeactivatesItsObjectServesEveryShowAndHide) {
  AnimatorController controller;
  // Off is entered when turnOff has finished, and entering it deactivates the object the animator
  // sits on.
  controller.Switch("Shown", {.turnOn = Slide(5, 0), .turnOff = Slide(0, 5)})
      .LastLayer()
      .From("Off")
      .OnEnter(Deactivate);
  Animator& animator = Start(controller);
  // Without this, deactivating the object would reset the parameters and the state, as a later
  // test shows.
  animator.SetKeepsState(true);
  for (int round = 0; round < 2; ++round) {
    root.SetActive(true);
    animator.SetBool("Shown", true);
    Seconds(1);
    EXPECT_EQ(X(), 10);
    animator.SetBool("Shown", false);
    // The slide lasts one second, or sixty frames: the object must survive the fifty-ninth and go
    // on the sixtieth.
    Frames(59);
    EXPECT_TRUE(root.IsActiveSelf());
    Frames();
    EXPECT_FALSE(root.IsActiveSelf());
  }

  // Shown and hidden again within one frame.
  root.SetActive(true);
  // Shown is still false from the last round, so activating the object is not enough to keep it
  // up: Off has to act again although its state was kept.
  Frames();
  EXPECT_FALSE(root.IsActiveSelf());
}

TEST_F(Animators, DeactivationResetsAllUnlessTheStateIsKept) {
  Animator& animator = Start(AnimatorController().Switch("On", {.on = Clip().MoveX(part, 2)}).Number("Count", 3));
  for (const bool keeps : {false, true}) {
    animator.SetKeepsState(keeps);
    animator.SetBool("On", true);
    animator.SetInteger("Count", 4);
    Seconds(1);
    root.SetActive(false);
    // Without keeping, the parameter falls back to its declared 3 and the part to its rest of 10.
    // With keeping, both the 4 and the offset of 2 stay.
    EXPECT_EQ(animator.GetInteger("Count"), keeps ? 4 : 3);
    EXPECT_EQ(X(), keeps ? 12 : 10);

    // What is set meanwhile counts, and shows without a fade.
    animator.SetBool("On", !keeps);
    root.SetActive(true);
    Frames();
    EXPECT_EQ(X(), keeps ? 10 : 12);
  }
}

TEST_F(Animators, EventsAndBehavioursRunOnceAndInOrderAtAnyFrameRate) {
  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  // The events are added out of order on purpose: they must run by time, "begin" before "end".
  layer.State("Intro", Clip().At(0.1f, Note("end")).At(0, Note("begin"))).OnExit(Note("exit")).Then("Loop");
  // Three passes of 0.05 s fit into the 0.15 s before the exit, with hits at 0.04, 0.09 and 0.14,
  // hence a count of 3.
  layer.State("Loop", Clip().At(0.04f, &Hooks::Count).Lasting(0.05f).Loop()).To("Outro").After(0.15f);
  // The throwing action is logged and must not keep the next one from noting "outro".
  layer.State("Outro", Slide(0, 1)).OnEnter([] { throw std::runtime_error("enter"); }).OnEnter(Note("outro"));
  Start(controller);
  // Added after the animator has its controller, so the member function in the clip has to find
  // its component later than that.
  Hooks& hooks = root.Add<Hooks>();

  // The same 0.3 s is cut into 1, 7 or 300 frames, and the results must agree even when one frame
  // spans all the states.
  for (const int frames : {1, 7, 300}) {
    for (int i = 0; i < frames; ++i) run->Frame(0.3 / frames);
    EXPECT_THAT(std::exchange(notes, {}), ElementsAre("begin", "end", "exit", "outro")) << frames;
    EXPECT_EQ(std::exchange(hooks.count, 0), 3) << frames;
    // Intro takes 0.1 s and Loop 0.15 s, so Outro has run for 0.05 s of a slide that covers 1 in a
    // second.
    EXPECT_NEAR(X(), 10.05f, 1e-3f);
    EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("enter")));
    // Switching off and on resets the animator, so the next frame count starts at Intro again.
    root.SetActive(false);
    root.SetActive(true);
  }
}

TEST_F(Animators, AnEventSeesItsPoseAndMayDeactivateTheObjectOrReplaceTheController) {
  // Reads the part as it is when the event runs. At 0.1 s it is inactive, though by the end of the
  // same long frame it would be active again.
  const auto look = [&] { notes.push_back(part.IsActiveSelf() ? "active" : "inactive"); };
  const auto replace = [](Animator& animator) { animator.SetController({}); };
  Animator& animator = Start(AnimatorController().Always(Clip()
                                                             .Active(part, {{0, true}, {0.1f, false}, {0.15f, true}})
                                                             .At(0.1f, look)
                                                             .At(0.2f, Deactivate)
                                                             .At(0.2f, Note("resumed"))
                                                             .At(0.25f, replace)
                                                             .At(0.25f, Note("never"))));
  // Needed to pick up after the deactivation at 0.2 s where the clip stopped, instead of from its
  // start.
  animator.SetKeepsState(true);
  run->Frame(0.3);
  // Deactivating ends the frame's work at once, so the second event at 0.2 s is still pending.
  EXPECT_THAT(notes, ElementsAre("inactive"));
  root.SetActive(true);
  run->Frame(0.3);
  // The pending event runs first. Replacing the controller at 0.25 s then drops the event that
  // follows at the same time.
  EXPECT_THAT(notes, ElementsAre("inactive", "resumed"));
}

TEST_F(Animators, ATriggerWaitsToBeUsedOnceByEachLayerAndASkipMayFinishTheEvents) {
  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  layer.State("Closed").To("First").If("Open");
  // Leaving First long before 5 s still runs its event, because the transition is told to finish
  // them.
  layer.State("First", Clip().At(5, Note("skipped to"))).To("Second").On("Next").FinishingEvents();
  // Also listens to Next, but this layer has spent the trigger on entering Second, so it must stay
  // there.
  layer.State("Second").To("Third").On("Next");
  layer.State("Third");
  // A second layer that needs both Next and Open shows that one layer's use of the trigger does
  // not take it from another.
  controller.AddLayer().State("Waiting").To("Heard").On("Next").If("Open");
  controller.LastLayer().State("Heard");
  Animator& animator = Start(controller);

  animator.SetTrigger("Next");
  // No transition can use the trigger while Open is false, and it must stay set through these
  // frames.
  Frames(3);
  EXPECT_THAT(notes, IsEmpty());
  animator.SetBool("Open", true);
  Frames(3);
  EXPECT_TRUE(animator.IsIn("Second") && animator.IsIn("Heard"));
  EXPECT_THAT(notes, ElementsAre("skipped to"));
  animator.Play("Third");
  Frames();
  EXPECT_TRUE(animator.IsIn("Third"));
}

TEST_F(Animators, AnimatorsGivenOneControllerGoTheirOwnWaysWithoutIt) {
  // Held in an optional so that it can be destroyed before the animators run, which proves that
  // they do not refer back to it.
  std::optional<AnimatorController> controller(std::in_place);
  controller->AddLayer().State("Waiting").To("Going").On("Go");
  controller->LastLayer().State("Going").To("Waiting").If("Back");
  Animator& first = Start(*controller);
  Animator& second = part.Add<Animator>(*controller);
  controller.reset();

  first.SetTrigger("Go");
  Frames();
  EXPECT_TRUE(first.IsIn("Going") && second.IsIn("Waiting"));
  second.Play("Going");
  first.SetBool("Back", true);
  Frames();
  EXPECT_TRUE(first.IsIn("Waiting") && second.IsIn("Going"));
  // Parameter values belong to each animator, so setting Back on first must not reach second.
  EXPECT_FALSE(second.GetBool("Back"));
}

// Copies of one template build controllers of one shape, which their animators hold once between them: each must still
// drive its own objects and run its own actions and drives, also once the copy that came first is gone.
TEST_F(Animators, CopiesOfATemplateMoveAndActOnlyOnTheirOwnParts) {
  struct Copy {
    Object* part;
    Animator* animator;
    float driven = 0;
  };
  // Each Copy has its own allocation, so its address survives growth of the vector. The drive
  // lambdas keep a reference to it.
  std::vector<std::unique_ptr<Copy>> copies;
  const auto build = [&](std::string name) {
    // This is a reference, so the capture in the drive below binds to the allocated Copy and stays
    // valid after build returns.
    auto& copy = *copies.emplace_back(std::make_unique<Copy>());
    Object& top = Object::Create(name);
    copy.part = &top.AddChild("Part");
    AnimatorController controller;
    controller.AddLayer().State("Resting").To("Go").On("Go");
    controller.LastLayer()
        .State("Go", Clip()
                         .MoveX(*copy.part, {{0, 0}, {1, 4, Ease::Linear}})
                         .Drive([&copy](float value) { copy.driven = value; }, {{0, 0}, {1, 2, Ease::Linear}})
                         .At(0.5f, Note(name + " halfway")))
        .OnEnter(Note(name + " goes"));
    copy.animator = &top.Add<Animator>(controller);
  };
  build("A");
  build("B");

  copies[1]->animator->SetTrigger("Go");
  Seconds(0.75);
  EXPECT_EQ(copies[0]->part->LocalPosition().x, 0);
  EXPECT_EQ(copies[0]->driven, 0);
  // Three quarters of the way to 4 is 3, and of the way to 2 is 1.5. Copy A, which shares the
  // shape, must not move at all.
  EXPECT_NEAR(copies[1]->part->LocalPosition().x, 3, 0.1f);
  EXPECT_NEAR(copies[1]->driven, 1.5f, 0.1f);
  EXPECT_THAT(notes, ElementsAre("B goes", "B halfway"));

  copies[0]->animator->GetObject().Destroy();
  // Built right after the first copy's object is told to go, so C must work without anything that
  // belonged to A.
  build("C");
  Frames();
  notes.clear();
  copies[2]->animator->SetTrigger("Go");
  Seconds(1.5);
  EXPECT_EQ(copies[2]->part->LocalPosition().x, 4);
  EXPECT_EQ(copies[2]->driven, 2);
  // B finished its own slide in the meantime and must not have been touched by C.
  EXPECT_EQ(copies[1]->part->LocalPosition().x, 4);
  EXPECT_THAT(notes, ElementsAre("C goes", "C halfway"));
}

TEST_F(Animators, ABlendSetInTheLateUpdateShowsInThatFrame) {
  AnimatorController controller;
  controller.AddLayer().Blend("Look", "Side",
                              {{0, Clip().MoveX(part, -2)}, {0.5f, {}}, {1, Clip().Place(part, {20, 0})}});
  Animator& animator = Start(controller);
  Hooks& hooks = root.Add<Hooks>();
  // Values outside 0 to 1 take the nearest end, 8 or 20. Between points the poses mix: 0.25 gives
  // half of -2, so 9, and 0.75 lies midway between 10 and 20.
  for (const auto [side, x] : {std::pair{-1.0f, 8.0f}, {0.25f, 9}, {0.5f, 10}, {0.75f, 15}, {2, 20}}) {
    // side is copied into the lambda, which is stored in the hooks and outlives this pass of the
    // loop.
    hooks.late = [&animator, value = side] { animator.SetFloat("Side", value); };
    Frames();
    EXPECT_FLOAT_EQ(X(), x) << side;
  }
}

TEST_F(Animators, SpritesAndColoursChangeAndGoBack) {
  SpriteRenderer& renderer = AddSprite(part, "ui/fx/confetti_curl");
  // fadeIn fills the first half second and fadeOut is placed at 1 s, so the whole clip lasts 1.5
  // s.
  const Clip fadeIn = Clip().Alpha(renderer, {{0, 0}, {0.5f, 0.5f}});
  const Clip fadeOut = Clip().Alpha(renderer, {{0, 0.5f}, {0.5f, 0}});
  Animator& animator = Start(AnimatorController().OneShot(
      "Flash", Clip(fadeIn)
                   .With(fadeOut, 1)
                   .Tint(renderer, Color::Black())
                   .Sprites(renderer, {{0, "ui/fx/confetti_strip"}, {1, "ui/fx/confetti_triangle"}})));
  animator.SetTrigger("Flash");
  Seconds(0.25);
  EXPECT_NEAR(renderer.GetColor().a, 0.25f, 1e-3f);
  EXPECT_EQ(renderer.GetColor().r, 0);
  EXPECT_EQ(renderer.GetSprite(), Sprite("ui/fx/confetti_strip"));
  Seconds(1);
  // At 1.25 s fadeOut is halfway from 0.5 to 0, and the sprite changed at 1 s.
  EXPECT_NEAR(renderer.GetColor().a, 0.25f, 1e-3f);
  EXPECT_EQ(renderer.GetSprite(), Sprite("ui/fx/confetti_triangle"));
  Seconds(0.25);
  // Once the one-shot has ended, colour and sprite return to what they were before it.
  EXPECT_EQ(renderer.GetColor(), Color::White());
  EXPECT_EQ(renderer.GetSprite(), Sprite("ui/fx/confetti_curl"));
}

TEST_F(Animators, AnImageKeepsItsAnchorWhenItsParentGrowsDuringAClip) {
  UIRect& panel = AddRect(root, "Panel", {.size = {100, 100}});
  Image& image = AddImage(panel.GetObject(), "ui/fx/dot");
  CanvasGroup& group = image.GetObject().Add<CanvasGroup>();
  // Anchored to the parent's corner, so the image's rest position shifts whenever the panel is
  // resized.
  image.GetRect().SetAnchors({1, 1}, {1, 1});
  Start(AnimatorController().Always(Clip()
                                        .Move(image, {{0, {8, 0}}, {1, {0, 0}}})
                                        .MoveY(group, 3)
                                        .Scale(image, 2)
                                        .Alpha(group, 0.5f)
                                        .Fill(image, 0.25f)));
  Seconds(0.5);
  panel.SetSizeDelta({300, 300});
  Seconds(1);
  // The corner of the 300 wide panel lies 150 from its middle. The move has ended at 0 and the
  // group's clip adds 3 to y. A rest position remembered from the start would give 50 and 53.
  EXPECT_EQ(image.GetObject().LocalPosition(), Vector2(150, 153));
  EXPECT_EQ(group.Alpha(), 0.5f);
  EXPECT_EQ(image.FillAmount(), 0.25f);
}

TEST_F(Animators, MistakesAreNamed) {
  AnimatorController controller;
  controller.Bool("Shown").AddLayer().State("Ping").To("Pong");
  // The transition names a state that does not exist yet, and that is refused as soon as the
  // controller is used.
  EXPECT_THROW(Start(controller), std::logic_error);

  // Ping and Pong now lead to each other without a condition, so a frame could switch between them
  // for ever. It has to stop and log an error.
  controller.LastLayer().State("Pong").To("Ping");
  Animator& animator = Start(controller);
  animator.SetBool("Shwon", true);
  // Shown exists, but as a bool, so the lookup must respect the kind of parameter as well as its
  // name.
  animator.SetTrigger("Shown");
  animator.Play("Pang");
  Frames();
  EXPECT_THAT(Console::TakeErrors(), ElementsAre(HasSubstr("no bool \"Shwon\""), HasSubstr("no trigger \"Shown\""),
                                                 HasSubstr("no state \"Pang\""), HasSubstr("circles")));
}

}  // namespace
}  // namespace tavrin
