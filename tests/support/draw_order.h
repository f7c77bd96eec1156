#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/canvas/text_label.h"
#include "engine/render/particle_system.h"
#include "engine/render/screen.h"

namespace tavrin {

/// Each twinkling effect on the screen that is drawn over a text it reaches, as "effect over 'text'". An effect
/// whose particles stand where they are born is judged by its box, grown by half its largest particle on each side;
/// one whose particles fly off (confetti, a coin's flight) is not judged. Texts are judged by their rectangles, and
/// both only where they show on the screen, and each effect against the texts of its own canvas.
inline std::string PathOf(const Object& object) {
  return object.Parent() && object.Parent()->Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

inline std::vector<std::string> SparklesOverTexts() {
  struct Drawn {
    Rect area;
    std::string text;
  };
  std::vector<std::string> faults;
  const Rect screen{{}, Vector2(Screen::Size())};
  // A canvas drawn later, such as a popup's, dims or hides the texts of those under it.
  for (const Canvas* canvas : CanvasSystem::ShownCanvases()) {
    std::vector<Drawn> texts;
    const Affine toScreen = canvas->WorldToScreen();
    const auto onScreen = [&](Rect world, const CanvasState& state) {
      if (state.clip) world = state.clip->Intersection(world);
      if (world.IsEmpty()) return Rect();
      const Vector2 a = toScreen.Point(world.min), b = toScreen.Point(world.max);
      return Rect{glm::min(a, b), glm::max(a, b)}.Intersection(screen);
    };
    canvas->ForEachRect([&](const UIRect& rect, const CanvasState& state) {
      if (const auto* label = dynamic_cast<const TextLabel*>(rect.GetGraphic())) {
        const Rect area = onScreen(rect.WorldRect(), state);
        if (label->IsEnabled() && !label->Text().empty() && state.alpha * label->GetColor().a > 0.05f &&
            !area.IsEmpty())
          texts.push_back({area, label->Text()});
      }
      const ParticleSystem* effect = rect.GetObject().Find<ParticleSystem>();
      if (!effect || !effect->IsEnabled() || !effect->IsAlive() || effect->GetConfig().speed.max > 0 ||
          state.alpha < 0.05f)
        return;
      const ParticleSystem::Config& config = effect->GetConfig();
      const Rect own = rect.WorldRect();
      // The box is in the units of the effect's own rectangle.
      const float unit = own.Width() / std::max(rect.Size().x, 1e-6f);
      const Rect area = onScreen(Rect::Around(own.Center(), (config.box + Vector2(config.size.max)) * unit), state);
      if (area.IsEmpty()) return;
      for (const Drawn& text : texts) {
        if (area.Overlaps(text.area))
          faults.push_back(fmt::format("{} over '{}'", PathOf(rect.GetObject()), text.text));
      }
    });
  }
  return faults;
}

}  // namespace tavrin
