#include "menu/popups/covers/action_loading_popup.h"

#include "services/sdk/sdk.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

constexpr float kBallSize = 190;
/// One turn of the ball, which rolls on the spot and kicks up dust behind it.
constexpr float kTurnSeconds = 0.9f;

Clip Roll(Object& ball) { return Clip().Rotate(ball, {{0, 0}, {kTurnSeconds, -360, Ease::Linear}}).Loop(); }

/// A little hop at each sleeper.
Clip Jolt(Object& ball) {
  return Clip()
      .MoveY(ball, {{0, 0}, {kTurnSeconds / 4, 10, Ease::OutCubic}, {kTurnSeconds / 2, 0, Ease::InCubic}})
      .Loop();
}

Clip Trail(Object& puff, float delay) {
  return Clip()
      .MoveX(puff, {{0, 0}, {delay, 0}, {delay + 0.6f, -70, Ease::OutCubic}})
      .Scale(puff, {{0, 0}, {delay, 0}, {delay + 0.2f, 1, Ease::OutBack}, {delay + 0.6f, 0.3f}})
      .Lasting(1.2f)
      .Loop();
}

/// Pelko, hurried into a ball, rolling along a rail.
Piece RollingPelko() {
  const Piece ball = Layers({kBallSize, kBallSize}, {Picture("pelko/ball", kBallSize).Animated(Roll)}).Animated(Jolt);
  const auto puff = [](float delay) {
    return Icon("ui/fx/puff", 64).Animated([delay](Object& o) { return Trail(o, delay); });
  };
  // Placed by their centres; the rail's top is 48 above the bottom, and the ball stands on it.
  return Layers({440, 250},
                {Picture("story/short_rail").At(Anchor::Bottom, {0, 40}), puff(0).At(Anchor::Bottom, {-110, 80}),
                 puff(0.6f).At(Anchor::Bottom, {-80, 110}), ball.At(Anchor::Bottom, {0, 44 + kBallSize / 2})});
}

}  // namespace

void ActionLoadingPopup::OnUpdate() { card.SetAlpha(Sdk().store.Asking() || Sdk().ads.OnScreen() ? 0.0f : 1.0f); }

Template<ActionLoadingPopup> ActionLoadingPopupTemplate() {
  return {"ActionLoading", [](Object& root) -> ActionLoadingPopup& {
            CanvasGroup* group = nullptr;
            const Piece card =
                Panel(Column({RollingPelko(), Heading(Keys::Popup_ActionLoading_Loading, 60)}, 20), {60, 60, 50, 80});
            const PopupView view = Overlay(root, {.content = {card.Width(600).Pops().Into(group)}});
            return root.Add<ActionLoadingPopup>(view.Parts(PopupScreen::ActionLoading), *group);
          }};
}

}  // namespace tavrin
