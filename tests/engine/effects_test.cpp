/*
 * Runs particle systems and trails frame by frame inside a simulated run and checks the outcome,
 * either as the live particles and points or as the bounds of the vertices drawn. The tests share
 * one root object that carries the effects, and they move, scale or deactivate it between frames.
 * Order matters throughout: a position set before the first frame is a placement, while one set
 * after it counts as motion.
 */
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "support/run_test.h"

namespace tavrin {
namespace {

using Space = ParticleSystem::Space;
using testing::IsEmpty;
using testing::SizeIs;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(arg, Vector2(x, y)) < 2e-3f; }

class Effects : public RunTest {
 protected:
  ParticleSystem& Playing(ParticleSystem::Config config) {
    config.sprites = {"ui/fx/dot"};
    ParticleSystem& system = AddParticles(root, "Particles", std::move(config));
    system.Play();
    return system;
  }

  /// What it draws, in a view where the world's units are pixels.
  static Rect DrawnBounds(Renderer& renderer) {
    // Bounds start inverted, with the minimum at kSide and the maximum at zero, so the first
    // vertex sets both corners. If nothing is drawn they stay inverted, which the trail test reads
    // as empty.
    constexpr int kSide = 1000;
    DrawList list;
    list.Begin({kSide, kSide});
    list.SetTransform(renderer.GetObject().ToWorld());
    renderer.Draw(list);
    Rect bounds{{kSide, kSide}, {}};
    for (const Batch& batch : list.Batches()) {
      for (const PixelVertex& vertex : batch.vertices)
        bounds = bounds.Including({vertex.position.x, kSide - vertex.position.y});
    }
    return bounds;
  }

