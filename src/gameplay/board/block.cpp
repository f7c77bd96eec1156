/*
 * Binds a pooled block to a cell, and resets its mechanic holder when the block is given back.
 */
#include "gameplay/board/block.h"

#include "core/pooling/bare_template.h"

namespace tavrin {

void Block::Init(Vector2Int cell) {
  gridPosition = cell;
  GetObject().SetName(fmt::format("Block {}", cell));
  RegisterForDespawn();
}

void Block::ResetObject() {
  mechanicHolder.ResetObject();
  UnregisterFromDespawn();
}

Template<Block> BlockTemplate() { return BareTemplate<Block>("Block"); }

}  // namespace tavrin
