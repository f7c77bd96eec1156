#pragma once

#include "core/events/game_event.h"
#include "engine/scene/component.h"

namespace tavrin {

/// Starts the town lesson of the latest pack, for Pelko's clips to call.
class PelkoSpeechFTUE final : public Component {
 public:
  explicit PelkoSpeechFTUE(IntGameEvent& speechEvent) : speechEvent(speechEvent) {}

  /// Whether a lesson follows the pack before this one.
  static bool HasLesson(int packIndex);
  /// Whether the latest pack has a lesson that has not been started.
  bool IsLessonDue() const;

  /// Sends the first line of the lesson, once for each pack.
  void ShowWorldSpeechPopup();
  /// Shows the lessons' popup, which ends a lesson that waits for any popup.
  void HideWorldSpeechPopup();
  /// Shows the lessons' popup without a line, in which state it takes every touch.
  void BlockUIInput();

 private:
  IntGameEvent& speechEvent;
  int lastPackIndex = -1;
};

}  // namespace tavrin
