/*
 * Draws a ribbon as a row of slots, one for each point of its path, plus a tail. Draw walks the
 * path and asks the pool for the next slot each time; the slot keeps its piece if the kind is
 * unchanged and swaps it otherwise. Straights and turns are spawned by their slot, but the single
 * head is owned by RibbonRenderer and handed around. Each Draw has to be bracketed by
 * StartedRendering and FinishedRendering, which rewind the pool and trim it.
 */
#include "gameplay/ribbon/view/ribbon_renderer.h"

namespace tavrin {

void RibbonSegmentRenderer::Init(RibbonRenderer& owner, const RibbonRendererSetting& renderingSetting) {
  ribbonRenderer = &owner;
  setting = &renderingSetting;
  RegisterForDespawn();
}

void RibbonSegmentRenderer::ResetObject() {
  ReleasePiece();
  ribbonRenderer = nullptr;
  UnregisterFromDespawn();
}

void RibbonSegmentRenderer::UpdateSegment(const SegmentData& data) {
  // This must come before segmentData is overwritten, because ReleasePiece reads the old type to
  // tell a head from a piece it has to despawn.
  if (data.type != segmentData.type) ReleasePiece();
  segmentData = data;
  GetObject().SetPosition(Vector2(data.position));
  if (!activeRenderer) activeRenderer = &TakePiece(data.type);
  activeRenderer->UpdateSegment(data);
}

ISegmentRenderer& RibbonSegmentRenderer::TakePiece(SegmentType type) {
  if (type == SegmentType::Head) {
    RibbonHeadRenderer& head = ribbonRenderer->HeadRenderer();
    head.GetObject().SetParent(&GetObject());
    return head;
  }
  const auto spawn = [this](const auto& recipe) -> ISegmentRenderer& {
    auto& piece = SpawnManager::Spawn(recipe, &GetObject());
    piece.Init(*ribbonRenderer);
    return piece;
  };
  return type == SegmentType::Turn ? spawn(setting->turnTemplate) : spawn(setting->bodyTemplate);
}

void RibbonSegmentRenderer::ReleasePiece() {
  // The head belongs to the ribbon, and only moves from slot to slot.
  if (activeRenderer && segmentData.type != SegmentType::Head) activeRenderer->DespawnObject();
  activeRenderer = nullptr;
}

RibbonSegmentRenderer& SegmentPool::Get() {
  // After a path of 3 points there are slots 0 to 2; a path of 5 reuses those and spawns 3 and 4.
  // The index grows by one a call, so it meets the count exactly when a slot is lacking.
  if (++segmentsUsed == segments.Count()) {
    auto& segment = SpawnManager::Spawn(renderingSetting.segmentRendererTemplate, &parent.RibbonObject());
    segment.Init(parent, renderingSetting);
    segments.Add(&segment);
  }
  return *segments[segmentsUsed];
}

void SegmentPool::FinishedRendering() {
  // segmentsUsed is an index, hence the + 1: if 4 was the last one used, 5 slots stay. By now a
  // shorter path has already moved the head to an earlier slot.
  while (segments.Count() > segmentsUsed + 1) {
    SpawnManager::Despawn(*segments[segments.Count() - 1]);
    segments.RemoveLast();
  }
}

void SegmentPool::ResetObject() {
  StartedRendering();
  FinishedRendering();
}

void RibbonRenderer::Init(IRibbon& owner) {
  // The head has to exist before Draw, since a slot fetches it through HeadRenderer, which
  // dereferences the pointer.
  headRenderer = &SpawnManager::Spawn(renderingSetting.headTemplate, &RibbonObject());
  headRenderer->Init(*this);
  startOffscreenBody = &SpawnManager::Spawn(renderingSetting.startOffscreenBodyTemplate, &RibbonObject());
  startOffscreenBody->Init(*this);
  Draw(owner.Points());
  RegisterForDespawn();
}

void RibbonRenderer::Draw(const RibbonPoints& points) {
  segmentPool.StartedRendering();
  for (int i = 0; i + 1 < points.Count(); ++i) {
    const Vector2Int last = ribbon.PointBefore(i);
    // Coming from (0, 0) to (1, 0) and going on to (1, 1), the steps (1, 0) and (0, 1) differ, so
    // (1, 0) is a turn.
    const auto make = IsTurn(points[i], last, points[i + 1]) ? SegmentData::Turn : SegmentData::Body;
    segmentPool.Get().UpdateSegment(make(points[i], last, points[i + 1]));
  }
  segmentPool.Get().UpdateSegment(SegmentData::Head(points.Peek(), ribbon.PointBeforeHead()));
  segmentPool.FinishedRendering();
}

void RibbonRenderer::ResetObject() {
  segmentPool.ResetObject();
  // Slots do not despawn the head, so it is given back here. The exchange nulls the pointer, so a
  // second reset skips it.
  if (auto* head = std::exchange(headRenderer, nullptr)) head->DespawnObject();
  if (auto* tail = std::exchange(startOffscreenBody, nullptr)) SpawnManager::Despawn(*tail);
  Signal::RemoveListeners<ResetLevelSignal>(this);
}

void RibbonRenderer::RegisterForDespawn() {
  Signal::Get<ResetLevelSignal>().AddListener(this, &RibbonRenderer::DespawnObject);
}

}  // namespace tavrin
