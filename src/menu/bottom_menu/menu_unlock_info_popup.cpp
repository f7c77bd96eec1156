/*
 * Shows a bubble over a locked menu button that was tapped. ShowMenuUnlockInfoSignal brings the
 * screen, position and text; ShowUnlockInfo fills and places the bubble, then a trigger lets the
 * animator show it and hide it again. AddMenuUnlockInfo builds the objects and the animator's
 * states, but listening starts only with Init.
 */
#include "menu/bottom_menu/menu_unlock_info_popup.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "ui/kit/kit.h"

namespace tavrin {

void MenuUnlockInfoPopup::Init() {
  Signal::Get<ShowMenuUnlockInfoSignal>().AddListener(this, &MenuUnlockInfoPopup::ShowUnlockInfo);
  Signal::Get<GamePausedSignal>().AddListener(this, &MenuUnlockInfoPopup::OnGamePaused);
}

void MenuUnlockInfoPopup::ResetObject() {
  ResetTriggers();
  Signal::RemoveListeners<ShowMenuUnlockInfoSignal, GamePausedSignal>(this);
}

void MenuUnlockInfoPopup::ShowUnlockInfo(MenuScreen screen, Vector2 position, const std::string& message) {
  config.label->SetText(message);
  // A Reset left over from an earlier resume would otherwise hide the new bubble at once.
  ResetTriggers();
  config.animator->SetTrigger(AnimatorConstants::Show);

  const bool offCenter = std::ranges::count(config.useOffCenterOn, screen) > 0;
  const bool toTheLeft = offCenter && position.x < 0;
  float pivot = 0.5f;
  // The pivot shifts the bubble towards the middle of the screen. With the default 0.75 and a
  // width of 396, a button at x = 300 gets a bubble from 3 to 399, and one at x = -300 uses 0.25
  // and gets -399 to -3. An x of 0 counts as right.
  if (offCenter) pivot = toTheLeft ? 1 - config.offCenterXPivot : config.offCenterXPivot;
  config.background->SetSprite(!offCenter  ? config.centeredBGImage
                               : toTheLeft ? config.offCenterLeftBGImage
                                           : config.offCenterBGImage);
  UIRect& bubble = *config.contentTransform;
  bubble.SetPivot({pivot, bubble.Pivot().y});
  bubble.SetAnchoredPosition({position.x, config.yPosition});
}

void MenuUnlockInfoPopup::OnGamePaused(bool paused) {
  // Only the end of a pause hides the bubble; its start changes nothing.
  if (!paused) config.animator->SetTrigger(AnimatorConstants::Reset);
}

void MenuUnlockInfoPopup::ResetTriggers() {
  config.animator->ResetTrigger(AnimatorConstants::Reset);
  config.animator->ResetTrigger(AnimatorConstants::Show);
}

MenuUnlockInfoPopup& AddMenuUnlockInfo(Object& parent) {
  using namespace kit;
  MenuUnlockInfoPopup::Config config{.useOffCenterOn = {MenuScreen::Store, MenuScreen::Settings}};
  Object& root = AddRect(parent, "UnlockInfo", Placement::Stretch()).GetObject();
  Object& bubble = Backdrop(config.centeredBGImage)
                       .Placed(Placement::Inside(Anchor::Bottom, {}, {396, 162}))
                       .Into(config.background)
                       .Into(config.contentTransform)
                       .With(Number("", 42).Stretched({28, 14, 28, 52}).Into(config.label))
                       .AddTo(root);

  AnimatorController controller;
  AnimatorLayer& layer = controller.AddLayer();
  layer.State("Hidden", Clip().Active(bubble, false)).To("Shown").On(AnimatorConstants::Show);
  // The bubble grows for 0.25 s, stays until 2.2 s and is gone at 2.4 s, after which the state
  // falls back to Hidden.
  const Clip appear = Clip().Scale(bubble, {{0, 0}, {0.25f, 1, Ease::OutBack}, {2.2f, 1}, {2.4f, 0, Ease::InBack}});
  layer.State("Shown", appear).Then("Hidden");
  // A tap on a locked button while the bubble is up starts the clip again, so the new text gets
  // its full time.
  layer.From("Shown").To("Shown").On(AnimatorConstants::Show);
  layer.From("Shown").To("Hidden").On(AnimatorConstants::Reset);
  config.animator = &root.Add<Animator>(std::move(controller));
  return root.Add<MenuUnlockInfoPopup>(std::move(config));
}

}  // namespace tavrin
