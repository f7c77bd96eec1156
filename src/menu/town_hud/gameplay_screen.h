#pragma once

#include "core/animation/tween_param_set.h"
#include "menu/scene/init_list.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

/// Dims the town and takes its touches while another screen is on view.
class CoverGameplay final : public Component, public virtual IReset {
 public:
  struct Config {
    CanvasGroup* canvasGroup = nullptr;
    TweenParamSet fadeInParam{0.3f};
    TweenParamSet fadeOutParam{0.4f};
  };

  explicit CoverGameplay(const Config& config) : config(config) {}

  void Init(MenuScreen startingScreen);
  void ResetObject() override;
  void Fade(bool visible, const TweenParamSet& param);
  void OnGameplayTransition(MenuScreen from, MenuScreen to);

 private:
  Config config;
};

/// The screen that lies over the town, with its counters and buttons.
class GameplayScreen final : public MainMenuScreen {
 public:
  GameplayScreen(const ScreenParts& parts, CoverGameplay& coverGameplay, InitList menuUI)
      : MainMenuScreen(parts), coverGameplay(coverGameplay), menuUI(std::move(menuUI)) {}

  MenuScreen MyScreen() const override { return MenuScreen::GameWorld; }
  void Init(MenuScreen startingScreen) override;
  void ResetObject() override;

 private:
  CoverGameplay& coverGameplay;
  InitList menuUI;
};

GameplayScreen& AddGameplayScreen(Object& parent, Camera& camera);

}  // namespace tavrin
