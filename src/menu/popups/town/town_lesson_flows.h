#pragma once

#include <map>
#include <memory>

#include "core/data/enum_names.h"
#include "engine/time/tween.h"
#include "ui/popups/popup_base.h"

namespace tavrin {

/// Watches the game during one town lesson, and closes Pelko's bubble or moves on to his next line.
class IFTUEFlow : public Tracked {
 public:
  /// Starting it again while it runs subscribes nothing twice.
  virtual void Start() = 0;
};

class FTUEGameWorldPopup;

/// The lessons' flows, each under the id of the line that starts it.
std::map<int, std::unique_ptr<IFTUEFlow>> MakeTownLessonFlows(FTUEGameWorldPopup& popup, float worldScrollDuration);

/// The progression events of the town lessons.
namespace FTUEGameWorldPopupAnalytics {

enum class Lesson { FirstBuilding, BuildingPopup, WorldScroll, KeepGoing };
TAVRIN_ENUM_NAMES(Lesson, FirstBuilding, BuildingPopup, WorldScroll, KeepGoing)

void Start(Lesson lesson);
void End(Lesson lesson);

}  // namespace FTUEGameWorldPopupAnalytics

}  // namespace tavrin
