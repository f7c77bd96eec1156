#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace tavrin::levels {

/// The largest board, and one more cell all round it for the exits, fit into 63 bits.
constexpr int kMaxColumns = 5;
constexpr int kMaxRows = 7;
constexpr int kStride = kMaxColumns + 2;
constexpr int kCellCount = kStride * (kMaxRows + 2);
constexpr int kMaxRibbons = 4;

/// The number of a cell's bit.
using Cell = int;
/// A set of cells.
using Mask = std::uint64_t;

/// In the order of the game's `Direction`.
enum Side { kUp, kDown, kLeft, kRight };
constexpr std::array kSides{kUp, kDown, kLeft, kRight};

constexpr Side Opposite(Side side) { return static_cast<Side>(side ^ 1); }
constexpr bool IsSideways(Side side) { return side >= kLeft; }
constexpr int OffsetOf(Side side) { return std::array{kStride, -kStride, -1, 1}[side]; }

constexpr Cell CellAt(int x, int y) { return (y + 1) * kStride + x + 1; }
constexpr int XOf(Cell cell) { return cell % kStride - 1; }
constexpr int YOf(Cell cell) { return cell / kStride - 1; }
constexpr Cell Next(Cell cell, Side side) { return cell + OffsetOf(side); }

/// The side of `from` on which its neighbour `to` lies.
constexpr Side SideOf(Cell from, Cell to) {
  if (to == from + 1) return kRight;
  if (to == from - 1) return kLeft;
  return to > from ? kUp : kDown;
}

constexpr Mask Bit(Cell cell) { return Mask{1} << cell; }
constexpr bool Has(Mask cells, Cell cell) { return (cells >> cell) & 1; }
constexpr int CountOf(Mask cells) { return std::popcount(cells); }
constexpr Cell FirstOf(Mask cells) { return std::countr_zero(cells); }

/// Every cell moved by one step. Only cells of the outer frame can wrap into another row.
constexpr Mask Shift(Mask cells, Side side) {
  const int offset = OffsetOf(side);
  return offset > 0 ? cells << offset : cells >> -offset;
}

constexpr Mask Around(Mask cells) {
  return Shift(cells, kUp) | Shift(cells, kDown) | Shift(cells, kLeft) | Shift(cells, kRight);
}

/// The cells of `within` that a walk from `seeds` can reach, and the seeds.
constexpr Mask Flood(Mask seeds, Mask within) {
  for (Mask grown; (grown = seeds | (Around(seeds) & within)) != seeds;) seeds = grown;
  return seeds;
}

constexpr Mask Rectangle(int x, int y, int columns, int rows) {
  Mask cells = 0;
  for (int row = y; row < y + rows; ++row) cells |= (Bit(columns) - 1) << CellAt(x, row);
  return cells;
}

/// The numbers of the bits of a mask, for a range loop.
struct Each {
  Mask bits;

  Each begin() const { return *this; }
  Each end() const { return {0}; }
  int operator*() const { return FirstOf(bits); }
  void operator++() { bits &= bits - 1; }
  bool operator==(const Each&) const = default;
};

}  // namespace tavrin::levels
