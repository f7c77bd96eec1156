#pragma once

#include "core/game/game_state.h"
#include "town/areas/area.h"

namespace tavrin {

class BackgroundScroller;
class WorldAnimator;
class WorldAreaLayout;
class WorldAreaSpawner;
class WorldScroller;

/// The root of all that is seen of the town, which is active only in the menu. It owns the list of areas.
class WorldCore final : public Component, public IReset {
 public:
  struct Config {
    WorldScroller* worldScroller = nullptr;
    WorldAnimator* worldAnimator = nullptr;
    WorldAreaSpawner* areaSpawner = nullptr;
    WorldAreaLayout* layoutHandler = nullptr;
    BackgroundScroller* backgroundScroller = nullptr;
  };

  explicit WorldCore(const Config& config) : config(config) {}

  void Init();
  void ResetObject() override;

  const AreaList& Areas() const { return areas; }
  /// Puts the view on the current area.
  void SetInitialPosition();
  void GameStateChanged(GameState state) { GetObject().SetActive(state == GameState::InMenu); }

 private:
  Config config;
  AreaList areas;
};

}  // namespace tavrin
