#pragma once

#include <memory>
#include <optional>

#include "gameplay/level/in_game_constant.h"
#include "gameplay/ribbon/ribbon_mechanic.h"
#include "gameplay/ribbon/rules/ribbon_move_logic.h"

namespace tavrin {

class Collider;
class IRibbonRenderer;
struct RibbonRendererSetting;

/// A ribbon's object, which stays on the start cell. Its mechanics are spawned under it.
class Ribbon final : public PooledComponent<>, public IRibbon {
 public:
  struct Config {
    /// The tap target of the head.
    Collider* ribbonCollider = nullptr;
    const RibbonRendererSetting* renderingSetting = nullptr;
  };

  explicit Ribbon(Config config);
  ~Ribbon() override;

  void Init(RibbonColor ribbonColor, Direction startDir, Direction exitDir) override;
  void Move(Vector2 position) override;
  void ResetObject() override;

  RibbonColor Color() const override { return color; }
  Direction StartDirection() const override { return startDirection; }
  Direction ExitDirection() const override { return exitDirection; }
  const RibbonPoints& Points() const override { return points; }
  using IRibbon::MechanicHolder;
  MechanicsHolder<IRibbonMechanic>& MechanicHolder() override { return mechanicHolder; }
  /// From the first `Init` on.
  RibbonMoveLogic& MoveLogic() { return moveLogic.value(); }
  const RibbonMoveLogic& MoveLogic() const { return moveLogic.value(); }

 private:
  void RibbonPositionChanged(IRibbon& ribbon);

  Config config;
  RibbonColor color = RibbonColor::None;
  Direction startDirection = Direction::Up;
  Direction exitDirection = Direction::Up;
  MechanicsHolder<IRibbonMechanic> mechanicHolder;
  std::unique_ptr<IRibbonRenderer> renderer;
  PerformantQueue<Vector2Int> pointsList{InGameConstant::MAX_RIBBON_POINTS};
  RibbonPoints points{pointsList};
  std::optional<RibbonMoveLogic> moveLogic;
};

/// The object behind a ribbon that a signal or the grid hands out.
inline Ribbon& AsRibbon(IRibbon& ribbon) { return dynamic_cast<Ribbon&>(ribbon); }

/// A ribbon with its `RibbonInputHandler`.
Template<Ribbon> RibbonTemplate();

}  // namespace tavrin
