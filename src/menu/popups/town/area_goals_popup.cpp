/*
 * Builds and runs the popup in which stars buy the next goals of a town area. Init picks the
 * current area; UpdateButtons then turns the open goals of its incomplete group into pooled
 * GoalButton rows, while UpdateProgress drives the bar and the gift beside it. A row handles its
 * own press, and the popup learns of the purchase through GameAreaGoalCompletedSignal, finds the
 * row by its goal and hands it to GoalCompletedEffect, which closes the popup at the end. Init has
 * to run before Show, since both updates dereference currentArea.
 */
#include "menu/popups/town/area_goals_popup.h"

#include "core/animation/animator_constants.h"
#include "core/audio/sounds.h"
#include "core/pooling/spawn_manager.h"
#include "menu/popups/town/town_speech_look.h"
#include "state/progress/level_pack_manager.h"
#include "state/town/game_area_goals_manager.h"
#include "state/wallet/wallet_settings.h"
#include "ui/effects/particle_targets.h"
#include "ui/labels/currency_label.h"

namespace tavrin {

using namespace kit;

void AreaGoalsPopup::Init() {
  PopupBase::Init();
  config.starLabel->Init();
  UpdateCurrentArea();
  config.closeButton->OnClick().AddListener(this, &AreaGoalsPopup::ExitClicked);
  config.infoButton->OnClick().AddListener(this, &AreaGoalsPopup::InfoClicked);
  Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, &AreaGoalsPopup::UpdateCurrentArea);
}

// Undoes Init and, when the popup is reset while open, Show as well: GameAreaGoalCompletedSignal
// is dropped here as it is in Hide.
void AreaGoalsPopup::ResetObject() {
  PopupBase::ResetObject();
  config.starLabel->ResetObject();
  DespawnButtons();
  config.closeButton->OnClick().RemoveListeners(this);
  config.infoButton->OnClick().RemoveListeners(this);
  Signal::RemoveListeners<MoveToNewGameAreaSignal, GameAreaGoalCompletedSignal>(this);
}

void AreaGoalsPopup::Show() {
  // Asked before PopupBase::Show, so that a second Show on an open popup does not add the listener
  // again and play the effect twice.
  if (!Showing())
    Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, &AreaGoalsPopup::PlayGoalCompletedEffect);
  PopupBase::Show();
  // The list is made anew at each Show and not at a purchase: the bought row has to stay for its
  // effect, and the next Show leaves it out.
  UpdateButtons();
  UpdateProgress();
  const bool mustBuild = CheckFTUE();
  config.ftueFinger->SetActive(mustBuild);
  config.closeButton->GetObject().SetActive(!mustBuild);
  config.infoButton->GetObject().SetActive(!mustBuild);
}

void AreaGoalsPopup::Hide() {
  PopupBase::Hide();
  Signal::RemoveListeners<GameAreaGoalCompletedSignal>(this);
}

// Looks for a goal that is both open and affordable in the incomplete group of the current area.
// The null test on the group has to come before its goals are read. Affordability counts because
// Show takes away the close and info buttons on true: if the player can pay for none of the open
// goals, the popup keeps both.
bool AreaGoalsPopup::CheckFTUE() {
  const AreaGoals::Group* group = GetIncompleteGoalGroup(CurrentArea());
  return LevelPackManager::GetLastestPackIndex() == 1 && group &&
         std::ranges::any_of(group->Goals(), [](const Goal& goal) {
           return !IsGoalCompleted(goal, CurrentArea()) && HasEnoughCurrency(goal);
         });
}

void AreaGoalsPopup::ExitClicked() {
  Hide();
  config.closeSound->Play();
}

void AreaGoalsPopup::InfoClicked() {
  Hide();
  // The qualifier is needed, since the member Show would otherwise hide the free function of that
  // name.
  tavrin::Show(PopupScreen::FTUE_StarInformation);
}

void AreaGoalsPopup::UpdateCurrentArea() {
  currentArea = &CurrentArea();
  UpdateButtons();
  UpdateProgress();
}

// Despawns the old rows first, so that repeated calls do not double them. Of three goals with one
// completed, two rows are spawned; without an incomplete group the list stays empty.
void AreaGoalsPopup::UpdateButtons() {
  DespawnButtons();
  const AreaGoals::Group* group = GetIncompleteGoalGroup(*currentArea);
  if (!group) return;
  for (const Goal& goal : group->Goals()) {
    if (IsGoalCompleted(goal, *currentArea)) continue;
    activeGoals.push_back(&SpawnManager::Spawn(GoalButtonTemplate(), config.buttonParent));
    activeGoals.back()->Init(goal);
  }
}

