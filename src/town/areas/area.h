#pragma once

#include <optional>
#include <vector>

#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/object.h"
#include "state/town/game_areas.h"

namespace tavrin {

class Building;
class BuildingAmbient;
class TrafficSpawner;

/// One stretch of the town. Its origin is its left edge.
class IArea {
 public:
  virtual ~IArea() = default;

  virtual Object& Transform() const = 0;
  virtual float Width() const = 0;
  virtual void Init() = 0;
  /// The area whose goals it shows; null for scenery.
  virtual const AreaData* Data() const = 0;
};

/// From left to right. Areas last as long as the town.
using AreaList = std::vector<IArea*>;

/// A layer of an area, which slides against the main one by the difference of their widths.
class AreaLayer final : public Component, public IReset {
 public:
  explicit AreaLayer(float width) : width(width) {}

  void Init(const AreaLayer& main);
  void ResetObject() override { mainLayer = nullptr; }

  float Width() const { return width; }
  /// `percent` is how far the view has crossed the area, from 0 to 1.
  void Move(float percent);

 private:
  float width;
  const AreaLayer* mainLayer = nullptr;
};

struct AreaLayers {
  AreaLayer* mainLayer = nullptr;
  std::vector<AreaLayer*> layers;
};

class AreaParallaxHandler final {
 public:
  AreaParallaxHandler(Object& center, const AreaLayers& layers);

  void Update() const;

 private:
  Handle<Object> center;
  /// How far beyond the area's edges its layers still slide.
  float cameraWidth;
  const AreaLayers& layers;
};

class BaseArea : public Component, public IArea, public IReset {
 public:
  Object& Transform() const final { return GetObject(); }
  float Width() const final { return layers.mainLayer->Width(); }
  void Init() override;
  void ResetObject() override;

 protected:
  explicit BaseArea(AreaLayers layers) : layers(std::move(layers)) {}

 private:
  void OnLateUpdate() final;

  AreaLayers layers;
  std::optional<AreaParallaxHandler> parallaxHandler;
};

/// The scenery on both sides of every playable area.
class TransitionArea final : public BaseArea {
 public:
  explicit TransitionArea(AreaLayers layers) : BaseArea(std::move(layers)) {}

  const AreaData* Data() const override { return nullptr; }
};

/// An area with a building for each of its goals.
class PlayableArea final : public BaseArea {
 public:
  struct Config {
    const AreaData* areaData = nullptr;
    std::vector<Building*> buildings;
    std::vector<BuildingAmbient*> ambients;
    std::vector<TrafficSpawner*> trafficSpawners;
    AreaLayers layers;
    /// Where the view is centred when the town opens on this area.
    Object* spawnPoint = nullptr;
  };

  explicit PlayableArea(Config config) : BaseArea(config.layers), config(std::move(config)) {}

  void Init() override;
  void ResetObject() override;

  const AreaData* Data() const override { return config.areaData; }
  Object& SpawnPoint() const { return *config.spawnPoint; }
  const std::vector<Building*>& Buildings() const { return config.buildings; }
  /// Null for a goal of another area.
  Building* FindBuilding(const Goal& goal) const;
  bool CheckNoMissingGoalID() const;

 private:
  Config config;
};

/// Null if it is not among them.
PlayableArea* FindPlayableArea(const AreaList& areas, const AreaData& data);

}  // namespace tavrin
