/*
 * The steps that give ribbons their sounds, haptics, arrows and clues. Those that need only the
 * ribbon are aliases of RibbonComponentSetup; the rest have a class because they pass on more than
 * the ribbon or spawn one object for the whole level.
 */
#pragma once

#include "gameplay/level/setup/ribbon_setup.h"
#include "gameplay/ribbon/feedback/ribbon_clues.h"
#include "gameplay/ribbon/feedback/ribbon_feedback.h"
#include "gameplay/ribbon/feedback/ribbon_guides.h"

namespace tavrin {

using RibbonSoundSetup = RibbonComponentSetup<RibbonSounds>;
using RibbonHapticSetup = RibbonComponentSetup<RibbonHaptics>;
using RibbonStartArrowSetup = RibbonComponentSetup<RibbonStartArrow>;
using RibbonClueAnimationSetup = RibbonComponentSetup<RibbonClueAnimation>;

class RibbonCounterSetup final : public TemplateSetup<RibbonCounter> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override {
    // The start is not counted: a record of 5 points gives 4.
    for (IRibbonSave& record : level.Tavrin())
      AttachToRibbon(recipe, record, static_cast<int>(record.Points().size()) - 1);
  }
};

/// One guide, on the first ribbon.
class RibbonTapGuideSetup final : public TemplateSetup<RibbonTapGuide> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override {
    if (level.Tavrin().empty()) return;
    IRibbonSave& first = level.Tavrin().front();
    // A record of just the start cell points at the exit instead. From (2, 1) to (3, 1) the guide
    // is given (1, 0).
    const Vector2Int second = first.Points().size() > 1 ? first.Points()[1] : first.ExitCell();
    SpawnManager::Spawn(recipe, &RibbonOf(first).GetObject()).Init(second - first.Points().front());
  }
};

class RibbonClueFinderSetup final : public TemplateSetup<RibbonClueFinder> {
 public:
  using TemplateSetup::TemplateSetup;
  // Has no parent, as it watches all the ribbons of the level.
  void Setup(ILevelSave& level) override { SpawnManager::Spawn(recipe).Init(level); }
};

}  // namespace tavrin
