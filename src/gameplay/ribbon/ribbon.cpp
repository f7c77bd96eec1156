/*
 * Ties together a ribbon's path, move logic, drawing and mechanics. `Init` prepares them in order
 * and announces the ribbon; `Move` turns a board position into one step at most; the position
 * signal then redraws the ribbon and brings the touch area to the head. `ResetObject` empties the
 * path and the mechanics for the next use.
 */
#include "gameplay/ribbon/ribbon.h"

#include "core/game/object_layers.h"
#include "core/geometry/vector_extensions.h"
#include "engine/physics/collider.h"
#include "gameplay/level/in_game_reference_manager.h"
#include "gameplay/ribbon/input/ribbon_input_handler.h"
#include "gameplay/ribbon/ribbon_grid.h"
#include "gameplay/ribbon/ribbon_signals.h"
#include "gameplay/ribbon/view/ribbon_renderer.h"

namespace tavrin {

Ribbon::Ribbon(Config config) : config(config) {}

Ribbon::~Ribbon() = default;

void Ribbon::Init(RibbonColor ribbonColor, Direction startDir, Direction exitDir) {
  color = ribbonColor;
  startDirection = startDir;
  exitDirection = exitDir;
  config.ribbonCollider->SetOffset({});
  // Built on the first `Init` only. Both are tied to this object, so they are kept when the ribbon
  // is reused.
  if (!moveLogic) {
    renderer = std::make_unique<RibbonRenderer>(*this, GetObject(), *config.renderingSetting);
    moveLogic.emplace(*this, pointsList);
  }

  // Comes before the mechanics, some of which read the path in their own `Init`, as
  // `RibbonStartArrow` does.
  moveLogic->Init();
  mechanicHolder.AddMechanicReference(*renderer);
  for (IRibbonMechanic* mechanic : mechanicHolder.GetMechanicsOptimized<IRibbonMechanic>()) mechanic->Init(*this);
  RegisterForDespawn();
  Signal::Get<RibbonPositionChangedSignal>().AddListener(this, &Ribbon::RibbonPositionChanged);
  // Sent last, so listeners meet a ribbon whose mechanics are ready.
  Signal::Get<RibbonInitializedSignal>().Dispatch(*this);
}

void Ribbon::Move(Vector2 position) {
  using namespace VectorExtensions;
  const Vector2Int head = Head();
  const Vector2Int target = InGameReferenceManager::RibbonGrid().Convert(position);
  // Keeps the longer axis and cuts it to one cell: from head (2, 2) to target (5, 3) the
  // difference (3, 1) becomes (3, 0), then (1, 0), so the step goes to (3, 2).
  const Vector2Int cell = head + ClampedNormalize(KeepMaxElement(target - head));
  // A position inside the head's own cell is neither a move nor a wrong move.
  if (cell != head && !MoveLogic().Move(cell)) Signal::Get<RibbonWrongMoveSignal>().Dispatch(*this, cell);
}

void Ribbon::ResetObject() {
  config.ribbonCollider->SetOffset({});
  pointsList.Clear();
  mechanicHolder.ResetObject();
  UnregisterFromDespawn();
  Signal::RemoveListeners<RibbonPositionChangedSignal>(this);
}

void Ribbon::RibbonPositionChanged(IRibbon& ribbon) {
  if (&ribbon != this) return;
  const Vector2 head = InGameReferenceManager::RibbonGrid().Convert(Head());
  // The offset is local to the object, so the head's world position is converted first. The object
  // stays put and only its touch area follows the head.
  config.ribbonCollider->SetOffset(GetObject().InverseTransformPoint(head));
  renderer->Draw(points);
}

Template<Ribbon> RibbonTemplate() {
  return {
      "Ribbon", [](Object& root) -> Ribbon& {
        SetLayer(root, ObjectLayer::RibbonHead);
        // With the tap's own radius this reaches the corners of the head's cell, but no other cell's centre.
        auto& collider = root.Add<Collider>({.radius = 0.45f});
        // The mask must name the layer set on the root above, since the handler registers it as
        // the one to be touched.
        root.Add<RibbonInputHandler>(MaskOf(ObjectLayer::RibbonHead));
        return root.Add<Ribbon>({.ribbonCollider = &collider, .renderingSetting = &PerRun<RibbonRendererSetting>()});
      }};
}

}  // namespace tavrin
