#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/events/game_event.h"
#include "engine/math/rect.h"
#include "engine/time/tween.h"
#include "gameplay/level/setup/setup_level.h"
#include "gameplay/tutorial/tutorial_screen.h"

namespace tavrin {

class Animator;
class Sprite;
class SpriteRenderer;

// The tutorial elements that watch the board or draw on it.

/// Sprites that fade together, with an optional box whose animator has the bool "Shown".
class TutorialGroup final : public BaseTutorialElement {
 public:
  explicit TutorialGroup(std::vector<SpriteRenderer*> spriteRenderers, Animator* tutorialBoxAnimator = nullptr)
      : spriteRenderers(std::move(spriteRenderers)), tutorialBoxAnimator(tutorialBoxAnimator) {}

  void Init() override;
  void ResetObject() override;
  void FadeIn();
  void FadeOut(Tween::Callback onCompletion = {});

 private:
  void Fade(float from, float to, const TweenParamSet& param);
  void SetAlpha(float alpha);
  void ShowBox(bool shown);

  std::vector<SpriteRenderer*> spriteRenderers;
  Animator* tutorialBoxAnimator;
  TweenParamSet fadeIn{0.3f, 0.4f};
  TweenParamSet fadeOut{0.2f};
  Tween tween;
};

/// Veils the board and keeps input from it until it is uncovered.
class TutorialCoverLevel final : public BaseTutorialElement {
 public:
  explicit TutorialCoverLevel(SpriteRenderer& spriteRenderer, float alpha = 0.5f)
      : spriteRenderer(spriteRenderer), alpha(alpha) {}

  void Init() override { Cover(); }
  void ResetObject() override;
  void Cover();
  void Uncover();

 private:
  void OnCreated() override;

  SpriteRenderer& spriteRenderer;
  float alpha;
  TweenParamSet fadeParam{0.4f};
  Tween fadeTween;
};

class FadeSpriteOnCall final : public BaseTutorialElement {
 public:
  FadeSpriteOnCall(BoolGameEvent& fadeEvent, SpriteRenderer& spriteRenderer, bool visibleAtStart)
      : fadeEvent(fadeEvent), spriteRenderer(spriteRenderer), visibleAtStart(visibleAtStart) {}

  void Init() override;
  void ResetObject() override;

 private:
  BoolGameEvent& fadeEvent;
  SpriteRenderer& spriteRenderer;
  bool visibleAtStart;
  TweenParamSet fadeParam{0.4f};
  Tween fadeTween;
};

/// Holds an effect back until the mask is lifted.
class FTUE_1_1_ToogleVFX final : public BaseTutorialElement {
 public:
  FTUE_1_1_ToogleVFX(BoolGameEvent& toggleEvent, bool initialToogleValue, BoolGameEvent& maskToggleEvent)
      : toggleEvent(toggleEvent), maskToggleEvent(maskToggleEvent), initialToogleValue(initialToogleValue) {}

  void Init() override;
  void ResetObject() override { maskToggleEvent.RemoveListeners(this); }

 private:
  BoolGameEvent& toggleEvent;
  BoolGameEvent& maskToggleEvent;
  bool initialToogleValue;
};

/// Takes the level's trains away, and has them arrive on an event instead.
class CustomTrainSetup final : public BaseTutorialElement {
 public:
  CustomTrainSetup(std::unique_ptr<ISetupLevel> trainSetup, GameEvent& initTrainEvent)
      : trainSetup(std::move(trainSetup)), initTrainEvent(initTrainEvent) {}

  void Init() override;
  void ResetObject() override { initTrainEvent.RemoveListeners(this); }

 private:
  void InitTrains();

  std::unique_ptr<ISetupLevel> trainSetup;
  GameEvent& initTrainEvent;
};

/// Tells when a ribbon comes to an exit of an unsolved board, and when it leaves again.
class IncorrectPathEventSender final : public BaseTutorialElement {
 public:
  IncorrectPathEventSender(GameEvent& incompletePathEvent, GameEvent& detachedRibbonEvent)
      : incompletePathEvent(incompletePathEvent), detachedRibbonEvent(detachedRibbonEvent) {}

  void Init() override;
  void ResetObject() override;

 private:
  GameEvent& incompletePathEvent;
  GameEvent& detachedRibbonEvent;
};

/// Stands on the first ribbon's start, and is "Shown" until the player has once pulled a ribbon back.
class ResetRibbonTutorial final : public BaseTutorialElement {
 public:
  explicit ResetRibbonTutorial(Animator& animator) : animator(animator) {}

  void Init() override;
  void ResetObject() override;

 private:
  void Dismiss();

  Animator& animator;
};

/// Keeps a lesson's pointing finger, whose fingertip is its sprite's pivot, wholly on the screen: it comes from the
/// other side, across or up and down, where from its usual side its hand would leave what the camera sees somewhere
/// along its motion. It sits on the finger's object.
class FingerStaysOnScreen final : public Component {
 public:
  /// In its motion the finger grows to `largestScale`.
  FingerStaysOnScreen(SpriteRenderer& finger, float largestScale) : finger(finger), largestScale(largestScale) {}

  /// Where the fingertip goes, in the space of the finger's parent.
  void Covers(Rect tips) { this->tips = tips; }

  /// Where the hand lies from its usual side, from its fingertip, at that scale.
  static Rect HandOf(Sprite finger, float scale);
  /// Whether to mirror it across and up, so that it stays in `view` as its fingertip goes over `tips`.
  static std::pair<bool, bool> Sides(const Rect& hand, const Rect& tips, const Rect& view);

 private:
  void OnLateUpdate() override;

  SpriteRenderer& finger;
  float largestScale;
  std::optional<Rect> tips;
};

/// A finger that traces the first ribbon's way, for as long as that ribbon lies at its start.
class Tutorial_1_FingerAnimation final : public BaseTutorialElement {
 public:
  /// It gives the animator its controller. The finger is below the animator's object, at the board's origin.
  Tutorial_1_FingerAnimation(Animator& animator, Object& finger) : animator(animator), finger(finger) {}

  void Init() override;
  void ResetObject() override;

 private:
  Animator& animator;
  Object& finger;
  Vector2Int startPoint;
};

}  // namespace tavrin
