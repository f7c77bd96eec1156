#pragma once

#include <string_view>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/train/train_interfaces.h"

namespace tavrin {

/// The pictures of one part at evenly spaced headings, anticlockwise from the one that heads right.
class SpriteDatabase final {
 public:
  /// The frames `prefix`00, `prefix`01 and so on.
  SpriteDatabase(std::string_view prefix, int frameCount);
  Sprite GetSprite(float angle) const;

 private:
  std::vector<Sprite> frames;
};

/// Shows the picture of a part's heading. The pictures themselves are never turned.
class HeadingSprite final : public Component {
 public:
  HeadingSprite(const Object& rotatedTransform, SpriteRenderer& spriteRenderer, SpriteDatabase spriteDatabase)
      : rotatedTransform(rotatedTransform), spriteRenderer(spriteRenderer), spriteDatabase(std::move(spriteDatabase)) {}

  void Refresh();

 private:
  void OnUpdate() override { Refresh(); }

  const Object& rotatedTransform;
  SpriteRenderer& spriteRenderer;
  SpriteDatabase spriteDatabase;
};

/// A connector is one untinted picture.
using ConnectorVisual = HeadingSprite;

/// An engine's or a carriage's look: a body in its ribbon's colour, under a trim that keeps its own.
class TrainPartVisual final : public Component, public virtual IReset {
 public:
  explicit TrainPartVisual(SpriteRenderer& mainRenderer) : mainRenderer(mainRenderer) {}

  void Init(const ITrainPart& part);
  void ResetObject() override;

 private:
  void UpdateColor();

  SpriteRenderer& mainRenderer;
  const IRibbon* ribbon = nullptr;
};

/// Sorts a part of a train with the row that it is in. Of two parts in one row, the lower is in front.
class TrainLayerHandler final : public Component {
 public:
  /// `bias` decides between parts that are level.
  TrainLayerHandler(SortingGroup& sortingGroup, int bias) : sortingGroup(sortingGroup), bias(bias) {}

 private:
  void OnUpdate() override;

  SortingGroup& sortingGroup;
  int bias;
};

/// Makes its part hop on `BounceTrainPart`.
class TrainPartBounce final : public Component, public virtual IReset {
 public:
  static constexpr AnimatorParameter BOUNCE{"Bounce"};

  explicit TrainPartBounce(Animator& animator) : animator(animator) {}

  void Init(const ITrainPart& part);
  void ResetObject() override;

 private:
  void Bounce(ITrainPart& part);

  Animator& animator;
  const ITrainPart* parent = nullptr;
};

/// A place on a part that depends on its heading, given at the quarter turns and blended between them.
struct HeadingOffsets {
  Vector2 right, up, left, down;

  /// `angle` is from 0 to below 360 degrees.
  Vector2 At(float angle) const;
};

/// Keeps the smoke, its own object, on the chimney, and has it puff faster as the engine gathers speed.
class SmokeVFX final : public Component {
 public:
  struct Config {
    const Object* rotatedTransform = nullptr;
    HeadingOffsets offsets;
    ParticleSystem* smoke = nullptr;
    const IEngine* engine = nullptr;
  };

  explicit SmokeVFX(Config config) : config(config) {}

 private:
  void OnUpdate() override;

  Config config;
};

/// Keeps a part's trigger area, its own object, at the part's nose.
class TrainTrigger final : public Component, public virtual IReset {
 public:
  TrainTrigger(const Object& rotatedTransform, HeadingOffsets offsets)
      : rotatedTransform(rotatedTransform), offsets(offsets) {}

  void Init() { loopRoutine = StartRoutine(Reposition()); }
  void ResetObject() override { loopRoutine.Stop(); }
  Vector2 CalculateOffset(float angle) const { return offsets.At(angle); }

 private:
  Routine Reposition();

  const Object& rotatedTransform;
  HeadingOffsets offsets;
  RoutineHandle loopRoutine;
};

}  // namespace tavrin
