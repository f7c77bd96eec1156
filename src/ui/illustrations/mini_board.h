#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/math/vector.h"

namespace tavrin {

/// The few cells that a lesson is played on, counted from the bottom left. Ribbons come in from the left, and the exits
/// are in the column beyond the right edge.
struct MiniBoard {
  enum class Kind { Passenger, Wall, Hole, Crossing, ColoredBlock, ColoredWall, Plate, Swivel, Door, ConnectedDots };

  struct Piece {
    Kind kind;
    Vector2Int cell;
    /// The cell beyond a wall or door, a plate's exit, a dot's partner, or the opposite corner of a swivel's square.
    Vector2Int other;
    /// Whose colour it has.
    int ribbon = 0;
  };

  /// What changes in play. A board has one swivel, door, plate and pair of dots at most.
  struct State {
    struct Ribbon {
      std::vector<Vector2Int> path;
      bool accepted = false;
    };

    bool HasTrack(Vector2Int cell) const;

    std::vector<Ribbon> ribbons;
    /// The ribbon that the hand holds.
    std::optional<int> held;
    /// Quarter turns anticlockwise from lying level.
    int swivelTurns = 0;
    /// The cell that the open door fences.
    std::optional<Vector2Int> fenced;
  };

  bool Contains(Vector2Int cell) const { return cell.x >= 0 && cell.x < size.x && cell.y >= 0 && cell.y < size.y; }
  bool IsExit(Vector2Int cell) const;
  const Piece* Find(Kind kind) const;
  bool Has(Kind kind, Vector2Int cell) const;

  State Start() const;
  /// By track, or through its connected partner.
  bool IsCovered(const State& state, Vector2Int cell) const;
  bool IsFull(const State& state) const;
  /// The cell to blame if the ribbon may not go forward to `next`.
  std::optional<Vector2Int> Obstacle(const State& state, int ribbon, Vector2Int next) const;
  /// Forward, or back if `next` is where the head came from.
  void Move(State& state, int ribbon, Vector2Int next) const;

  Vector2Int size{3, 3};
  /// The row of each ribbon's start, and of each exit.
  std::vector<int> starts;
  std::vector<int> exits;
  std::vector<Piece> pieces;
};

/// One thing that happens in a lesson.
struct Beat {
  enum class Kind { Rest, Reach, Step, Refusal, Verdict, Tap, Retract, Ride };

  Kind kind = Kind::Rest;
  float start = 0;
  float seconds = 0;
  int ribbon = 0;
  /// Where the hand goes, or tries to.
  Vector2Int target;
  /// For a refusal.
  Vector2Int obstacle;
  /// Where the hand is, and how the board stands, when the beat is over.
  Vector2 hand;
  MiniBoard::State state;
};

/// Plays `script` on the board by the game's rules. In a script
///
///     1 2      the hand takes that ribbon          U D L R  it drags one cell, forward or back
///     !        after a drag: the step is refused   ?        after a drag: the exit refuses the ribbon
///     T3       it taps point 3 of the ribbon, which runs back to there
///
/// Throws `std::invalid_argument` if the script claims what the rules deny, or leaves the board unsolved.
std::vector<Beat> Rehearse(const MiniBoard& board, std::string_view script);

}  // namespace tavrin
