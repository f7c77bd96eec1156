/*
 * Picks the first line of a town lesson by the latest pack's index and sends it through the speech
 * event. `lastPackIndex` holds the index last handled, so calling again with the same pack sends
 * nothing.
 */
#include "town/pelko/pelko_speech_ftue.h"

#include "core/popups/popup_screen.h"
#include "state/progress/level_pack_manager.h"
#include "town/town_events.h"

namespace tavrin {
namespace {

/// For the pack indexes from 1 on.
constexpr std::array kFirstLines{TownLine::kWelcome, TownLine::kKeepGoing, TownLine::kBuildAnyTime, TownLine::kScroll};

}  // namespace

bool PelkoSpeechFTUE::HasLesson(int packIndex) { return packIndex >= 1 && packIndex <= std::ssize(kFirstLines); }

bool PelkoSpeechFTUE::IsLessonDue() const {
  const int packIndex = LevelPackManager::GetLastestPackIndex();
  return packIndex != lastPackIndex && HasLesson(packIndex);
}

void PelkoSpeechFTUE::ShowWorldSpeechPopup() {
  // This must be read before `lastPackIndex` is overwritten, or the indexes would match and no
  // line would go out. Index 1 sends `kWelcome`, index 4 `kScroll`.
  const bool due = IsLessonDue();
  lastPackIndex = LevelPackManager::GetLastestPackIndex();
  if (due) speechEvent.Trigger(kFirstLines[static_cast<std::size_t>(lastPackIndex - 1)]);
}

void PelkoSpeechFTUE::HideWorldSpeechPopup() { Show(PopupScreen::FTUE_GameWorld); }

void PelkoSpeechFTUE::BlockUIInput() {
  Show(PopupScreen::FTUE_GameWorld);
  speechEvent.Trigger(TownLine::kNone);
}

}  // namespace tavrin
