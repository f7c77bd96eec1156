/*
 * Builds the effects canvas with the heart-lost and level-reward animations and gathers both in
 * one InitList, which EffectsScreen takes over so that its own Init and ResetObject pass through
 * to them.
 */
#include "menu/popup_canvas/effects_screen.h"

#include "menu/effects/homecoming_effects.h"
#include "menu/screens/main_menu_screen.h"

namespace tavrin {

void EffectsScreen::Init() {
  AdaptToTablet(canvasScaler);
  effects.Init();
}

EffectsScreen& AddEffectsScreen(Object& parent, Camera& camera) {
  Canvas& canvas = AddMenuCanvas(parent, "Effects", camera, MenuLayer::Effects);
  LevelRewardAnimation& reward = AddLevelRewardAnimation(canvas.GetObject());
  InitList effects;
  effects.Add(AddHeartLostEffect(canvas.GetObject()));
  effects.Add(reward);
  return canvas.GetObject().Add<EffectsScreen>(canvas, std::move(effects));
}

}  // namespace tavrin
