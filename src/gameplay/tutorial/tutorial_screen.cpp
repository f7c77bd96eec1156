/*
 * Starts the lesson that matches a level and ends it on reset. The initializer offers the level to
 * every screen, and the one that matches activates its object and then its elements.
 */
#include "gameplay/tutorial/tutorial_screen.h"

#include "core/signals/level_signals.h"

namespace tavrin {

void TutorialScreen::Init(const LevelInformation& level) {
  // Free play never starts a lesson, even with matching indices.
  active = !level.isFreePlay && activateOnLevel.packIndex == level.packIndex &&
           activateOnLevel.levelIndex == level.levelIndex;
  GetObject().SetActive(active);
  if (!active) return;
  for (BaseTutorialElement* element : tutorialElements) element->Init();
}

void TutorialScreen::ResetObject() {
  // Clears the flag and tests its old value, so screens that never started, or are already reset,
  // leave their elements alone.
  if (!std::exchange(active, false)) return;
  GetObject().SetActive(false);
  for (BaseTutorialElement* element : tutorialElements) element->ResetObject();
}

TutorialScreen& TutorialScreenInitializer::AddScreen(TutorialScreen::ID level) {
  Object& object = GetObject().AddChild(fmt::format("Lesson {}-{}", level.packIndex, level.levelIndex));
  // Stays inactive until Init finds its level.
  object.SetActive(false);
  return *tutorialScreens.emplace_back(&object.Add<TutorialScreen>(level));
}

void TutorialScreenInitializer::Init(const LevelInformation& level) {
  for (TutorialScreen* screen : tutorialScreens) screen->Init(level);
  Signal::Get<ResetLevelSignal>().AddListener(this, &TutorialScreenInitializer::ResetObject);
}

void TutorialScreenInitializer::ResetObject() {
  for (TutorialScreen* screen : tutorialScreens) screen->ResetObject();
  Signal::RemoveListeners<ResetLevelSignal>(this);
}

}  // namespace tavrin
