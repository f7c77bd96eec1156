/*
 * Builds the sprites of a block and recolours them by ribbon. The Add methods of RibbonLivery
 * create a renderer and note its colour setter or its numbered sprites; Apply later goes through
 * these notes and switches them all to one colour. The notes are plain pointers, so Apply may run
 * only while those components exist.
 */
#include "gameplay/blocks/block_art.h"

#include <fmt/format.h>

namespace tavrin {

SetSpriteColorFromPallet& Paint(SpriteRenderer& sprite, ColorPallet slot) {
  return sprite.GetObject().Add<SetSpriteColorFromPallet>(sprite, slot, true);
}

SpriteRenderer& RibbonLivery::AddLight(Object& parent, Sprite sprite, const SpriteOptions& options) {
  SpriteRenderer& renderer = AddSprite(parent, sprite, options);
  AddLight(Paint(renderer, ColorPallet::DarkGrey));
  return renderer;
}

SpriteRenderer& RibbonLivery::AddNumbered(Object& parent, std::string_view stem, const SpriteOptions& options) {
  std::array<Sprite, 4> sprites;
  // Names count from 1 and indices from 0: index 2 holds the sprite whose name ends in 3.
  for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i] = fmt::format("{}{}", stem, i + 1);
  SpriteRenderer& renderer = AddSprite(parent, sprites.front(), options);
  numbered.push_back({&renderer, sprites});
  return renderer;
}

SpriteRenderer& RibbonLivery::AddEmblem(Object& parent, float scale, const SpriteOptions& options) {
  SpriteRenderer& emblem = AddNumbered(parent, "board/emblem/", options);
  emblem.GetObject().SetLocalScale(scale);
  darkSetters.push_back(&Paint(emblem, ColorPallet::DarkGrey));
  return emblem;
}

void RibbonLivery::Apply(RibbonColor color) const {
  for (auto* setter : lightSetters) setter->SetColorPallet(ToLightColorPallet(color));
  for (auto* setter : darkSetters) setter->SetColorPallet(ToDarkColorPallet(color));
  // Ribbon1 picks the first sprite, and so does a colour that is not a ribbon's. The index has to
  // stay below the 4 sprites stored.
  const int index = IsRibbonColor(color) ? static_cast<int>(color) - static_cast<int>(RibbonColor::Ribbon1) : 0;
  for (const auto& [renderer, sprites] : numbered) renderer->SetSprite(sprites[static_cast<std::size_t>(index)]);
}

// Grows from nothing to 1.15 times its size in 0.13 s, then settles at 1 by 0.2 s.
Clip PopIn(ObjectRef target) { return Clip().Scale(target, {{0, 0}, {0.13f, 1.15f, Ease::OutQuad}, {0.2f, 1}}); }

SwitchClips FadingMark(SpriteRenderer& mark, float seconds) {
  return {.off = Clip().Alpha(mark, 0).Active(mark, false), .fade = seconds};
}

}  // namespace tavrin
