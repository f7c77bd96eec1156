#pragma once

#include "core/settings/game_setting.h"
#include "engine/canvas/ui_rect.h"

// Each publishes where its object is when it is enabled, so that effects elsewhere can aim at it. A setting that is
// null is left out.

namespace tavrin {

class SavePositionToGameSetting final : public Component {
 public:
  struct Config {
    Vector3GameSetting* worldPosition = nullptr;
    Vector3GameSetting* localPosition = nullptr;
  };

  explicit SavePositionToGameSetting(const Config& config) : config(config) {}

 private:
  void OnEnabled() override;

  Config config;
};

class SaveTransformToGameSetting final : public Component {
 public:
  explicit SaveTransformToGameSetting(TransformGameSetting& gameSetting) : gameSetting(gameSetting) {}

 private:
  void OnEnabled() override { gameSetting.SetValue(GetObject()); }

  TransformGameSetting& gameSetting;
};

/// It waits until the menu is laid out.
class StaticUIPositionSaver final : public RectComponent {
 public:
  struct Config {
    Vector3GameSetting* screenPosition = nullptr;
    Vector3GameSetting* worldPosition = nullptr;
  };

  explicit StaticUIPositionSaver(const Config& config) : config(config) {}

 private:
  void OnEnabled() override;
  void OnDisabled() override;
  void Publish();

  Config config;
};

}  // namespace tavrin
