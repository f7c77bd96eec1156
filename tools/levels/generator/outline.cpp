/*
 * Finds a board by trial: each try picks one symmetry, cuts corners, notches and perhaps a hole
 * out of a full rectangle, and repeats every cut under that symmetry. The result is kept only if
 * it passes the shape test and has holes just when they are asked for. The helpers pass cell masks
 * along and keep no state. All chance comes from the caller's dice, so the order of the draws
 * decides which outline a seed gives.
 */
#include "levels/generator/outline.h"

namespace tavrin::levels {
namespace {

enum class Symmetry { Mirror, Flip, HalfTurn, Fourfold, None };
// Repeated entries are weights: of ten draws, about three each are Mirror and HalfTurn, two
// Fourfold, and one each Flip and None.
constexpr std::array kSymmetries{Symmetry::Mirror,   Symmetry::Mirror,   Symmetry::Mirror,   Symmetry::Flip,
                                 Symmetry::HalfTurn, Symmetry::HalfTurn, Symmetry::HalfTurn, Symmetry::Fourfold,
                                 Symmetry::Fourfold, Symmetry::None};

Mask Reflect(Mask cells, BoardSize size, bool acrossX, bool acrossY) {
  Mask reflected = 0;
  for (Cell cell : Each{cells}) {
    const int x = acrossX ? size.columns - 1 - XOf(cell) : XOf(cell);
    const int y = acrossY ? size.rows - 1 - YOf(cell) : YOf(cell);
    reflected |= Bit(CellAt(x, y));
  }
  return reflected;
}

Mask Repeat(Mask cut, BoardSize size, Symmetry symmetry) {
  const bool all = symmetry == Symmetry::Fourfold;
  Mask cuts = cut;
  if (all || symmetry == Symmetry::Mirror) cuts |= Reflect(cut, size, true, false);
  if (all || symmetry == Symmetry::Flip) cuts |= Reflect(cut, size, false, true);
  if (all || symmetry == Symmetry::HalfTurn) cuts |= Reflect(cut, size, true, true);
  return cuts;
}

Mask CornerOrNotch(BoardSize size, Dice& dice) {
  constexpr Mask kOne = Rectangle(0, 0, 1, 1);
  constexpr Mask kTall = Rectangle(0, 0, 1, 2);
  constexpr Mask kWide = Rectangle(0, 0, 2, 1);
  constexpr std::array kCorners{kOne, kOne, kOne, kOne, kTall, kTall, kWide, kTall | kWide, Rectangle(0, 0, 2, 2)};
  Mask cut;
  if (dice.Percent(65)) {
    cut = dice.Pick(kCorners);
  } else if (dice.Percent(65)) {
    cut = Rectangle(0, dice.Between(1, size.rows - 2), 1, 1);
  } else {
    cut = Rectangle(dice.Between(1, size.columns - 2), 0, 1, 1);
  }
  // Drawn in its own statement because C++ leaves the order of evaluating arguments open. With
  // both draws inside the call, the two flips could trade places from one build to another.
  const bool acrossX = dice.Percent(50);
  return Reflect(cut, size, acrossX, dice.Percent(50));
}

/// In one piece, with no dead end, and nowhere pinched to a point between two missing cells.
bool IsShapely(Mask blocks, BoardSize size) {
  // At least 70% of the rectangle must remain: of 35 cells, 25 pass (250 against 245) and 24 fail.
  // Testing this first also means that FirstOf is not asked about an empty mask.
  if (CountOf(blocks) * 10 < size.Area() * 7 || Flood(Bit(FirstOf(blocks)), blocks) != blocks) return false;
  // With one side bare, the board would really be of a smaller size than the one asked for.
  for (Mask edge : {Rectangle(0, 0, size.columns, 1), Rectangle(0, size.rows - 1, size.columns, 1),
                    Rectangle(0, 0, 1, size.rows), Rectangle(size.columns - 1, 0, 1, size.rows)}) {
    if (!(blocks & edge)) return false;
  }
  for (Cell cell : Each{blocks}) {
    if (CountOf(Around(Bit(cell)) & blocks) < 2) return false;
    for (Side side : {kLeft, kRight}) {
      // The two cells that touch both this block and its diagonal neighbour. Looking upwards is
      // enough, since a diagonal pair is met from its lower block.
      const Mask between = Bit(Next(cell, side)) | Bit(Next(cell, kUp));
      if (Has(blocks, Next(Next(cell, side), kUp)) && !(blocks & between)) return false;
    }
  }
  return true;
}

}  // namespace

Mask DrawOutline(BoardSize size, bool holes, Dice& dice) {
  const Mask inner = Rectangle(1, 1, size.columns - 2, size.rows - 2);
  for (;;) {
    const Symmetry symmetry = dice.Pick(kSymmetries);
    Mask blocks = Rectangle(0, 0, size.columns, size.rows);
    const int cuts = dice.Percent(holes ? 25 : 4) ? 0 : dice.Between(1, 1 + size.Area() / 14);
    for (int cut = 0; cut < cuts; ++cut) blocks &= ~Repeat(CornerOrNotch(size, dice), size, symmetry);
    // This cell may join a notch and so open to the edge, which is why the holes are counted
    // afterwards.
    if (holes) blocks &= ~Repeat(Bit(dice.PickCell(inner)), size, symmetry);
    if (IsShapely(blocks, size) && (HolesOf(blocks) != 0) == holes) return blocks;
  }
}

}  // namespace tavrin::levels
