/*
 * Builds the powerup row and runs its buttons. AddPowerupRow makes the row with the hint button,
 * and PowerupRowUI::Init starts the buttons if the row is unlocked for the current pack. A click
 * goes through the virtual ButtonClicked to the powerup, while the count label follows the
 * setting's OnChange. Init adds the listeners that ResetObject removes, so a second Init needs a
 * ResetObject before it.
 */
#include "gameplay/hints/powerup_buttons.h"

#include "core/popups/popup_screen.h"
#include "engine/animation/animator.h"
#include "gameplay/flow/flow_events.h"
#include "gameplay/hints/powerup_effects.h"
#include "state/progress/progress_settings.h"
#include "state/wallet/wallet_settings.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

const LevelInformation& CurrentLevel() { return Progress().currentLevel.GetValue(); }

HintsPowerupButton& AddHintButton(Object& row) {
  using Base = BasePowerupButton;
  // The config is filled in step by step as the pieces are built. The button keeps its own copy,
  // so every pointer has to be set before the final Add.
  Base::Config config{.unlockableItem = UnlockableItem::Powerup1, .powerupCount = &Wallet().hints};
  Object *bulb = nullptr, *badge = nullptr, *lock = nullptr;
  const Piece lockSign = Column(
      {Icon("ui/icon/lock", 96), Headline(Keys::Common_Number_MissionNumber, 38).Into(config.unlockedAtLabel)}, 0);
  Object& root = ToneButton("Hint", Tone::Yellow, {200, 196}, Icon("ui/glyph/hint", 124).Into(bulb))
                     .Into(config.button)
                     .With(CountBadge("").Into(config.powerupCountText).Into(badge))
                     .With(lockSign.Into(lock))
                     .AddTo(row);

  const Clip hop =
      Clip().Scale(root, {{0, 1}, {0.15f, 1.22f, Ease::OutQuad}, {0.55f, 1, Ease::OutBounce}}).With(Wiggle(*bulb));
  // The scaling in a hop lasts 0.55 seconds, so starts at 0, 0.8 and 1.6 leave it at rest for 0.25
  // seconds in between.
  const Clip threeHops = Clip(hop).With(hop, 0.8f).With(hop, 1.6f);
  // The caption is shrunk away and not deactivated, which would make it forget its number.
  const SwitchClips locked{.off = Clip().Scale(*lock, 0), .on = Clip().Scale(*bulb, 0).Scale(*badge, 0), .fade = 0};
  config.animator = &root.Add<Animator>(AnimatorController()
                                            .Switch(Base::ANIM_LOCKED, locked)
                                            .OneShot(Base::ANIM_CLICKED, Bump(*badge).With(Wiggle(*bulb)))
                                            .OneShot(Base::ANIM_TUTORIAL, Clip().With(threeHops, 0.6f))
                                            .OneShot(BounceEffect::ANIM_BOUNCE, threeHops));
  return root.Add<HintsPowerupButton>(config, root.Add<BounceEffect>(*config.animator));
}

}  // namespace

void BasePowerupButton::Init() {
  unlocked = Unlockables().IsUnlocked(config.unlockableItem, CurrentLevel().packIndex);
  config.button->SetInteractable(unlocked);
  // The label is set even when the button is unlocked; the Locked switch decides whether it is
  // seen.
  config.unlockedAtLabel->SetArgs({Unlockables().GetLevelForUnlock(config.unlockableItem)});
  config.animator->SetBool(ANIM_LOCKED, !unlocked);
  config.animator->ResetTrigger(ANIM_CLICKED);
  config.animator->ResetTrigger(ANIM_TUTORIAL);
  // A locked button stops here, with no click or count listener of its own.
  if (!unlocked) return;

  ShowCount(config.powerupCount->GetValue());
  // ButtonClicked is virtual, so a click on the hint button lands in HintsPowerupButton's override
  // although the base method is named here.
  config.button->OnClick().AddListener(this, &BasePowerupButton::ButtonClicked);
  config.powerupCount->OnChange.AddListener(this, &BasePowerupButton::ShowCount);
}

void BasePowerupButton::ResetObject() {
  config.button->OnClick().RemoveListeners(this);
  config.powerupCount->OnChange.RemoveListeners(this);
}

void BasePowerupButton::ButtonClicked() {
  if (!CanUsePowerup()) return;
  Powerup()->UsePowerup();
  PlayButtonClickEffect();
}

// Clears both one-shot triggers first, so that a click and the tutorial are not left waiting
// together.
void BasePowerupButton::PlayOnly(AnimatorParameter trigger) {
  config.animator->ResetTrigger(ANIM_CLICKED);
  config.animator->ResetTrigger(ANIM_TUTORIAL);
  config.animator->SetTrigger(trigger);
}

void BasePowerupButton::ShowCount(int count) { config.powerupCountText->SetText(std::to_string(count)); }

void HintsPowerupButton::Init() {
  hintPowerup.Init(*config.powerupCount, *Progress().levelSave.GetValue());
  BasePowerupButton::Init();
  // Has to follow the base Init, which resets the tutorial trigger and would wipe out the one set
  // here.
  CheckFTUE();
  bounceEffect.Init();
  // A purchase takes the same path as a click. The stock must already have been raised when the
  // event fires, or the popup opens again instead of the hint being used.
  FlowEvents().boughtHint.AddListener(this, &HintsPowerupButton::ButtonClicked);
}

void HintsPowerupButton::ResetObject() {
  BasePowerupButton::ResetObject();
  hintPowerup.ResetObject();
  bounceEffect.ResetObject();
  FlowEvents().boughtHint.RemoveListeners(this);
}

// With stock, the click is passed on to the base. Without it, the popup opens only while some
// ribbon still lacks a hint; otherwise nothing happens.
void HintsPowerupButton::ButtonClicked() {
  if (config.powerupCount->GetValue() > 0) {
    BasePowerupButton::ButtonClicked();
  } else if (!hintPowerup.HintShownForAllTavrin()) {
    Show(PopupScreen::OutOfHint);
  }
}

void HintsPowerupButton::CheckFTUE() {
  // The unlock level counts from 1 and packIndex from 0: an item unlocked at 3 has its tutorial in
  // the first level of pack index 2.
  const int unlockPack = Unlockables().GetLevelForUnlock(config.unlockableItem) - 1;
  if (CurrentLevel().levelIndex == 0 && CurrentLevel().packIndex == unlockPack) PlayOnly(ANIM_TUTORIAL);
}

void PowerupRowUI::Init() {
  const bool unlocked = Unlockables().IsUnlocked(unlockableItem, CurrentLevel().packIndex);
  GetObject().SetActive(unlocked);
  // In a locked row the buttons are never started, yet the row's ResetObject still resets them, so
  // a button's ResetObject must work without an Init before it.
  if (!unlocked) return;
  for (BasePowerupButton* button : powerupButtons) button->Init();
}

void PowerupRowUI::ResetObject() {
  for (BasePowerupButton* button : powerupButtons) button->ResetObject();
}

PowerupRowUI& AddPowerupRow(Object& parent, const Placement& placement) {
  Object& row = Row({}).Named("Powerups").Placed(placement.Fitted(Fit::Both)).AddTo(parent);
  return row.Add<PowerupRowUI>(std::vector<BasePowerupButton*>{&AddHintButton(row)});
}

}  // namespace tavrin
