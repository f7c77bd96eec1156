#pragma once

#include "core/game/game_state.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/canvas/button.h"
#include "ui/kit/faces.h"
#include "ui/kit/piece.h"

namespace tavrin {

/// A button of the town that is there only while the player has hearts, or only while they have none. It stays as it
/// is during a level.
class HeartGatedButton : public Component, public virtual IReset {
 public:
  virtual void Init();
  void ResetObject() override;

  virtual void Clicked() = 0;
  void GameStateChanged(GameState state);
  void HeartValueChanged();

 protected:
  explicit HeartGatedButton(Button& button) : button(button) {}

 private:
  virtual void Refresh(bool hasHearts) = 0;

  Button& button;
};

/// Shows the next pack's number and difficulty, and opens its start popup.
class PlayButton final : public HeartGatedButton {
 public:
  struct Config {
    Button* button = nullptr;
    kit::Paint* paint = nullptr;
    std::vector<LocalizedFormatText*> levelNumber;
    /// One for each difficulty, in their order.
    std::vector<Object*> difficultyVisuals;
  };

  explicit PlayButton(Config config) : HeartGatedButton(*config.button), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;
  void Clicked() override;
  void UpdateLevelLabel();
  void UpdateVisuals();
  void GameScreenChanged(MenuScreen from, MenuScreen to);

 private:
  void Refresh(bool hasHearts) override;

  Config config;
};

/// Takes the play button's place, and offers hearts.
class NoHeartsButton final : public HeartGatedButton {
 public:
  explicit NoHeartsButton(Button& button) : HeartGatedButton(button) {}

  void Clicked() override;

 private:
  void Refresh(bool hasHearts) override { GetObject().SetActive(!hasHearts); }
};

/// Each fills its parent.
PlayButton& AddPlayButton(Object& parent);
NoHeartsButton& AddNoHeartsButton(Object& parent);

}  // namespace tavrin
