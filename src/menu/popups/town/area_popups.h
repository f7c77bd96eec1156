#pragma once

#include "core/animation/tween_param_set.h"
#include "engine/scene/template.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class Button;
class CanvasGroup;
class LocalizedFormatText;
class ParticleSystem;
class TextLabel;

/// One counted present, which flies off piece by piece as it is collected.
class RewardObject final : public Component, public virtual IReset {
 public:
  struct Config {
    CanvasGroup* canvasGroup = nullptr;
    ParticleSystem* particle = nullptr;
    TextLabel* countLabel = nullptr;
    TweenParamSet countTweenParam{0.9f, Ease::Linear};
    TweenParamSet hideTweenParam{0.3f, Ease::InQuad};
  };

  explicit RewardObject(const Config& config) : config(config) {}

  void ResetObject() override { tween.Kill(); }
  void SetCount(int value);
  /// It stays in sight meanwhile, even as the popup around it fades.
  void PlayCollectAnimation();

 private:
  Config config;
  int count = 0;
  Tween tween;
};

/// The presents of the area's gift, for its popup's clips to call.
class RewardSection final : public Component, public virtual IReset {
 public:
  explicit RewardSection(std::vector<RewardObject*> rewards) : rewards(std::move(rewards)) {}

  void ResetObject() override;
  void SpawnReward();
  void PlayCollectAnimation();

 private:
  std::vector<RewardObject*> rewards;
};

/// The town's thanks for a finished area. They are keepsakes: nothing goes into the wallet.
class AreaGiftPopup final : public PopupBase {
 public:
  using PopupBase::PopupBase;
};

Template<AreaGiftPopup> AreaGiftPopupTemplate();

/// For the end of a demonstration build.
class DemoEndedPopup final : public PopupBase {
 public:
  using PopupBase::PopupBase;
};

/// Welcomes the player to the area that the town has moved on to.
class AreaUnlockedPopup final : public PopupBase {
 public:
  struct Config {
    TextLabel* areaNameLabel = nullptr;
    LocalizedFormatText* areaNumberLabel = nullptr;
    Button* closeButton = nullptr;
    Button* playButton = nullptr;
  };

  AreaUnlockedPopup(const PopupParts& parts, const Config& config) : PopupBase(parts), config(config) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

 private:
  Config config;
};

Template<AreaUnlockedPopup> AreaUnlockedPopupTemplate();

}  // namespace tavrin
