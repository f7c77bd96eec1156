#pragma once

#include "core/events/game_event.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/animation/animator_parameter.h"
#include "engine/scene/object.h"
#include "state/town/game_areas.h"

namespace tavrin {

class Animator;
class AudioSource;
class SignPost;
class SimTapBehaviour;

/// One goal in the town: a ruin with a sign post until it is bought, and then a building with residents.
class Building final : public Component, public IReset {
 public:
  /// True while Pelko is near.
  static constexpr AnimatorParameter kNearby{"Nearby"};

  struct Config {
    GoalID id = GoalID::Goal1;
    Animator* animator = nullptr;
    /// What the view centres on to watch it being built.
    Object* pelkoPoint = nullptr;
    SignPost* signPost = nullptr;
    AudioSource* constructionSound = nullptr;
    std::vector<SimTapBehaviour*> simTapBehaviours;
    float constructAnimDuration = 5.75f;
    float distanceForSilhouette = 3;
    GameEvent* startConstructionEvent = nullptr;
    GameEvent* constructionBehind = nullptr;
    GameEvent* constructionInfront = nullptr;
  };

  explicit Building(Config config) : config(std::move(config)) {}

  void Init(const AreaData& data);
  void ResetObject() override;

  GoalID ID() const { return config.id; }
  /// These two are null before `Init`.
  const Goal* GetGoal() const { return goal; }
  const AreaData* GetAreaData() const { return areaData; }
  Object& PelkoPoint() const { return *config.pelkoPoint; }

  void GoalCompleted(const Goal& completed);
  /// For the construction clip to call, as the things behind it and those in front are due.
  void ConstructBehind() { config.constructionBehind->Trigger(); }
  void ConstructInfront() { config.constructionInfront->Trigger(); }
  /// Throws if two residents share an id.
  void CheckDuplicatedSimID() const;

 private:
  void OnFixedStep() override;

  Config config;
  const AreaData* areaData = nullptr;
  const Goal* goal = nullptr;
};

}  // namespace tavrin
