#include "town/background/backdrop.h"

#include "engine/animation/animator.h"
#include "engine/time/time.h"
#include "state/town/game_area_goals_manager.h"
#include "town/layout/town_art.h"
#include "town/scene/game_world_references.h"

namespace tavrin {
namespace {

/// Wider than any view, with room for the camera's slides.
constexpr float kFullWidth = 22;

/// Shifts a repeating pattern by whole periods, to keep its origin near the view. It may also drift.
class EndlessPattern final : public Component {
 public:
  explicit EndlessPattern(float period, float drift = 0) : period(period), drift(drift) {}

 private:
  void OnLateUpdate() override {
    const Vector2 position = GetObject().Position();
    GetObject().SetPosition({std::remainder(position.x + drift * Time::Delta(), period), position.y});
  }

  float period;
  float drift;
};

/// The storm clouds clear as the town recovers, and a rainbow comes with the last building.
class Weather final : public Component {
 public:
  Weather(std::vector<SpriteRenderer*> storm, SpriteRenderer& rainbow) : storm(std::move(storm)), rainbow(rainbow) {}

 private:
  static constexpr int kBuildingsToClear = 3;

  void OnCreated() override {
    Signal::Get<GameWorldSceneReadySignal>().AddListener(this, [this] { Change(0.0f); });
    // By the end of the delay the building is revealed.
    Signal::Get<GameAreaGoalCompletedSignal>().AddListener(this, [this] { Change({2, Ease::InOutSine, 6}); });
    Signal::Get<MoveToNewGameAreaSignal>().AddListener(this, [this] { Change(1.0f); });
  }

  void Change(const Timing& timing) {
    const bool stormy = GetGoalsCompletedCount(CurrentArea()) < kBuildingsToClear;
    for (SpriteRenderer* cloud : storm) Tween::Fade(*cloud, stormy ? 1 : 0, timing);
    Tween::Fade(rainbow, AllGoalsCompleted(CurrentArea()) ? 0.6f : 0, timing);
  }

  std::vector<SpriteRenderer*> storm;
  SpriteRenderer& rainbow;
};

void AddSky(Object& root) {
  Object& sky = root.AddChild("Sky");
  AddSprite(sky, "town/sky/gradient", {.position = {0, -0.5f}, .size = Vector2(1, 1)});
  // From the top of the view to a little below the horizon.
  sky.Add<CoverScreen>({.pivot = {0.5f, 0.74f}, .margin = {-kFullWidth / 2, 3}});

  Object& sun = AddProp(root, {"town/sky/sun", Px(310, 830), 1.6f}, TownOrder::Sky).GetObject();
  sun.Add<Animator>(AnimatorController().Always(Clip().Scale(sun, Swinging(1, 1.04f, 5)).Loop()));
}

/// Returns the storm clouds, each of which hides a white one.
std::vector<SpriteRenderer*> AddClouds(Object& layer) {
  constexpr std::array<float, 6> kHeights{860, 720, 1180, 800, 960, 1380};
  std::vector<SpriteRenderer*> storm;
  for (std::size_t i = 0; i < kHeights.size(); ++i) {
    const auto place = static_cast<float>(i);
    Object& cloud = layer.AddChild("Cloud", Px(420 * place - 300, kHeights[i]));
    cloud.Add<EndlessPattern>(Px(420 * kHeights.size()), Px(8 + static_cast<float>(i * 5 % 9)));
    if (i % 2 == 0) {
      AddProp(cloud, {"town/sky/cloud_large", Px(0, 4), 0.85f}, TownOrder::Sky);
      storm.push_back(&AddProp(cloud, {"town/sky/cloud_storm", {}, 1.1f}, TownOrder::Sky));
    } else {
      AddProp(cloud, {"town/sky/cloud_small"}, TownOrder::Sky);
    }
  }
  return storm;
}

ParallaxLayer* AddRange(Object& root, PropPlan tile, float period, float speed) {
  Object& layer = root.AddChild("Range");
  Object& pattern = layer.AddChild("Pattern");
  pattern.Add<EndlessPattern>(period);
  for (int index = -2; index < 2; ++index) {
    tile.at.x = static_cast<float>(index) * period;
    AddProp(pattern, tile, TownOrder::Hills);
  }
  return &layer.Add<ParallaxLayer>(speed);
}

}  // namespace

BackgroundScroller& AddBackdrop(Object& root) {
  AddSky(root);
  SpriteRenderer& rainbow = AddProp(root, {"town/sky/rainbow", Px(0, 380), 2.8f}, TownOrder::Sky);
  Object& clouds = root.AddChild("Clouds");
  root.Add<Weather>(AddClouds(clouds), rainbow);

  std::vector<ParallaxLayer*> layers{&clouds.Add<ParallaxLayer>(0.08f),
                                     AddRange(root, {"town/land/mountains", Px(0, 130), 2}, Px(1520), 0.12f),
                                     AddRange(root, {"town/land/hills_far", Px(0, 60), 1.8f}, Px(1620), 0.3f),
                                     AddRange(root, {"town/land/hills_near", Px(0, 50), 1.6f}, Px(1440), 0.55f)};
  AddProp(root, {"town/land/meadow", Px(0, -150)}, TownOrder::Hills).SetSize(Vector2(kFullWidth, 5.2f));
  return root.Add<BackgroundScroller>(std::move(layers));
}

}  // namespace tavrin
