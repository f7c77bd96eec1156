/*
 * Builds the pieces the town lessons are drawn with: the bubble beside Pelko, its sentences and
 * the two moving hands. Both hands come from one helper, which sets up the picture and loops a
 * clip that the caller describes as a single pass.
 */
#include "menu/popups/town/town_speech_look.h"

#include "town/town_events.h"
#include "ui/effects/mirror_to_stay_on_screen.h"

namespace tavrin {

using namespace kit;

namespace {

Piece Hand(std::function<Clip(Object&)> motion) {
  return Layers({1, 1}).Named("Hand").Then([motion = std::move(motion)](Object& spot) {
    // Its wrist stays on the screen however near the edge the fingertip is. The spot pops in, and the hand moves, on
    // their own scales.
    Object& side = AddRect(spot, "Side", Placement::Centered({1, 1})).GetObject();
    Object& hand = AddPicture(side, "ui/hand").GetObject();
    hand.SetLocalRotation(20);
    hand.SetLocalScale(0.8f);
    // The clip is made only now because it needs the finished hand object, whose rectangle and
    // image it moves.
    hand.Add<Animator>(AnimatorController().Always(motion(hand).Loop())).SetRealTime(true);
    side.Add<MirrorToStayOnScreen>(hand.Get<UIRect>(), 0.1f);
  });
}

}  // namespace

// Both anchors are one point, so the bubble does not stretch with the screen. From its left pivot
// it extends 700 to the right, and its height follows the content, which is why the size gives 0.
Piece TownBubble(const Piece& content) {
  const Vector2 anchor(0.5f, kGroundLineShare);
  return SpeechBubble(content).Placed({.anchorMin = anchor,
                                       .anchorMax = anchor,
                                       .pivot = Anchor::Left,
                                       .position = kPelkoPlace + Vector2(kPelkoHeight / 2 + 56, 6),
                                       .size = {700, 0},
                                       .fit = Fit::Height});
}

Piece TownSentence(const Words& words) { return Body(words, 42).Wide(); }

// The hand reaches its place at 0.35 and rests there until 0.5; the press is deepest in between,
// at 0.42. It ends where it began, so the loop has no jump.
Piece TappingHand() {
  return Hand([](Object& hand) {
    return Clip()
        .Move(hand.Get<UIRect>(), {{0, {16, -40}}, {0.35f, {0, 0}}, {0.5f, {0, 0}}, {1, {16, -40}}})
        .Scale(hand, {{0.3f, 1}, {0.42f, 0.88f}, {0.6f, 1}});
  });
}

// Fades in at 260, travels 520 to the left between 0.3 and 1.3, and is gone by 1.6. The pass lasts
// until 1.9, so the return to the right happens unseen.
Piece SwipingHand() {
  return Hand([](Object& hand) {
    return Clip()
        .MoveX(hand.Get<UIRect>(), {{0.3f, 260}, {1.3f, -260, Ease::InOutCubic}})
        .Alpha(hand.Get<Image>(), {{0, 0}, {0.25f, 1}, {1.3f, 1}, {1.6f, 0}})
        .Lasting(1.9f);
  });
}

}  // namespace tavrin
