#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/curve.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace tavrin {

/// One live particle. Its position and velocity are in its system's simulation space.
struct Particle {
  /// From 0 at its birth to 1 at its end.
  float LifeShare() const { return 1 - remainingLifetime / startLifetime; }

  Vector2 position;
  Vector2 velocity;
  float startLifetime = 1;
  float remainingLifetime = 1;
  float rotation = 0;
  float spin = 0;
  float size = 1;
  /// The length in the simulation space of one unit of the emitter, as that was at the birth.
  float unit = 1;
  /// Where in its flutter it began, as a share of a turn.
  float phase = 0;
  Color color;
  Sprite sprite;
};

/// Emits and draws particles, in game time. Lengths are in its object's own units: cells in the world, pixels on a
/// canvas. `Play`, `Stop` and `Clear` also reach the systems below its object, so an effect can be made of several.
/// Deactivating the object stops and clears it.
class ParticleSystem final : public Renderer {
 public:
  /// A number that is drawn anew for each particle: `2` or `{1, 3}`.
  struct Between {
    Between(float value = 0) : Between(value, value) {}
    Between(float min, float max) : min(min), max(max) {}

    float min;
    float max;
  };

  struct Burst {
    int count = 1;
    /// Seconds after `Play`, or into each round of a loop.
    float time = 0;
    int cycles = 1;
    float interval = 0;
  };

  /// Whether live particles go along with the object or stay behind.
  enum class Space { Local, World };

  struct Config {
    /// Each particle takes one of them.
    std::vector<Sprite> sprites;
    int order = 0;
    int sortingLayer = 0;

    // When.
    bool playsOnEnable = false;
    bool loops = false;
    /// Of one round, in seconds. The two rates end with it; without a loop, bursts may go on beyond.
    float duration = 1;
    std::vector<Burst> bursts;
    float rateOverTime = 0;
    float rateOverDistance = 0;
    int maxParticles = 200;

    // Where: somewhere in `box`, then `radius` out along the way that it flies.
    Space space = Space::Local;
    Vector2 box;
    Between radius;
    /// Degrees. All round by default; `{60, 120}` is a cone upwards.
    Between direction{0, 360};

    // What it starts with.
    Between lifetime = 1;
    Between speed;
    /// The width; the height follows from the sprite.
    Between size = 1;
    Between rotation;
    /// Degrees a second.
    Between spin;
    Color startColor;
    /// If there are any, each particle takes one of them, times the start colour.
    std::vector<Color> colors;

    // Over its life. The curves run over 0..1 and multiply.
    Vector2 gravity;
    /// The speed falls by a factor of e this many times a second.
    float drag = 0;
    Curve sizeOverLife = 1;
    Curve spinOverLife = 1;
    Gradient colorOverLife = Color::White();
    /// Turns a second about its own x axis, as confetti does.
    float flutter = 0;
    /// Adds the heading of its velocity to its rotation.
    bool facesVelocity = false;
  };

  explicit ParticleSystem(Config config);

  /// Emits from the beginning; live particles live on. Does nothing on an inactive object.
  void Play();
  /// Ends the emission; live particles live on.
  void Stop();
  void Clear();
  bool IsEmitting() const { return emitting; }
  bool IsAlive() const { return emitting || !particles.empty(); }
  const Config& GetConfig() const { return config; }

  /// Oldest first, to read or steer. Valid until the frame's effects run.
  std::span<Particle> Particles() { return particles; }

  /// Measures positions from `target` from now on, along the world's axes and in its units. With null, or once the
  /// target is gone, they are in the system's own space again. No particle jumps.
  void SetCustomSpace(Object* target);
  Vector2 WorldToSimulation(Vector2 world) const { return SimulationToWorld().Inverse().Point(world); }

  // These bear on the particles still to come.

  Color StartColor() const { return config.startColor; }
  void SetStartColor(Color value) { config.startColor = value; }
  void SetMaxParticles(int value) { config.maxParticles = value; }
  void SetRateOverTime(float perSecond) { config.rateOverTime = perSecond; }
  Burst& BurstAt(std::size_t index) { return config.bursts.at(index); }

  void Draw(DrawList& list) override;

 private:
  void OnEnabled() override;
  void OnDisabled() override;

  void Restart();
  void Advance();
  void Move(Particle& particle, float seconds) const;
  void EmitFor(float seconds);
  /// Emits the cycles that are due, and tells whether more is to come in this round.
  bool EmitBursts();
  /// `lag` is how far behind its present place the emitter was, in the world.
  void Emit(float age, Vector2 lag = {});
  Affine SimulationToWorld() const;

  Config config;
  std::vector<Particle> particles;
  /// For each burst, how many of its cycles this round has had.
  std::vector<int> cyclesDone;
  Handle<Object> customSpace;
  /// Where the custom space last stood, while positions are measured from it.
  std::optional<Vector2> customOrigin;
  /// Where the emitter stood in the last frame.
  std::optional<Vector2> lastPosition;
  float time = 0;
  /// The part of a particle that the two rates have earned so far.
  float owed = 0;
  bool emitting = false;
};

/// A new child of `parent` with a particle system.
ParticleSystem& AddParticles(Object& parent, std::string name, ParticleSystem::Config config, Vector2 position = {});

}  // namespace tavrin
