#pragma once

#include <span>

#include "engine/canvas/canvas.h"
#include "menu/bottom_menu/menu_button.h"
#include "menu/scene/init_list.h"

namespace tavrin {

/// The raised tab behind the button of the current screen.
class SelectedMenuPointer final : public RectComponent, public virtual IReset {
 public:
  static constexpr AnimatorParameter ANIM_ACTIVE{"Active"};
  static constexpr AnimatorParameter ANIM_MOVE{"Move"};

  explicit SelectedMenuPointer(Animator& animator) : animator(animator) {}

  /// The list outlives it.
  void Init(std::span<MenuButton* const> buttons);
  void ResetObject() override;

  /// Its animation calls this while it is out of sight.
  void ChangePositionToSelectedMenu();

 private:
  void OnGameStateChanged(GameState state);
  void OnTransition(MenuScreen from, MenuScreen to);
  MenuButton* FindButtonWithGameScreen(MenuScreen screen) const;

  Animator& animator;
  std::span<MenuButton* const> menuButtons;
  MenuButton* selectedMenuButton = nullptr;
};

/// Shows the number of the next mission.
class LevelNumberLabel final : public Component, public virtual IReset {
 public:
  explicit LevelNumberLabel(LocalizedFormatText& label) : label(label) {}

  void Init();
  void ResetObject() override;

 private:
  void UpdateLabel();

  LocalizedFormatText& label;
};

/// The row of buttons at the foot of the menu. It sinks out of sight while a level is played.
class BottomMenu final : public Component, public virtual IReset {
 public:
  struct Config {
    /// It has the bool "Shown".
    Animator* animator = nullptr;
    Canvas* canvasScaler = nullptr;
    SelectedMenuPointer* selectedMenuPointer = nullptr;
    LevelNumberLabel* levelNumberDisplay = nullptr;
    std::vector<MenuButton*> menuButtons;
  };

  explicit BottomMenu(Config config) : config(std::move(config)) {}

  void Init();
  void ResetObject() override;

 private:
  void OnGameStateChanged(GameState state);

  Config config;
};

/// The menu and its unlock bubble, for the start point to start.
InitList AddBottomMenu(Object& parent, Camera& camera);

}  // namespace tavrin
