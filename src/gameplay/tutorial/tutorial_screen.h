#pragma once

#include <vector>

#include "core/game/level_identity.h"
#include "core/pooling/lifecycle_interfaces.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace tavrin {

/// One thing that a tutorial screen does, from its level's start to its reset.
class BaseTutorialElement : public Component, public virtual IReset {
 public:
  virtual void Init() = 0;
};

/// The elements of one level. Its object is active only during that level.
class TutorialScreen final : public Component, public virtual IReset {
 public:
  struct ID {
    int packIndex = 0;
    int levelIndex = 0;
  };

  explicit TutorialScreen(ID activateOnLevel) : activateOnLevel(activateOnLevel) {}

  /// Elements start in the order in which they were added.
  template <class Element, class... Args>
  Element& Add(Args&&... args) {
    Element& element = GetObject().Add<Element>(std::forward<Args>(args)...);
    tutorialElements.push_back(&element);
    return element;
  }

  void Init(const LevelInformation& level);
  void ResetObject() override;

  bool Active() const { return active; }

 private:
  ID activateOnLevel;
  std::vector<BaseTutorialElement*> tutorialElements;
  bool active = false;
};

/// Holds the screens, and starts the one that belongs to each level.
class TutorialScreenInitializer final : public Component, public virtual IReset {
 public:
  TutorialScreen& AddScreen(TutorialScreen::ID level);

  void Init(const LevelInformation& level);
  void ResetObject() override;
  void TurnOff() { GetObject().SetActive(false); }

 private:
  std::vector<TutorialScreen*> tutorialScreens;
};

/// The game's lessons, on an object at the board's origin.
TutorialScreenInitializer& AddTutorialScreens(Object& object);

}  // namespace tavrin
