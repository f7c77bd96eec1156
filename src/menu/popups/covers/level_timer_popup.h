#pragma once

#include <vector>

#include "core/game/game_state.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/template.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

class TextLabel;

/// Announces a pack's time limit, flies it to the clock, starts that and hides itself. It takes no touches, and holds
/// back for as long as a lesson or a pause keeps the game from being played.
class LevelTimerPopup final : public PopupBase {
 public:
  static constexpr AnimatorParameter ANIM_PLAYING{"Playing"};

  struct Config {
    TextLabel* startTimeLabel = nullptr;
    /// In the order of `PackDifficulty`.
    std::vector<Object*> headers;
  };

  LevelTimerPopup(const PopupParts& parts, Config config) : PopupBase(parts), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Show() override;

  void StartTimerUI();

 private:
  void GameStateChanged(GameState state);

  Config config;
};

Template<LevelTimerPopup> LevelTimerPopupTemplate();

}  // namespace tavrin