  Object& root = Object::Create("Root");
};

TEST_F(Effects, ParticlesComeInTheSameNumberAtAnyFrameRate) {
  const struct {
    const char* name;
    ParticleSystem::Config config;
    std::size_t count;
  } cases[] = {
      {"rate", {.rateOverTime = 6}, 6},
      {"cycles past the duration", {.bursts = {{.count = 2, .cycles = 5, .interval = 0.4f}}}, 10},
      {"no cycles", {.bursts = {{.cycles = 0, .interval = std::numeric_limits<float>::infinity()}}}, 0},
      {"loop", {.loops = true, .duration = 0.23f, .bursts = {{.count = 3}}}, 27},
      {"cap", {.bursts = {{50}}, .rateOverTime = 1e9f, .maxParticles = 4}, 4},
  };
  for (auto c : cases) {
    // Outlives the two simulated seconds, so the number alive equals the number emitted. The loop
    // case, for example, starts at 0, 0.23 and so on up to 1.84, which is 9 bursts of 3, or 27.
    c.config.lifetime = 5;
    for (const int frames : {7, 120}) {
      ParticleSystem& system = Playing(c.config);
      for (int i = 0; i < frames; ++i) run->Frame(2.0 / frames);
      EXPECT_THAT(system.Particles(), SizeIs(c.count)) << c.name << " in " << frames;
      EXPECT_EQ(system.IsEmitting(), c.config.loops) << c.name;
    }
  }
}

TEST_F(Effects, ParticlesFlyInTheEmittersUnitsAndFollowItOnlyInLocalSpace) {
  root.SetLocalScale(10);
  for (const Space space : {Space::Local, Space::World}) {
    root.SetLocalPosition({100, 100});
    ParticleSystem& system = Playing({.bursts = {{1}},
                                      .space = space,
                                      .direction = 0,
                                      .lifetime = 2,
                                      .speed = 3,
                                      .size = 4,
                                      .gravity = {0, -2},
                                      .sizeOverLife = {{0, 1}, {1, 0}}});
    // The particle must be born before the emitter moves, or both spaces would give the same
    // place.
    Frames();
    root.SetLocalPosition({300, 100});
    Frames(59);
    const Rect drawn = DrawnBounds(system);
    // After 60 frames, one second, speed 3 at scale 10 has covered 30 pixels, from 300 in local
    // space or from 100 in world space. Gravity lowers y by 0.5 * 2 * 10 = 10, and at half its
    // life the size is 4 * 10 * 0.5 = 20.
    EXPECT_NEAR(drawn.Center().x, space == Space::Local ? 330 : 130, 0.5f);
    EXPECT_NEAR(drawn.Center().y, 90, 0.5f);
    EXPECT_NEAR(drawn.Width(), 20, 2);
    Frames(61);
    EXPECT_FALSE(system.IsAlive());
  }
}

TEST_F(Effects, ARateOverDistanceSpacesParticlesEvenlyFromWhereTheEmitterWasPlaced) {
  ParticleSystem& system = Playing({.rateOverDistance = 2, .space = Space::World});
  // Set before the first frame, so the jump from the origin emits nothing. The next move of 1.75
  // at 2 per unit gives 50.5, 51 and 51.5.
  root.SetLocalPosition({50, 0});
  Frames();
  root.SetLocalPosition({51.75f, 0});
  Frames();
  ASSERT_THAT(system.Particles(), SizeIs(3));
  EXPECT_THAT(system.Particles()[0].position, IsAt(50.5f, 0));
  EXPECT_THAT(system.Particles()[2].position, IsAt(51.5f, 0));
}

TEST_F(Effects, ParticlesCanBeSteeredInTheSpaceOfATargetThatMayGo) {
  Object& target = Object::Create("Target");
  target.SetLocalPosition({5, 5});
  // A zero scale can't be inverted, yet the positions expected below stay finite: only the
  // target's offset counts.
  target.SetLocalScale(0);
  root.SetLocalPosition({1, 0});
  ParticleSystem& system = Playing({.bursts = {{1}}});
  Frames();
  system.SetCustomSpace(&target);
  EXPECT_THAT(system.Particles()[0].position, IsAt(-4, -5));

  system.Particles()[0].position = {};
  target.SetLocalPosition({7, 5});
  target.Destroy();
  Frames(2);
  // The origin of the target's space was last at (7, 5), which is (6, 5) from the emitter at (1,
  // 0).
  EXPECT_THAT(system.Particles()[0].position, IsAt(6, 5));
}

TEST_F(Effects, AnEffectPlaysAndStopsWithItsChildrenAndIsClearedByDeactivation) {
  const ParticleSystem::Config stream{.loops = true, .rateOverTime = 60};
  ParticleSystem& parent = AddParticles(root, "Parent", stream);
  ParticleSystem& child = AddParticles(parent.GetObject(), "Child", stream);
  parent.Play();
  Frames(5);
  parent.Stop();
  Frames(5);
  EXPECT_THAT(child.Particles(), SizeIs(5));
  root.SetActive(false);
  root.SetActive(true);
  Frames();
  EXPECT_FALSE(child.IsAlive());
}

TEST_F(Effects, ATrailIsAsLongAsItsLifetimeAndShrinksAwayAtRest) {
  TrailRenderer& trail = root.Add<TrailRenderer>({.lifetime = 0.11f, .width = 8});
  for (float x = 100; x <= 400; x += 10) {
    root.SetLocalPosition({x, 50});
    Frames();
  }
  // Ten pixels a frame is 600 a second, so 0.11 seconds leave 66 pixels behind x = 400. Half the
  // width lies on either side of y = 50.
  EXPECT_THAT(DrawnBounds(trail).min, IsAt(334, 46));
  EXPECT_THAT(DrawnBounds(trail).max, IsAt(400, 54));
  Seconds(0.2);
  EXPECT_TRUE(DrawnBounds(trail).IsEmpty());

  // A pooled trail is cleared and then put somewhere else.
  trail.Clear();
  root.SetLocalPosition({10, 10});
  Frames();
  EXPECT_TRUE(DrawnBounds(trail).IsEmpty());
  trail.SetEmitting(false);
  root.SetLocalPosition({90, 10});
  Seconds(0.2);
  EXPECT_THAT(trail.Points(), IsEmpty());
}

}  // namespace
}  // namespace tavrin
