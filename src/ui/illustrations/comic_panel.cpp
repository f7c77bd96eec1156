/*
 * Paints five animated comic scenes from the time since the panel was enabled, keeping no state
 * for the moving pieces. `DataOf` ties an index to a caption, a sound, a focus and a scene
 * function; `ComicPanel::Paint` adds a slow zoom and calls that function. Scenes draw from back to
 * front, so the order of their calls is the depth, and a colour wash comes last to tint what lies
 * beneath it.
 */
#include "ui/illustrations/comic_panel.h"

#include <array>

#include "core/audio/sounds.h"
#include "ui/illustrations/side_train.h"
#include "ui/localization/keys.h"

namespace tavrin {
namespace {

/// Puts a cut-out where it was drawn on its sheet, and poses it from there.
void Cutout(const Painter& panel, std::string_view name, Pose pose = {}) {
  const Sprite sprite = SpriteNamed("story/comic/{}", name);
  // Added to the pose, so `pose.at` is an offset from the drawn place. A pivot at 0.75 of an 800
  // pixel width gives (0.75 - 0.5) * 800 = 200 to the right of the middle.
  pose.at += (sprite.Pivot() - 0.5f) * sprite.PixelSize();
  panel.Put(sprite, pose);
}

/// Goes from 0 towards 1, most of the way in `seconds`, and never quite stops.
float Settle(float time, float seconds) { return 1 - std::exp(-2 * time / seconds); }
Pose Breathing(float time, float period) { return {.stretch = {1, 1.008f + 0.008f * Wave(time, period)}}; }
// The absolute value folds the wave's lower half upwards, so the figure never sinks below its
// place. The angle keeps its sign, so it leans one way on one hop and the other way on the next.
Pose Hopping(float time, float height, float phase) {
  return {.at = {0, height * std::abs(Wave(time, 0.9f, phase))}, .angle = 5 * Wave(time, 0.9f, phase)};
}

/// The brightness of lightning that strikes, and flickers once, every `period` seconds.
float Lightning(float time, float period) {
  // Each period begins with 0.25 dark seconds. The strike then fades within 0.18 seconds, and a
  // second flash at 0.22 fades over 0.7. With a period of 3 that means flashes at 0.25 and 0.47,
  // and darkness from 1.17 on.
  const float since = std::fmod(time, period) - 0.25f;
  return since < 0 ? 0 : std::max(1 - since / 0.18f, since > 0.22f ? Clamp01(1 - (since - 0.22f) / 0.7f) : 0);
}

void PaintRain(const Painter& panel, float time, int drops, float alpha) {
  for (int i = 0; i < drops; ++i) {
    const float fall = glm::fract(time * (1.3f + Scatter(i, 1)) + Scatter(i, 2));
    // A drop moves 370 left while it falls 680, a slant of about 28.5 degrees, which is the angle
    // its streak is drawn at. Change them together.
    const Vector2 at(Lerp(-450.0f, 820.0f, Scatter(i)) - 370 * fall, 340 - 680 * fall);
    panel.Within({.at = at, .angle = -28.5f}).Fill({{-1.5f, -24}, {1.5f, 24}}, Color::Hex(0xDCE8FA, alpha));
  }
}

void PaintLeaves(const Painter& panel, float time) {
  for (int i = 0; i < 8; ++i) {
    // The index alone sets a leaf's speed, height and starting share, so each keeps its own path
    // from frame to frame.
    const float way = glm::fract(time * (0.35f + 0.25f * Scatter(i, 1)) + Scatter(i, 2));
    const Vector2 at(480 - 960 * way, Lerp(-230.0f, 150.0f, Scatter(i)) + 36 * Wave(way, 0.45f, Scatter(i, 3)));
    panel.Put("board/fx/leaf", {.at = at, .angle = 900 * way, .scale = 0.8f, .tint = Color::Hex(0x9DD67C)});
  }
}

void PaintMorning(const Painter& panel, float time) {
  Cutout(panel, "morning");
  constexpr float kTrainScale = 0.72f;
  // Runs from -80 towards 50 and slows down. The cut-out, the wheels and the smoke all take their
  // place from it, so they stay together.
  const float rolled = 130 * Settle(time, 5) - 80;
  Cutout(panel, "morning_train", {.at = {rolled, 0}});
  const Painter engine = panel.Within({.at = {240 + rolled, -230}, .scale = kTrainScale});
  // Lengths are divided by the scale because the scaled painter multiplies them again: 36 pixels
  // of the panel are 36 / 0.72 = 50 of the engine's.
  PaintWheels(engine, -228 / kTrainScale, rolled / kTrainScale);
  PaintSmoke(engine, {118, 255}, {-150, 190}, time, 0.5f);
  Cutout(panel, "morning_pelko", Breathing(time, 2.4f));
  Cutout(panel, "morning_arm", {.angle = 16 * Wave(time, 0.7f) - 6});
  panel.Put("town/parts/butterfly", {.at = {-40 + 70 * Wave(time, 7), 150 + 22 * Wave(time, 2.3f)},
                                     .stretch = {0.65f + 0.35f * Wave(time, 0.25f), 1}});
}

void PaintClouds(const Painter& panel, float time) {
  // The shift of 2.5 puts the first strike at 0.75 seconds, when 0.75 + 2.5 passes 3 and reaches
  // 0.25 of the next period.
  const float flash = Lightning(time + 2.5f, 3);
  Cutout(panel, "clouds");
  // Doubled, the alpha stays at 1 or more until the flash has dropped below a half.
  Cutout(panel, "clouds_bolt", {.alpha = 2 * flash});
  Cutout(panel, "clouds_clouds", {.at = {260 * (1 - Settle(time, 1.8f)), 4 * Wave(time, 3)}});
  const float gust = glm::fract(time / 1.3f);
  Cutout(panel, "clouds_gusts", {.at = {140 - 260 * gust, 0}, .alpha = Arch(gust)});
  PaintLeaves(panel, time);
  Cutout(panel, "clouds_cat", Hopping(1.5f * time, 10, 0));
  Cutout(panel, "clouds_drop", Hopping(1.5f * time, 10, 0.3f));
  Cutout(panel, "clouds_pelko", {.at = {3 * flash * Wave(time, 0.08f), 0}, .angle = 1 + Wave(time, 1.3f)});
  PaintRain(panel, time, 24, 0.35f * Settle(time, 4));
  // The gloom deepens as the storm gathers, and lifts during a flash.
  panel.Wash(Color::Hex(0x2E2850, 0.09f * Settle(time, 3) * (1 - flash)));
}

void PaintWhirlwind(const Painter& still, float time) {
  const float flash = Lightning(time, 2.8f);
  // Everything below is drawn through the shifted painter, so the whole scene shakes as one, and
  // only while lightning lasts.
  const Painter panel = still.Within({.at = 5 * flash * Vector2(Wave(time, 0.09f), Wave(time, 0.13f))});
  Cutout(panel, "whirlwind");
  Cutout(panel, "whirlwind_bolt", {.alpha = 2 * flash});
  Cutout(panel, "whirlwind_funnel",
         {.at = {16 * Wave(time, 1.7f), 0},
          .angle = 4 * Wave(time, 1.7f, 0.1f),
          .stretch = {1 + 0.05f * Wave(time, 0.45f), 1}});
  Cutout(panel, "whirlwind_clouds", {.at = {8 * Wave(time, 2.2f), 0}});
  float phase = 0;
  for (const char* flier : {"whirlwind_red_roof", "whirlwind_blue_roof", "whirlwind_planks", "whirlwind_bear",
                            "whirlwind_cat", "whirlwind_drop", "whirlwind_hat"}) {
    // A new phase for each flier keeps them from swinging in step.
    phase += 0.37f;
    Cutout(panel, flier,
           {.at = {-44 * std::abs(Wave(time, 3.6f, phase)) + 14, 18 * Wave(time, 1.8f, 2 * phase)},
            .angle = 20 * Wave(time, 1.5f, phase)});
  }
  Cutout(panel, "whirlwind_pelko",
         {.at = {30 * Wave(time, 2.6f), 26 * std::abs(Wave(time, 1.1f))}, .angle = -300 * time});
  PaintRain(panel, time, 70, 0.45f);
  // Squaring makes the glare die faster than the bolt: at half a flash it is 0.3 * 0.25 = 0.075.
  panel.Wash(Color::Hex(0xFFF6C9, 0.3f * flash * flash));
}

void PaintRuins(const Painter& panel, float time) {
  Cutout(panel, "ruins");
  Cutout(panel, "ruins_clouds", {.at = {24 * Wave(time, 16), 14}});
  Cutout(panel, "ruins_bear", Hopping(time, 7, 0));
  Cutout(panel, "ruins_drop", Hopping(time, 7, 0.3f));
  Cutout(panel, "ruins_cat", {.angle = 10 * Wave(time, 1.4f)});
  // Two rings half a cycle apart, so one starts each second. A ring has faded to nothing when it
  // jumps back to size 0.
  for (const float phase : {0.0f, 0.5f}) {
    const float ripple = glm::fract(time / 2 + phase);
    panel.Put("ui/shape/ring", {.at = {-270, -282}, .scale = ripple, .stretch = {0.8f, 0.11f}, .alpha = 1 - ripple});
  }
  // A long breath in, and a sigh.
  const float breath = glm::fract(time / 3.2f);
  // Squaring holds the breath back at first: halfway through the cycle, 0.5 has become only 0.25.
  const float swell = Arch(breath * breath);
  Cutout(panel, "ruins_pelko", {.stretch = {1.01f - 0.02f * swell, 0.98f + 0.05f * swell}});
  const float leaf = glm::fract(time / 6);
  // The alpha stays at 1 or more until `leaf` is 0.875, so the leaf fades in the last 0.75 of its
  // 6 seconds, before it starts again at the top.
  panel.Put("board/fx/leaf", {.at = {290 + 50 * Wave(time, 2), 330 - 560 * leaf},
                              .angle = 50 * Wave(time, 2),
                              .tint = Color::Hex(0xD9813C),
                              .alpha = 8 * (1 - leaf)});
  panel.Wash(Color::Hex(0x2E2850, 0.45f * (1 - Settle(time, 1.6f))));
}

void PaintRescue(const Painter& panel, float time) {
  Cutout(panel, "rescue");
  Cutout(panel, "rescue_bear", Hopping(time, 9, 0));
  Cutout(panel, "rescue_cat", Hopping(time, 9, 0.25f));
  PaintSmoke(panel, {308, 35}, {-190, 190}, time, 0.4f);
  Cutout(panel, "rescue_pelko", Breathing(time, 1.6f));
  Cutout(panel, "rescue_flag", {.angle = 11 * Wave(time, 0.8f) - 8});
  float phase = 0;
  for (const Vector2& at : {Vector2(395, -70), Vector2(20, 90), Vector2(215, -30), Vector2(70, -150)}) {
    phase += 0.29f;
    panel.Put("ui/fx/sparkle",
              {.at = at, .angle = 40 * time, .scale = 0.9f * Wave(time, 1.7f, phase), .tint = Color::Hex(0xFFF6C9)});
  }
}

struct PanelData {
  std::string_view caption;
  const char* sound;
  /// What the view slowly closes in on.
  Vector2 focus;
  void (*paint)(const Painter&, float time);
};

// The rows stand in panel order. A larger `kComicPanelCount` needs a new row, or the last entry
// would have a null `paint`. An index out of range, negative ones included, makes `at` throw.
const PanelData& DataOf(int index) {
  static const std::array<PanelData, kComicPanelCount> kPanels{{
      {Keys::Popup_Comic_BonVoyage, "ui/comic_calm", {-60, -220}, PaintMorning},
      {Keys::Popup_Comic_Storm, "ui/comic_wind", {-150, -160}, PaintClouds},
      {Keys::Popup_Comic_Whirlwind, "ui/comic_thunder", {120, 0}, PaintWhirlwind},
      {Keys::Popup_Comic_MorningAfter, "town/pelko_sad", {160, -160}, PaintRuins},
      {Keys::Popup_Comic_Rescue, "ui/comic_hope", {160, -220}, PaintRescue},
  }};
  return kPanels.at(static_cast<std::size_t>(index));
}

}  // namespace

std::string_view ComicCaption(int index) { return DataOf(index).caption; }

ComicPanel::ComicPanel(int index, AudioSource& sound)
    : FramedIllustration(kComicPanelSize, "story/comic/frame"), index(index), sound(sound) {}

void ComicPanel::OnEnabled() {
  // The scene starts from time 0 at each showing, together with its sound.
  Restart();
  sound.Play();
}

void ComicPanel::Paint(const Painter& painter) const {
  const PanelData& data = DataOf(index);
  const float push = 0.06f * Settle(Elapsed(), 7);
  // The shift cancels the zoom at the focus, which therefore stays in place: with a push of 0.05,
  // a focus at 160 goes to 160 * 1.05 - 160 * 0.05 = 160.
  data.paint(painter.Within({.at = -data.focus * push, .scale = 1 + push}), Elapsed());
}

ComicPanel& AddComicPanel(Object& parent, int index, const Placement& placement) {
  // Looked up first, so a bad index throws before any object is added.
  const PanelData& data = DataOf(index);
  Object& object = AddRect(parent, fmt::format("Panel{}", index + 1), placement).GetObject();
  return object.Add<ComicPanel>(index, AddUiSound(object, data.sound));
}

}  // namespace tavrin