void AreaGoalsPopup::DespawnButtons() {
  // The exchange empties activeGoals before the first despawn, so the member never holds a row
  // that has gone back to the pool. On an empty list nothing happens.
  for (GoalButton* button : std::exchange(activeGoals, {})) SpawnManager::Despawn(*button);
}

void AreaGoalsPopup::UpdateProgress() {
  // One fraction feeds both the bar and the animator, whose blend runs from 0 to 1. The label
  // shows counts instead, such as 3/8 for three of eight goals.
  const float share = GetGoalsCompletedPercent(*currentArea);
  config.progressBar->SetFillAmount(share);
  config.progressLabel->SetText(
      fmt::format("{}/{}", GetGoalsCompletedCount(*currentArea), currentArea->Goals().GetCount()));
  config.progressAnimator->SetFloat(AnimatorConstants::Progress, share);
}

void AreaGoalsPopup::PlayGoalCompletedEffect(const Goal& goal) {
  config.ftueFinger->SetActive(false);
  // Goals are matched by address, not by value, so the signal has to carry the same Goal object
  // that Init gave the row. If no row shows that goal, no effect is played.
  const auto found = std::ranges::find(activeGoals, &goal, &GoalButton::GetGoal);
  if (found != activeGoals.end()) config.goalCompletedEffect->Play(**found);
}

Template<AreaGoalsPopup> AreaGoalsPopupTemplate() {
  return {"AreaGoalsPopup", [](Object& root) -> AreaGoalsPopup& {
            AreaGoalsPopup::Config config;
            GoalCompletedEffect::Config effect;
            Object* gift = nullptr;
            const Piece stars = Effect("Stars", {.sprites = {"ui/icon/star"},
                                                 .bursts = {{}},
                                                 .direction = {190, 240},
                                                 .lifetime = 0.6f,
                                                 .speed = {700, 1000},
                                                 .size = 104,
                                                 .spin = {-300, 300},
                                                 .drag = 3,
                                                 .sizeOverLife = {{0, 0.7f}, {0.4f, 1.2f}, {1, 0.7f}}});
            const PopupView view = Dialog(
                root,
                {.title = Keys::Popup_AreaGoals_BuildTasks,
                 .tone = Tone::Orange,
                 .hero = PelkoFigure(PelkoMood::Hammer, 340),
                 .closable = true,
                 .body = Column(
                     {Body(Keys::Popup_AreaGoals_Description, 46),
                      Row({ProgressMeter(Tone::Green, "").Into(config.progressBar, "Fill").Into(config.progressLabel),
                           Icon("ui/icon/gift", 104).Into(gift)},
                          12),
                      Column({Column({}, 16).Named("Goals").Wide().Into(config.buttonParent)})
                          .With(TappingHand().At(Anchor::TopRight, {-100, -140}).Into(config.ftueFinger)),
                      LinkButton("Info", Keys::Popup_FTUEStars_HowToPlay).Into(config.infoButton)},
                     26),
                 .wallet = CurrencyCounter(CurrencyLabelType::Stars, Wallet().stars)
                               .With(stars.At(Anchor::Left, {20, 0}).Into(effect.starParticles))
                               .Into(config.starLabel)});
            // Into fills the pointers in config, effect and gift while Dialog builds the pieces,
            // so whatever reads them has to come after that call.
            config.closeButton = view.close;
            config.closeSound = view.closeSound;

            // The gift at the end of the bar grows restless as that fills.
            AnimatorController restless;
            // The resting end of the blend is an empty clip as long as the pulse, so both ends
            // share one length. At a share of 0.5 the gift moves halfway between rest and the full
            // pulse.
            restless.AddLayer().Blend("Waiting", AnimatorConstants::Progress,
                                      {{0, Clip().Lasting(Pulse(*gift).Length()).Loop()}, {1, Pulse(*gift)}});
            config.progressAnimator = &gift->Add<Animator>(std::move(restless));
            config.progressAnimator->SetKeepsState(true);

            effect.starLabel = config.starLabel;
            effect.targetPosition =
                &root.Add<ParticleSystemTargetPosition>(*effect.starParticles, Curve{{0, 0.2f}, {0.7f, 1.2f}});
            effect.starSound = &AddUiSound(root, "ui/star");
            config.goalCompletedEffect = &root.Add<GoalCompletedEffect>(effect);
            return root.Add<AreaGoalsPopup>(view.Parts(PopupScreen::AreaGoalsPopup), config);
          }};
}

}  // namespace tavrin
