#pragma once

#include "gameplay/level/setup/block_setup.h"
#include "gameplay/ribbon/ribbon.h"

namespace tavrin {

class CompleteAllTavrin;
class ResetAllTavrinToStart;
class ResetRibbonOnRestart;
class ResetRibbonToPoint;
class RibbonDoubleDotClearTest;
class RibbonEndClearTest;
class RibbonOffscreenInput;

/// The ribbon of a record of the level in play: the first on its start cell.
Ribbon& RibbonOf(IRibbonSave& record);

/// Spawns a component under the ribbon of a record, on its start cell, and calls its `Init(ribbon, args...)`.
template <class T, class... Args>
T& AttachToRibbon(const Template<T>& recipe, IRibbonSave& record, Args&&... args) {
  Ribbon& ribbon = RibbonOf(record);
  T& component = SpawnManager::Spawn(recipe, &ribbon.GetObject());
  component.Init(ribbon, std::forward<Args>(args)...);
  return component;
}

/// A ribbon on each start cell; then its own steps.
class RibbonSetup final : public TemplateSetup<Ribbon> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
  /// Every ribbon has each of its parts, and a board has few ribbons.
  void Reserve(std::size_t /*blocks*/, std::size_t few) override {
    SpawnManager::Reserve(recipe, few);
    mechanicsSetup.Reserve(few, few);
  }

  SetupSteps mechanicsSetup;
};

/// Attaches a `T` to each ribbon.
template <class T>
class RibbonComponentSetup final : public TemplateSetup<T> {
 public:
  using TemplateSetup<T>::TemplateSetup;

  void Setup(ILevelSave& level) override {
    for (IRibbonSave& record : level.Tavrin()) AttachToRibbon(this->recipe, record);
  }
};

/// The same, on the cell before the start.
template <class T>
class OffscreenComponentSetup final : public TemplateSetup<T> {
 public:
  using TemplateSetup<T>::TemplateSetup;

  void Setup(ILevelSave& level) override {
    for (IRibbonSave& record : level.Tavrin()) {
      AttachToRibbon(this->recipe, record).GetObject().SetLocalPosition(ToVector2(record.StartDirection()));
    }
  }
};

using RibbonEndTestSetup = RibbonComponentSetup<RibbonEndClearTest>;
using RibbonDoubleDotTestSetup = RibbonComponentSetup<RibbonDoubleDotClearTest>;
using ResetRibbonOnRestartSetup = RibbonComponentSetup<ResetRibbonOnRestart>;
using ResetAllTavrinToStartSetup = RibbonComponentSetup<ResetAllTavrinToStart>;
using ResetRibbonToPointSetup = OffscreenComponentSetup<ResetRibbonToPoint>;
using RibbonOffscreenInputSetup = OffscreenComponentSetup<RibbonOffscreenInput>;

class CompleteRibbonSetup final : public TemplateSetup<CompleteAllTavrin> {
 public:
  using TemplateSetup::TemplateSetup;
  void Setup(ILevelSave& level) override;
};

}  // namespace tavrin
