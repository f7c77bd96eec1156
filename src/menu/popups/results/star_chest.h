#pragma once

#include <array>
#include <vector>

#include "core/animation/tween_param_set.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/time/tween.h"
#include "ui/kit/piece.h"

namespace tavrin {

class Animator;
class Button;
class Image;
class ParticleSystem;

/// A small, a middling and a large effect, for how much the last pack added to the chest.
struct RewardEffects {
  void Play() const;

  std::vector<ParticleSystem*> lowToHigh;
};

/// Sparks from the clock: the more time was spared, the more the chest fills.
class TimerParticleSystem final : public Component {
 public:
  explicit TimerParticleSystem(RewardEffects effects) : effects(std::move(effects)) {}

  void Play() { effects.Play(); }

 private:
  RewardEffects effects;
};

/// The chest on the score screen. Its bar fills by what the pack added, and once it is full a tap opens it.
class StarChest final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_SHAKE{"Shake"};
  static constexpr AnimatorParameter ANIM_COLLECTED{"Collected"};

  struct Config {
    Animator* animator = nullptr;
    Button* button = nullptr;
    std::vector<Image*> progressBar;
    RewardEffects rewardVFX;
    /// For a chest that was full already.
    ParticleSystem* deflectVFX = nullptr;
    TweenParamSet progressTweenParam{0.6f, 0.1f, Ease::OutCubic};
  };

  explicit StarChest(Config config) : config(std::move(config)) {}

  /// Before the first pack starts.
  void Init();
  void ResetObject() override;

  /// As it was before the pack.
  void Show();
  void PlayProgressAnimation();

 private:
  void Clicked();
  void InProgressAnimation();
  void FullProgressAnimation();
  void SetFill(float fill);

  Config config;
  Tween progressTween;
  float oldProgress = 0;
};

/// A wide row with both components.
kit::Piece StarChestRow();

}  // namespace tavrin
