#pragma once

#include "engine/render/sprite_renderer.h"

namespace tavrin {

/// One alpha for all the sprites that are on and below its object when it is created.
class SpriteRendererGroup final : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float value) {
    alpha = Clamp01(value);
    UpdateAlpha();
  }
  void UpdateAlpha() const {
    for (const Handle<SpriteRenderer>& sprite : group) {
      if (sprite) sprite->SetAlpha(alpha);
    }
  }

 private:
  void OnCreated() override {
    GetObject().ForEachInChildren<SpriteRenderer>([this](SpriteRenderer& sprite) { group.emplace_back(sprite); });
    UpdateAlpha();
  }

  float alpha = 1;
  std::vector<Handle<SpriteRenderer>> group;
};

}  // namespace tavrin
