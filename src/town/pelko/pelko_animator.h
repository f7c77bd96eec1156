#pragma once

#include "core/animation/tween_param_set.h"
#include "core/events/game_event.h"
#include "engine/animation/animator_parameter.h"
#include "engine/time/tween.h"
#include "town/scene/world_input_handler.h"

namespace tavrin {

class Animator;
class Canvas;

/// Tells a tap on Pelko from a drag that begins on him.
class PelkoTapReceiver final : public Component, public IInputReciever {
 public:
  void OnFingerDown(const Finger& touching) override { finger = touching; }
  int Order() const override { return 10; }

  Event<> OnTap;

 private:
  void OnUpdate() override;

  Finger finger;
};

/// Drives the Pelko who stands before the town: he rolls as it scrolls, and answers taps, buildings and packs.
class PelkoAnimator final : public Component, public IReset {
 public:
  static constexpr AnimatorParameter ANIM_TAP{"Tap"};
  static constexpr AnimatorParameter ANIM_TAP_COUNT{"TapCount"};
  static constexpr AnimatorParameter ANIM_BUILDING{"Building"};
  static constexpr AnimatorParameter ANIM_ROLLING{"Rolling"};
  /// -1 to the left, 1 to the right.
  static constexpr AnimatorParameter ANIM_ROLL_DIR{"RollSide"};
  static constexpr AnimatorParameter ANIM_LEVEL_FAILED{"LevelFailed"};
  static constexpr AnimatorParameter ANIM_LEVEL_COMPLETE{"LevelComplete"};
  static constexpr AnimatorParameter ANIM_RESET{"Reset"};
  static constexpr AnimatorParameter ANIM_FTUE_1{"FTUE"};
  /// He has begun a line in one of his bubbles.
  static constexpr AnimatorParameter ANIM_SPEAK{"Speak"};

  struct Config {
    Canvas* canvas = nullptr;
    Animator* animator = nullptr;
    Object* rollPivot = nullptr;
    PelkoTapReceiver* tapReceiver = nullptr;
    GameEvent* startBuildingConstruction = nullptr;
    /// Degrees to a world unit.
    float rollFactor = 105;
    /// He springs up this high, in the pivot's own units, if a roll leaves him tilted by the threshold's degrees.
    float rollResetJumpHeight = 130;
    float rollResetJumpThreshold = 40;
    TweenParamCurveSet rollResetParam{0.35f, CurveOf(Ease::OutQuad)};
  };

  explicit PelkoAnimator(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void ResetAnimator();

  void SetTapCount(int count);
  /// These two are for his clips to call.
  void IncreaseTapCount() { SetTapCount(tapCount + 1); }
  void ResetTapCount();

 private:
  void Tapped();
  void Dragging(Vector2 movement);
  void DragChanged(bool isDragging);
  void GameStateTransition(GameState state);

  Config config;
  int tapCount = 0;
  bool allowedToTap = true;
  bool packFailed = false;
  bool packCompleted = false;
  Tween rollResetTween;
};

}  // namespace tavrin
