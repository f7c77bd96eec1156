/*
 * Checks the theme lists themselves, then the components that take colours or targets from shared
 * state and must follow when it changes. Tests that need a current theme call StartThemes and
 * switch with Choose; the first one reads the database directly. Changes show gradually, so the
 * tests let time pass and look at values both during a fade and after it.
 */
#include "core/scenes/game_scenes_manager.h"
#include "engine/render/sprite_renderer.h"
#include "state/themes/theme_manager.h"
#include "support/pointer.h"
#include "ui/controls/toggle.h"
#include "ui/effects/particle_targets.h"
#include "ui/theme/palette_components.h"

namespace tavrin {
namespace {

// The Rec. 601 luma weights, which add up to 1: white gives 1, pure green 0.587 and pure red
// 0.299.
float Lightness(Color color) { return 0.299f * color.r + 0.587f * color.g + 0.114f * color.b; }

class ThemeTest : public CanvasTest {
 protected:
  // The moment of this call matters: the index test stores its setting before it, and the palette
  // test adds its painter before it.
  void StartThemes() {
    Scenes::Create(ScenesNames::Common);
    Object::Create("Themes").Add<ThemeManager>().Init();
  }
  void Choose(std::string_view name) {
    ThemeManager::ColorTheme().Select(ThemeDatabase::Get().ColorThemes().Named(name));
  }
};

TEST_F(ThemeTest, EveryThemeKeepsItsRibbonsApartInGreyAndHasItsPictures) {
  for (const ColorThemeConfig& theme : ThemeDatabase::Get().ColorThemes().Themes()) {
    std::array<float, 4> greys;
    std::ranges::transform(theme.GetGameplayColors().first(4), greys.begin(), Lightness);
    // Once sorted, only neighbours need comparing: if each of them is more than 0.08 apart, so is
    // every other pair. Greys of 0.2, 0.5, 0.3 and 0.7 have a smallest gap of 0.1 and pass.
    std::ranges::sort(greys);
    for (int i = 1; i < 4; ++i) EXPECT_GT(greys[i] - greys[i - 1], 0.08f) << theme.name;
  }
  for (const PatternThemeConfig& theme : ThemeDatabase::Get().PatternTheme().Themes()) {
    for (const char* shape : {"straight", "turn", "half"}) EXPECT_TRUE(theme.GetTrackSprite(shape));
  }
}

TEST_F(ThemeTest, AnIndexOutsideTheListReadsAsTheDefaultAndIsSelectedAsTheLast) {
  // Stored before the manager starts, so that it comes up with an index that is already out of
  // range.
  ThemeSelection().selectedColor.SetValue(99);
  StartThemes();
  auto& colors = ThemeManager::ColorTheme();
  EXPECT_EQ(&colors.Current(), &colors.Storage.DefaultTheme());
  colors.Select(99);
  EXPECT_EQ(GetCurrentTheme().colorTheme, &colors.Storage.Themes().back());
  // Colour indices are not clamped as the theme index is: too high and negative ones both throw.
  EXPECT_THROW(GetColor(50), std::out_of_range);
  EXPECT_THROW(GetColor(-1), std::out_of_range);
}

TEST_F(ThemeTest, APaletteColourWaitsForTheThemeAndFadesToTheNext) {
  SpriteRenderer& sprite = AddSprite(Object::Create("Ground"), "board/cell/tile", {.color = {1, 1, 1, 0.3f}});
  auto& painter = sprite.GetObject().Add<SetSpriteColorFromPallet>(sprite, ColorPallet::Background, true);
  EXPECT_EQ(sprite.GetColor().r, 1);
  StartThemes();
  // Kept as a copy, because ToColor answers for the new theme as soon as one is chosen, while the
  // sprite is still fading.
  const Color meadow = ToColor(ColorPallet::Background);
  EXPECT_EQ(sprite.GetColor(), meadow.WithAlpha(0.3f));

  Choose("Frost");
  Seconds(0.2);
  // Holds only while Frost's background is bluer than the starting one; the sprite must be
  // strictly between the two.
  EXPECT_GT(sprite.GetColor().b, meadow.b);
  EXPECT_LT(sprite.GetColor().b, ToColor(ColorPallet::Background).b);
  Seconds(0.4);
  EXPECT_EQ(sprite.GetColor(), ToColor(ColorPallet::Background).WithAlpha(0.3f));

  Choose("Autumn");
  Frames();
  // Changes the slot while the fade to Autumn is under way, so the running fade must not finish on
  // Background.
  painter.SetColorPallet(ColorPallet::Wall);
  Seconds(1);
  EXPECT_EQ(sprite.GetColor(), ToColor(ColorPallet::Wall).WithAlpha(0.3f)) << "the fade painted the old slot";
}

TEST_F(ThemeTest, AToggleFollowsItsSettingAndTheTheme) {
  StartThemes();
  BoolGameSetting setting(false);
  Image& track = AddImage(screen, {}, Placement::Centered({200, 100}));
  Object& object = track.GetObject();
  UIRect& knob = AddRect(object, "Knob", Placement::At(Anchor::Left, {}));
  auto& toggle = object.Add<Toggle>({.switchTransform = &knob, .background = &track});
  object.Add<BoolGameSettingToggleButton>(object.Add<Button>(), toggle, setting).Init();

  Click(track);
  // The theme changes right after the click, so the track has to end in the new theme's colour
  // although the toggle was set under the old one.
  Choose("ColorBlind");
  Seconds(1);
  EXPECT_TRUE(setting.GetValue());
  EXPECT_EQ(knob.AnchoredPosition().x, 200);
  EXPECT_EQ(track.GetColor(), ToColor(ColorPallet::UI_ButtonCompleted));

  // Set from code without a click, which shows that the toggle listens to the setting and not just
  // to its button.
  setting.SetValue(false);
  Seconds(1);
  EXPECT_EQ(knob.AnchoredPosition().x, 0);
}

TEST_F(ThemeTest, SteeredParticlesReachTheSettingsTargetEvenWithNoLifeLeft) {
  auto& target = PerRun<TransformGameSetting>();
  ParticleSystem& sparks = AddParticles(Object::Create("Effect"), "Sparks", {.bursts = {{2}}, .lifetime = 1});
  Object& object = sparks.GetObject();
  object.Add<SetTargetFromGameSetting>(object.Add<ParticleSystemTargetObject>(sparks), target);
  Object& counter = Object::Create("Counter");
  counter.SetPosition({10, 0});
  // Set after the component was added, so the target has to be picked up from a later change of
  // the setting.
  target.SetValue(counter);
  sparks.Play();
  Seconds(0.5);
  EXPECT_NEAR(sparks.Particles()[0].position.x, -5, 0.4);

  std::optional<Vector2> steered;
  sparks.Particles()[1].remainingLifetime = 0;
  // Samples the position inside the frame, as a particle with no life left may be gone afterwards.
  // The name is qualified because plain `Run` would find the member of testing::Test here.
  tavrin::Run::On(Phase::Layout).AddListener(&object, [&] { steered = sparks.Particles()[1].position; });
  Frames();
  // Fails also if the listener never ran, as an empty optional equals no vector, and if the
  // position became NaN, which equals nothing.
  EXPECT_EQ(steered, Vector2());
}

}  // namespace
}  // namespace tavrin
