/*
 * Paints an advertisement that moves by itself and sets its headline pulsing. AddHouseAdPicture
 * builds the poster object, then its two texts as children, and last the component, which holds a
 * reference to the headline and so needs it to exist first and to live on. The clock inherited
 * from Illustration drives both the painted picture and the headline's scale.
 */
#include "ui/illustrations/house_ad_picture.h"

#include "engine/math/ease.h"
#include "ui/illustrations/painter.h"
#include "ui/localization/keys.h"
#include "ui/localization/localized_text.h"

namespace tavrin {

void HouseAdPicture::Draw(DrawList& list, const Rect& rect, float alpha) {
  const float time = Elapsed();
  const Painter painter = Painter(list, rect, Faded(alpha)).Within({.at = rect.Center()});
  painter.Put("story/house_ad");

  // Puffs i and i + 3 share one of three spots and are half a cycle apart, so a spot steams twice
  // in 2.6 seconds.
  for (int i = 0; i < 6; ++i) {
    const float age = glm::fract(time / 2.6f + static_cast<float>(i) / 6);
    const Vector2 bun(-300 + 170 * static_cast<float>(i % 3), i % 3 == 1 ? 95 : -60);
    painter.Put(
        "ui/fx/puff",
        {.at = bun + Vector2(12 * Wave(age, 0.6f), 120 * age), .scale = 0.3f + 0.5f * age, .alpha = 0.7f * Arch(age)});
    painter.Put("ui/fx/sparkle", {.at = {Lerp(-380.0f, 40.0f, Scatter(i)), Lerp(-200.0f, 90.0f, Scatter(i, 1))},
                                  .scale = 0.8f * Wave(time, 1.8f, Scatter(i, 2))});
  }

  // One that got away bounces along the counter.
  constexpr float kRadius = 62;
  // The poster ends at 450 on either side. The bun starts beyond the left edge, and the long way
  // to 1300 leaves a pause before it comes again.
  const float x = Lerp(-560.0f, 1300.0f, glm::fract(time / 5.5f));
  // The height follows x, not time. The angle is distance over radius, as in rolling: 62 units to
  // the right turn it one radian clockwise.
  painter.Put("story/house_ad_bun",
              {.at = {x, -288 + kRadius + 46 * std::abs(Wave(x, 520))}, .angle = -glm::degrees(x / kRadius)});
}

// OnUpdate is final in Illustration, so the work of each frame goes here.
void HouseAdPicture::OnLateUpdate() {
  headline.SetLocalScale(Vector2(Eased(Ease::OutBack, Elapsed() / 0.45f) * (1 + 0.025f * Wave(Elapsed(), 1.2f))));
}

HouseAdPicture& AddHouseAdPicture(Object& parent, Vector2 position) {
  constexpr Color kCrust = Color::Hex(0x7F2414);
  Object& poster = AddRect(parent, "HouseAd", Placement::Centered({900, 900}, position)).GetObject();
  const TextStyle headlineStyle{.font = Font::ExtraBold,
                                .size = 132,
                                .wrap = false,
                                .outlineWidth = 9,
                                .outlineColor = kCrust,
                                .shadowOffset = {0, -8},
                                .shadowColor = kCrust};
  Object& headline =
      AddLocalizedText(poster, Keys::HouseAd_Headline, headlineStyle, Placement::Centered({800, 160}, {0, 250}))
          .GetObject();
  AddLocalizedText(poster, Keys::HouseAd_Slogan, {.size = 44, .color = Color::Hex(0x3A2E45)},
                   Placement::Centered({720, 110}, {0, -358}));
  return poster.Add<HouseAdPicture>(headline);
}

}  // namespace tavrin
