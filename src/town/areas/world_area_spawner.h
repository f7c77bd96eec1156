#pragma once

#include "engine/run/event.h"
#include "engine/scene/template.h"
#include "town/areas/area.h"

namespace tavrin {

/// The templates of the town: one for each area of the database, and the scenery between them.
struct WorldAreaTemplateDatabase {
  struct Entry {
    const AreaData* areaData = nullptr;
    Template<PlayableArea> recipe;
  };

  Template<TransitionArea> transitionArea;
  std::vector<Entry> areas;

  const Template<PlayableArea>& GetArea(int index) const { return areas.at(static_cast<std::size_t>(index)).recipe; }
  /// Null if there is none.
  const Template<PlayableArea>* GetArea(const AreaData& data) const;
};

/// Makes areas, and adds them to either end of the town's list.
class WorldAreaSpawner final : public Component, public IReset {
 public:
  WorldAreaSpawner(WorldAreaTemplateDatabase templateDatabase, Object& templateParent)
      : templateDatabase(std::move(templateDatabase)), templateParent(templateParent) {}

  void Init(AreaList& areas);
  void ResetObject() override;

  const WorldAreaTemplateDatabase& TemplateDatabase() const { return templateDatabase; }

  /// The current area, between two transitions.
  void SpawnInitialArea();
  /// Each adds that area, and a transition beyond it.
  void SpawnLeft(const AreaData& data);
  void SpawnRight(const AreaData& data);

  /// For an area at one end, the event of that end comes first.
  Event<IArea*> OnAreaSpawned;
  Event<IArea*> OnSpawnedLeft;
  Event<IArea*> OnSpawnedRight;

 private:
  TransitionArea& SpawnTransitionArea();
  PlayableArea& SpawnPlayableArea(const AreaData& data);
  void Insert(IArea& area, AreaList::iterator place, Event<IArea*>* endEvent);

  WorldAreaTemplateDatabase templateDatabase;
  Object& templateParent;
  AreaList* areaList = nullptr;
};

}  // namespace tavrin
