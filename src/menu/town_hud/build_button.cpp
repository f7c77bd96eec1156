/*
 * Runs the town's build button: its progress bar, its badge with the number of goals the player
 * can afford, and the animation after a goal is completed. Both components keep a pointer to the
 * current area and renew it when the town moves on, so UpdateCurrentArea has to run before
 * anything that reads it. Two bars lie on top of each other: the lower one grows first to show the
 * gain, and the upper one catches up when the sequence ends.
 */
#include "menu/town_hud/build_button.h"

#include "core/animation/animation_sequencer.h"
#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/signals/wallet_signals.h"
#include "menu/town_hud/town_button_look.h"
#include "state/town/game_area_goals_manager.h"
#include "town/town_events.h"

namespace tavrin {

using namespace kit;
using TownButtonLook::ANIM_BOUNCE;
using TownButtonLook::ANIM_IMPACT;

void BuildButtonNotification::Init() {
  // Comes before the listeners, since UpdateUI reads currentArea through the pointer set here.
  UpdateCurrentArea();
  Signal::Get<StarValueChangedSignal>().AddListener(this, &BuildButtonNotification::UpdateUI);
  Signal::Get<GameAreaProgressChangedSignal>().AddListener(this, &BuildButtonNotification::UpdateUI);
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &BuildButtonNotification::UpdateCurrentArea);
}

void BuildButtonNotification::ResetObject() {
  Signal::RemoveListeners<StarValueChangedSignal, GameAreaProgressChangedSignal, MoveToNewGameAreaSignal>(this);
}

void BuildButtonNotification::UpdateCurrentArea() {
  currentArea = &CurrentArea();
  UpdateUI();
}

void BuildButtonNotification::UpdateUI() {
  const int count = GetAffordableGoalsCount();
  // The badge is hidden through its alpha, so its object stays active and the label is kept up to
  // date even at 0.
  canvasGroup.SetAlpha(count > 0 ? 1 : 0);
  countLabel.SetText(std::to_string(count));
}

int BuildButtonNotification::GetAffordableGoalsCount() const {
  const AreaGoals::Group* group = GetIncompleteGoalGroup(*currentArea);
  // Without an incomplete group there is nothing left to buy, and the badge disappears.
  if (!group) return 0;
  // Goals are tested one by one, without adding up their costs. If the player can pay for either
  // of two goals but not for both, the count is 2.
  return static_cast<int>(std::ranges::count_if(group->Goals(), [this](const Goal& goal) {
    return !IsGoalCompleted(goal, *currentArea) && HasEnoughCurrency(goal);
  }));
}

void BuildButton::Init() {
  UpdateCurrentArea();
  config.notification->Init();
  TownEvents().buildButton.SetValue(GetObject());
  config.button->OnClick().AddListener(this, &BuildButton::Clicked);
  TownEvents().updateButtonState.AddListener(this, &BuildButton::UpdateCurrentArea);
  Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &BuildButton::GoalCompleted);
}

void BuildButton::ResetObject() {
  tween.Kill();
  config.notification->ResetObject();
  // Clears an impact that was triggered but not yet played, so that it does not go off after the
  // reset.
  config.animator->ResetTrigger(ANIM_IMPACT);
  config.animator->SetBool(ANIM_BOUNCE, false);
  config.button->OnClick().RemoveListeners(this);
  TownEvents().updateButtonState.RemoveListeners(this);
  Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
}

void BuildButton::Clicked() {
  config.clickSound->Play();
  Show(PopupScreen::AreaGoalsPopup);
}

void BuildButton::UpdateCurrentArea() {
  currentArea = &CurrentArea();
  UpdateAnimator();
  UpdateUI();
}

void BuildButton::UpdateAnimator() {
  // The button is shown as long as the area has a goal left to complete.
  config.animator->SetBool(AnimatorConstants::Shown, !AllGoalsCompleted(CurrentArea()));
}

void BuildButton::UpdateUI() {
  // Takes the tween out of the member before completing it. Completing can call UpdateUI again
  // through OnComplete, and that inner call then finds an empty tween and does not repeat the
  // work.
  std::exchange(tween, {}).Complete();
  for (Image* bar : {config.mainProgress, config.progressIncreased}) {
    bar->SetFillAmount(GetGoalsCompletedPercent(*currentArea));
  }
}

void BuildButton::GoalCompleted() {
  // Finishes an animation still running for an earlier goal, so that both bars stand at a settled
  // value before the next gain is shown.
  std::exchange(tween, {}).Complete();
  Image& increase = *config.progressIncreased;
  increase.SetColor(config.increasedColor);
  // The impact, the growth of the lower bar and the stretching of the bar's parent start together.
  // Then the colour fades to that of the main bar while the parent shrinks back, so the jump of
  // the main bar in UpdateUI is hard to notice.
  tween = Tween::Sequence(this)
              .AppendCallback([this] { PlayImpact(); })
              .Join(Tween::Fill(increase, GetGoalsCompletedPercent(*currentArea), config.progressParam))
              .Join(Tween::Scale(*config.progressParent, {1, config.progressSize}, config.progressSizeParam))
              .Append(Tween::Tint(increase, config.mainProgress->GetColor(), config.backToNormalParam))
              .Join(Tween::Scale(*config.progressParent, 1.0f, config.backToNormalParam))
              .OnComplete([this] { UpdateUI(); });
  // The sequence is also handed to the shared queue of goal animations, while the member keeps
  // hold of it for UpdateUI and ResetObject.
  GoalCompletedSequence::Append(TweenAnimationData(15, tween));
}

void BuildButton::PlayImpact() {
  // The bounce is switched off first so that it does not compete with the impact.
  config.animator->SetBool(ANIM_BOUNCE, false);
  config.animator->SetTrigger(ANIM_IMPACT);
}

BuildButton& AddBuildButton(Object& parent) {
  BuildButton::Config config;
  CanvasGroup* badge = nullptr;
  TextLabel* count = nullptr;
  // Makes a bar that fills lengthwise and stores its Image in the given pointer once built. The
  // padding of 4 on each side leaves 262 x 18 of the 270 x 26 frame.
  const auto bar = [](Color color, Image*& image) {
    return Backdrop("ui/shape/round_rect_small", color)
        .Stretched(Padding::All(4))
        .Then([](Object& object) { object.Get<Image>().SetFill(Image::Fill::Bar); })
        .Into(image);
  };
  // The order matters: the background lies at the bottom, the bar of the gain above it and the
  // main bar on top, so the gain is seen just where it reaches past the main bar.
  const Piece progress =
      Layers({270, 26}, {Backdrop("ui/shape/round_rect_small", Color::Hex(0x96500A)).Stretched(),
                         bar(Color::White(), config.progressIncreased), bar(Color::Hex(0xFFE45C), config.mainProgress)})
          .Into(config.progressParent);
  const Piece label = Row({Icon("ui/icon/build", 72), Number(Keys::MainMenu_Gameplay_Build, 64)}, 12);

  // Building the root fills the badge and count pointers and the bar pointers in config, so the
  // lines that use them must follow it.
  Object& root = TownButtonLook::Add(parent, "Build", Tone::Orange, Column({label, progress}, 2),
                                     CountBadge("0").Into(badge).Into(count));
  config.button = root.FindInChildren<Button>();
  config.clickSound = &AddUiSound(root, "ui/click");
  config.animator = &root.Get<Animator>();
  // The notification is added before the button because the button's Config needs a pointer to it.
  config.notification = &root.Add<BuildButtonNotification>(*badge, *count);
  return root.Add<BuildButton>(config);
}

}  // namespace tavrin
