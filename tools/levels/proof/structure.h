#pragma once

#include <optional>
#include <string>

#include "levels/model/puzzle.h"

namespace tavrin::levels {

/// Why a level fails a proof; nothing if it passes.
using Flaw = std::optional<std::string>;

std::string Describe(Cell cell);
std::string Describe(const Path& path);

/// What a shipped level needs beyond a record that the game can build: a size that the camera knows, paths long enough
/// for the hint arrows, a carriage for every passenger, room for the lanes, and pieces that keep out of each other's
/// way.
Flaw FindStructuralFlaw(const Puzzle& puzzle);

/// Whether a piece has its cell or edge to itself, given the first `placed` pieces of the puzzle.
///
/// Nothing may stand in a swivel's square. That is what lets a turned swivel be turned back: the ribbon that turned it,
/// pulled back by one cell, is free to push the wall the other way.
bool HasRoom(const Puzzle& puzzle, std::size_t placed, const Piece& piece);

/// The first wall, coloured block, door or swivel without which the puzzle has no more than its `solutions`.
std::optional<std::size_t> FindIdlePiece(const Puzzle& puzzle, std::int64_t solutions);

}  // namespace tavrin::levels
