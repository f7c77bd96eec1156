#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/template.h"
#include "state/awards/badge_manager.h"

namespace tavrin {

class Animator;
class Button;
class Image;
class LocalizedText;
class LocalizedFormatText;
class UIRect;

/// One award on the awards screen: its rosette, its words, its level and how far it is towards the next.
class BadgeButton final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_UPGRADABLE{"Upgradable"};

  struct Config {
    /// Has the bool "Upgradable".
    Animator* animator = nullptr;
    Button* button = nullptr;
    IBadgeGameSetting* selectedBadge = nullptr;
    Image* icon = nullptr;
    LocalizedText* titleLabel = nullptr;
    LocalizedText* descLabel = nullptr;
    /// "Level {0}".
    LocalizedFormatText* levelLabel = nullptr;
    Image* progressFill = nullptr;
  };

  explicit BadgeButton(const Config& config) : config(config) {}

  void Init(IBadge& badge);
  void ResetObject() override;
  void SetStaticVisualData();
  void SetDyanamicVisualData(IBadge& badge);
  /// Picks the badge and opens its details.
  void Clicked();

  /// Null while it is not bound.
  IBadge* Badge() const { return badge; }
  float ProgressPercent() const;

 private:
  Config config;
  IBadge* badge = nullptr;
};

/// A card for each badge, from the pool.
Template<BadgeButton> BadgeButtonTemplate();

/// The list of badges, the most advanced first. It sorts itself again each time its screen opens.
class AwardCategory final : public Component, public virtual IReset {
 public:
  struct Config {
    const BadgeDatabase* database = nullptr;
    Template<BadgeButton> buttonTemplate = BadgeButtonTemplate();
    UIRect* buttonParent = nullptr;
  };

  explicit AwardCategory(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;
  void SortButtons();
  void OnTransition(MenuScreen from, MenuScreen to);

  const std::vector<BadgeButton*>& Buttons() const { return buttons; }

 private:
  Config config;
  std::vector<BadgeButton*> buttons;
};

}  // namespace tavrin
