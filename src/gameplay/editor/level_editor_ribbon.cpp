/*
 * Lets a ribbon be drawn out cell by cell in the editor. Init seeds the point queue and hands the
 * ribbon to its renderer. Move then walks towards a target, and each cell on the way may add a
 * point or take one back, as the ribbon tests decide. The grid's range calls use the same straight
 * walk.
 */
#include "gameplay/editor/level_editor_ribbon.h"

#include "core/geometry/rotation_extensions.h"
#include "core/grid/vector_helper.h"
#include "engine/physics/collider.h"
#include "gameplay/board/track_piece.h"
#include "gameplay/editor/level_editor_scene.h"
#include "gameplay/ribbon/rules/ribbon_tests.h"
#include "gameplay/ribbon/view/head_parts.h"

namespace tavrin {
namespace {

/// A head with one look. Those of the game ask the level's board what they stand on.
class PlainHead final : public Component, public IRibbonHeadRenderer {
 public:
  PlainHead(TrackPiece& neck, HeadDisc& disc) : neck(neck), disc(disc) {}

  void Init(IRibbonRenderer& parent) override {
    neck.SetRibbonColor(parent.GetRibbon()->Color());
    disc.SetRibbonColor(parent.GetRibbon()->Color());
  }
  // The root stays unrotated and just the neck turns, to look against the way the ribbon comes in:
  // an InDirection of (1, 0) turns it towards (-1, 0).
  void UpdateRenderer(const SegmentData& data) override {
    GetObject().SetRotation(0);
    neck.GetObject().SetRotation(RotationExtensions::LookTowards2D(Vector2(-data.InDirection())));
  }
  void ResetObject() override {}

 private:
  TrackPiece& neck;
  HeadDisc& disc;
};

Template<RibbonHeadRenderer> PlainHeadTemplate() {
  return {"Plain head", [](Object& root) -> RibbonHeadRenderer& {
            TrackPiece& neck = TrackPiece::AddTo(root, TrackShape::Half);
            auto& head = root.Add<PlainHead>(neck, HeadDisc::AddTo(root));
            return root.Add<RibbonHeadRenderer>(RibbonHeadRenderer::Looks{&head});
          }};
}

}  // namespace

void LevelEditorRibbon::Init(RibbonColor ribbonColor, Direction startDir, Direction exitDir) {
  color = ribbonColor;
  startDirection = startDir;
  exitDirection = exitDir;
  const LevelEditorRibbonGrid& grid = LevelEditorReferenceManager::RibbonGrid();
  const Vector2 position = GetObject().Position();
  gridPosition = grid.Convert(position);

  // The renderer is made on the first Init and kept. Later calls reset it and empty the queue, so
  // the same ribbon can be initialised again.
  if (!renderer) renderer.emplace(*this, GetObject(), renderingSetting);
  renderer->ResetObject();
  pointsList.Clear();
  // The far point goes in before the object's own cell, so the path leads from outside into that
  // cell.
  pointsList.Enqueue(grid.Convert(position - RightAxis() * float{InGameConstant::RIBBON_OFFSCREEN_LENGTH}));
  pointsList.Enqueue(gridPosition);
  // Comes last, when the color and both points are in place: a head's Init reads the color through
  // the renderer.
  renderer->Init(*this);
}

void LevelEditorRibbon::Move(Vector2 position) {
  const Vector2Int target = LevelEditorReferenceManager::RibbonGrid().Convert(position);
  for (const Vector2Int& cell : VectorHelper::MoveStraightTowards(Head(), target)) Move(cell);
}

void LevelEditorRibbon::Move(Vector2Int cell) {
  // Adding is tried first, so a cell that would pass both kinds of test lengthens the path. A cell
  // that fails both changes nothing, and the walk goes on to the next one.
  if (PerformAddTests(cell)) {
    pointsList.Enqueue(cell);
  } else if (PerformRemoveTests(cell)) {
    pointsList.Dequeue();
  }
}

bool LevelEditorRibbon::PerformAddTests(Vector2Int cell) const {
  return DefaultRibbonTest().TestRibbon(*this, cell) && RibbonDistanceTest().TestRibbon(*this, cell);
}

bool LevelEditorRibbon::PerformRemoveTests(Vector2Int cell) const {
  return RemoveRibbonPointTest().TestRibbon(*this, cell);
}

void LevelEditorRibbonGrid::Set(Vector2Int start, Vector2Int end, LevelEditorRibbon* ribbon) {
  for (const Vector2Int& cell : VectorHelper::MoveStraightTowards(start, end)) Set(cell, ribbon, true);
}

bool LevelEditorRibbonGrid::IsEmpty(Vector2Int start, Vector2Int end) const {
  // The walk does not yield `start`, so it is tested by itself. If the walk is empty, all_of holds
  // and the answer for `start` stands alone.
  return IsEmpty(start) && std::ranges::all_of(VectorHelper::MoveStraightTowards(start, end),
                                               [this](Vector2Int cell) { return IsEmpty(cell); });
}

void LevelEditorRibbonGenerator::ResetObject() {
  throw std::logic_error("Resetting the editor's ribbons is not implemented");
}

Template<LevelEditorRibbon> LevelEditorRibbonTemplate() {
  return {"LevelEditorRibbon", [](Object& root) -> LevelEditorRibbon& {
            root.Add<Collider>({.size = {1, 1}});
            return root.Add<LevelEditorRibbon>(RibbonRendererSetting{.headTemplate = PlainHeadTemplate()});
          }};
}

}  // namespace tavrin
