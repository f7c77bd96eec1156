/*
 * Builds the top bar with its progress dots, clock and Pelko, and slides it in or out as play
 * starts, stops, ends in a win or gives way to a dialog's counters. TopUI starts its parts itself,
 * and only if the bar is unlocked. Every slide goes through MoveTo, which keeps a single tween.
 */
#include "gameplay/hud/top_ui.h"

#include "core/animation/animator_constants.h"
#include "core/signals/application_signals.h"
#include "core/signals/level_signals.h"
#include "engine/animation/animator.h"
#include "gameplay/hud/hud_layout.h"
#include "gameplay/hud/level_timer_ui.h"
#include "gameplay/hud/pelko_animation.h"
#include "state/application/game_state_manager.h"
#include "state/progress/level_pack_manager.h"
#include "ui/kit/kit.h"

namespace tavrin {

using namespace kit;

namespace {

// No pack may have more levels than this: the images and the clips are made for level numbers 1 to
// 5 only.
constexpr int kMostDots = 5;

/// The dots while the level of that number is played.
Clip DotsAt(const std::vector<Object*>& dots, int levelNumber) {
  Clip clip;
  // At level 3, dots 0 and 1 are done and dot 2 is the current one; the rest keep the sprite they
  // were built with.
  for (int i = 0; i + 1 < levelNumber; ++i) clip.Sprites(dots[i]->Get<Image>(), "ui/progress/dot_done");
  Object& current = *dots[levelNumber - 1];
  clip.Sprites(current.Get<Image>(), "ui/progress/dot_current");
  return clip.Scale(current, {{0, 1.05f}, {0.7f, 1.22f}, {1.4f, 1.05f}}).Loop();
}

ProgressUI& AddProgressUI(Object& bar) {
  ProgressUI::Config config;
  Heading(Keys::Common_Number_MissionNumber, 58).Size(520, 76).At(Anchor::Top, {0, -58}).Into(config.label).AddTo(bar);
  const Piece dots = Row(Pieces(kMostDots, Picture("ui/progress/dot_todo").Into(config.dots)), 14);
  Object& row =
      Surface("ui/counter_dark", {14, 4, 14, 4}, dots).Named("Dots").At(Anchor::Bottom, kDotsBelowBar).AddTo(bar);

  std::vector<std::pair<int, Clip>> clips;
  for (int number = 1; number <= kMostDots; ++number) clips.emplace_back(number, DotsAt(config.dots, number));
  config.dotAnimator = &row.Add<Animator>(AnimatorController().Select(AnimatorConstants::Progress, std::move(clips)));
  return row.Add<ProgressUI>(std::move(config));
}

}  // namespace

void ProgressUI::Init() {
  const LevelInformation& level = Progress().currentLevel.GetValue();
  const int levelCount = level.isFreePlay ? 0 : LevelPackManager::CurrentPackLevelCount();
  // This object is the row of dots alone, so free play hides the dots and keeps the label.
  GetObject().SetActive(levelCount > 0);
  for (int i = 0; i < std::ssize(config.dots); ++i) config.dots[i]->SetActive(i < levelCount);
  config.label->SetArgs({level.packIndex + 1});
  config.dotAnimator->SetInteger(AnimatorConstants::Progress, level.levelIndex + 1);
}

void TopUI::Init() {
  unlocked = Unlockables().IsUnlocked(config.unlockableItem, Progress().currentLevel.GetValue().packIndex);
  if (!unlocked) return Hide();

  config.progressUI->Init();
  config.levelTimerUI->Init();
  config.pelkoAnimation->Init();
  GameStateChanged(GameStateManager::CurrentState());
  Signal::Get<GameStateSignal>().AddListener(this, &TopUI::GameStateChanged);
  Signal::Get<LevelCompletedSignal>().AddListener(this, &TopUI::LevelCompleted);
  DialogWalletShown().OnChange.AddListener(this, &TopUI::WalletChanged);
}

void TopUI::ResetObject() {
  // Ends a slide at its target. It comes before the locked check because a locked bar slides too,
  // through Hide.
  tween.Complete();
  if (!unlocked) return;
  config.levelTimerUI->ResetObject();
  config.pelkoAnimation->ResetObject();
  Signal::RemoveListeners<GameStateSignal, LevelCompletedSignal>(this);
  DialogWalletShown().OnChange.RemoveListeners(this);
  steppedAside = false;
}

void TopUI::GameStateChanged(GameState state) {
  const bool inPlay = state == GameState::Playing || state == GameState::Paused;
  steppedAside = inPlay && DialogWalletShown().GetValue();
  inPlay && !steppedAside ? Show() : Hide();
}

// Counters that close bring the bar back only if it stepped aside for them; if it was hidden for
// another reason, it stays hidden.
void TopUI::WalletChanged() {
  if (DialogWalletShown().GetValue() || steppedAside) GameStateChanged(GameStateManager::CurrentState());
}

void TopUI::LevelCompleted() {
  Hide();
  // Hide has just made a new tween, so the delay must be set after it; set before, it would go to
  // the tween that MoveTo kills.
  tween.SetDelay(config.cheerTime);
}

void TopUI::MoveTo(Vector2 position) {
  tween.Kill();
  tween = Tween::Move(GetRect(), position, config.moveParam);
}

TopUI& AddTopUI(Object& parent) {
  TopUI::Config config;
  UIRect& rect = AddRect(parent, "TopBar", Placement::TopEdge(kTopBarHeight, -config.hidePosition.y));
  Object& bar = rect.SetCatchesTouches().GetObject();
  Backdrop("ui/top_bar").Stretched({.top = -20}).AddTo(bar);
  config.progressUI = &AddProgressUI(bar);
  config.levelTimerUI = &AddLevelTimerUI(bar, Placement::At(Anchor::Top, kClockPosition));
  config.pelkoAnimation = &AddPelkoAnimation(bar, Placement::At(Anchor::TopLeft, {140, -110}, {196, 196}));
  // TopUI copies the config, so the pointers to its parts must be filled in by now.
  return bar.Add<TopUI>(config);
}

}  // namespace tavrin
