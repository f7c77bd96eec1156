/*
 * Ties a pooled mechanic to its block while it is in use, and graphical ones to the level's start
 * signals as well. Init enters the mechanic in the block's holder and copies the cell. ResetObject
 * drops the block and undoes the despawn and signal registrations, but leaves the holder to the
 * block's own reset. The last functions look up crossings in the block grid.
 */
#include "gameplay/board/block_mechanic.h"

#include "engine/render/sprite_renderer.h"
#include "engine/time/tween.h"
#include "gameplay/board/block_grid.h"
#include "gameplay/board/board_signals.h"
#include "gameplay/level/in_game_reference_manager.h"

namespace tavrin {

void BaseBlockMechanics::Init(IBlock& owner) {
  block = &owner;
  cell = owner.GridPosition();
  owner.MechanicHolder().AddMechanicReference(*this);
  RegisterForDespawn();
}

void BaseBlockMechanics::Disable() {
  // Puts the transform back to neutral, so that no move, turn or scale from this use carries over
  // into the next.
  GetObject().SetLocalPosition({});
  GetObject().SetLocalRotation(0);
  GetObject().SetLocalScale(1);
}

void BaseBlockMechanics::ResetObject() {
  block = nullptr;
  UnregisterFromDespawn();
}

void GraphicalBlockMechanicBase::Init(IBlock& owner) {
  BaseBlockMechanics::Init(owner);
  RegisterForSpawnAnimation();
}

void GraphicalBlockMechanicBase::ResetObject() {
  BaseBlockMechanics::ResetObject();
  DeregisterSpawnAnimation();
}

void GraphicalBlockMechanicBase::RegisterForSpawnAnimation() {
  // Bound through the interface's virtual methods, so the override of the subclass is what runs.
  Signal::Get<LevelStartAnimation_StartSignal>().AddListener(this, &IBlockGraphic::StartSpawnAnimation);
  Signal::Get<LevelStartAnimation_EndSignal>().AddListener(this, &IBlockGraphic::EndSpawnAnimation);
}

void GraphicalBlockMechanicBase::DeregisterSpawnAnimation() {
  Signal::Get<LevelStartAnimation_StartSignal>().RemoveListener(this, &IBlockGraphic::StartSpawnAnimation);
  Signal::Get<LevelStartAnimation_EndSignal>().RemoveListener(this, &IBlockGraphic::EndSpawnAnimation);
}

const InGameAnimationSettings& GraphicalBlockMechanicBase::AnimationSettings() {
  return InGameReferenceManager::AnimationSettings();
}

void GraphicalBlockMechanicBase::PlayRendererSpawnAnimation(SpriteRenderer& renderer) {
  // An older fade would go on changing the alpha set below.
  Tween::KillAll(renderer);
  renderer.SetAlpha(0);
  Tween::Fade(renderer, 1, AnimationSettings().block.spawnAnim_FadeOut);
}

bool RibbonSegmentCommonMethods::HasBridge(Vector2Int currentPos) {
  return InGameReferenceManager::BlockGrid().MechanicAt<ICrossing>(currentPos) != nullptr;
}

bool RibbonSegmentCommonMethods::IsOverlappedByBridge(Vector2Int currentPos, Vector2Int) {
  // A crossing at (3,4) answers for (3,4) itself and, through the look down, for (3,5).
  return HasBridge(currentPos) || HasBridge(currentPos + ToVectorInt(Direction::Down));
}

}  // namespace tavrin
