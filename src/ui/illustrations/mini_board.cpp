/*
 * Holds the rules of the miniature board and plays scripts by them. Rehearsal reads a script
 * letter by letter, asks Obstacle about each step forward, lets Move carry out what is allowed and
 * compares the answers with the marks in the script. After each action it adds a beat with a full
 * copy of the state, so a scene can show any moment without replaying what led to it. Move checks
 * nothing itself, so Obstacle has to be asked first, on the state before the step.
 */
#include "ui/illustrations/mini_board.h"

#include <fmt/format.h>

#include <stdexcept>

namespace tavrin {
namespace {

using Kind = MiniBoard::Kind;
using Piece = MiniBoard::Piece;

// Holds in both directions, so a wall or door works the same from either side.
bool Joins(const Piece& piece, Vector2Int a, Vector2Int b) {
  return (piece.cell == a && piece.other == b) || (piece.cell == b && piece.other == a);
}

// A cell is in the square if clamping it to the square's corners leaves it as it is. With an even
// number of turns the swivel lies level and steps up or down cross it; with an odd number, steps
// sideways do. Comparing the remainder with 0 also suits negative turns, whose remainder may be
// -1.
bool CrossesSwivel(const Piece& swivel, int turns, Vector2Int from, Vector2Int to) {
  const auto isInSquare = [&](Vector2Int cell) {
    return cell == glm::clamp(cell, glm::min(swivel.cell, swivel.other), glm::max(swivel.cell, swivel.other));
  };
  return isInSquare(from) && isInSquare(to) && (turns % 2 == 0) == (from.y != to.y);
}

bool IsStepBack(const std::vector<Vector2Int>& path, Vector2Int next) {
  return path.size() > 1 && path[path.size() - 2] == next;
}

/// Turns a script into beats.
class Rehearsal final {
 public:
  Rehearsal(const MiniBoard& board, std::string_view script) : board(board), script(script), state(board.Start()) {}

  // Callable only on an expiring object, because it moves the beats out.
  std::vector<Beat> Play() && {
    Add(Beat::Kind::Rest, 0.7f, {1, 0});
    while (place < script.size()) Perform(script[place++]);
    Require(std::ranges::all_of(state.ribbons, &MiniBoard::State::Ribbon::accepted), "a ribbon is unfinished");
    std::size_t longest = 0;
    for (const auto& each : state.ribbons) longest = std::max(longest, each.path.size());
    // Grows with the longest path, its exit cell included: 10 cells give 1.2 + 1.45 = 2.65
    // seconds.
    Add(Beat::Kind::Ride, 1.2f + 0.145f * static_cast<float>(longest), Path().back());
    return std::move(beats);
  }

 private:
  void Perform(char letter) {
    switch (letter) {
      case ' ':
        return;
      case 'U':
        return Drag({0, 1});
      case 'D':
        return Drag({0, -1});
      case 'L':
        return Drag({-1, 0});
      case 'R':
        return Drag({1, 0});
      case 'T':
        // Takes a single digit, so a script can name points 0 to 9.
        return Tap(static_cast<std::size_t>(script.at(place++) - '0'));
      default:
        // Stray marks end up here as well and fail the check: a '?' after a step that reaches no
        // exit gives ribbon 14.
        ribbon = letter - '1';
        Require(ribbon >= 0 && ribbon < std::ssize(state.ribbons), "there is no such ribbon");
        state.held.reset();
    }
  }

  void Drag(Vector2Int step) {
    // The hand reaches for the ribbon only if it has let go, which a change of ribbon, a verdict
    // or a tap makes it do. Consecutive drags run on without a pause.
    if (!state.held) {
      state.held = ribbon;
      Add(Beat::Kind::Reach, 0.75f, Path().back());
    }
    const Vector2Int next = Path().back() + step;
    const bool isBack = IsStepBack(Path(), next);
    // A step back lands on the ribbon's own track, which Obstacle would refuse, so it is not
    // asked.
    const auto obstacle = isBack ? std::nullopt : board.Obstacle(state, ribbon, next);
    Require(obstacle.has_value() == Take('!'), "the rules judge the step otherwise");
    if (obstacle) {
      Beat& beat = Add(Beat::Kind::Refusal, 1.4f, next);
      beat.obstacle = *obstacle;
      // The hand tried for `next` but ends at the head again. The state stays as it was.
      beat.hand = Vector2(Path().back());
      return;
    }
    // Has to be worked out before the move, as it depends on the old head and the swivel's old
    // turns.
    const float seconds = isBack ? 0.36f : StepSeconds(next);
    board.Move(state, ribbon, next);
    Add(Beat::Kind::Step, seconds, next);
    if (board.IsExit(next)) Judge();
  }

  /// The hand lingers where something happens.
  float StepSeconds(Vector2Int next) const {
    const Vector2Int head = Path().back();
    for (const Piece& piece : board.pieces) {
      const bool isEntered = piece.cell == next;
      switch (piece.kind) {
        case Kind::Plate:
        case Kind::ConnectedDots:
          // As long as the scene of the key and lock, whose last part ends at 1.6 in PaintLock.
          // Only `cell` counts, so for connected dots it should be the one that the ribbon enters.
          if (isEntered) return 1.6f;
          break;
        case Kind::Swivel:
          if (CrossesSwivel(piece, state.swivelTurns, head, next)) return 1;
          break;
        case Kind::Door:
        case Kind::ColoredWall:
          if (Joins(piece, head, next)) return 0.8f;
          break;
        case Kind::Wall:
        case Kind::Hole:
          break;
        default:
          if (isEntered) return 0.65f;
      }
    }
    return 0.34f;
  }

  void Judge() {
    const bool isAccepted = !Take('?');
    // The ribbon being judged is not accepted yet, so a count of 1 means that all others are done.
    // Only then does a full board decide; before that, the script's mark stands unchecked.
    const bool isLast = std::ranges::count(state.ribbons, false, &MiniBoard::State::Ribbon::accepted) == 1;
    Require(!isLast || isAccepted == board.IsFull(state), "the rules judge the exit otherwise");
    state.ribbons[ribbon].accepted = isAccepted;
    state.held.reset();
    Add(Beat::Kind::Verdict, isAccepted ? 0.55f : 1.5f, Path().back());
  }

  void Tap(std::size_t point) {
    // The head itself does not count, as there would be nothing to take back.
    Require(point + 1 < Path().size(), "there is no such point");
    const Vector2Int cell = Path()[point];
    state.held.reset();
    Add(Beat::Kind::Tap, 1.1f, cell);
    while (Path().size() > point + 1) {
      // Goes through Move cell by cell, so that a door on the way reacts as it does to a drag. A
      // path of 6 cells tapped at point 1 gives 4 of these beats.
      board.Move(state, ribbon, Path()[Path().size() - 2]);
      Add(Beat::Kind::Retract, 0.09f, cell);
    }
  }

  Beat& Add(Beat::Kind kind, float seconds, Vector2Int target) {
    // Beats follow each other without gaps, which the search by start time in LessonPicture relies
    // on. The reference returned holds only until the next beat is added.
    const float start = beats.empty() ? 0 : beats.back().start + beats.back().seconds;
    return beats.emplace_back(Beat{kind, start, seconds, ribbon, target, target, Vector2(target), state});
  }

  bool Take(char mark) {
    const bool isThere = script.substr(place).starts_with(mark);
    place += isThere;
    return isThere;
  }

  void Require(bool holds, std::string_view fault) const {
    if (!holds) throw std::invalid_argument(fmt::format("In the lesson \"{}\", at {}: {}", script, place, fault));
  }

  const std::vector<Vector2Int>& Path() const { return state.ribbons[ribbon].path; }

  const MiniBoard& board;
  std::string_view script;
  MiniBoard::State state;
  std::size_t place = 0;
  int ribbon = 0;
  std::vector<Beat> beats;
};

}  // namespace

bool MiniBoard::State::HasTrack(Vector2Int cell) const {
  return std::ranges::any_of(ribbons, [&](const Ribbon& each) { return std::ranges::count(each.path, cell) > 0; });
}

bool MiniBoard::IsExit(Vector2Int cell) const { return cell.x == size.x && std::ranges::count(exits, cell.y) > 0; }

const Piece* MiniBoard::Find(Kind kind) const {
  const auto found = std::ranges::find(pieces, kind, &Piece::kind);
  return found == pieces.end() ? nullptr : &*found;
}

bool MiniBoard::Has(Kind kind, Vector2Int cell) const {
  return std::ranges::any_of(pieces, [&](const Piece& piece) { return piece.kind == kind && piece.cell == cell; });
}

MiniBoard::State MiniBoard::Start() const {
  State state;
  // A path has its starting cell from the outset and Move takes back only what follows it, so
  // there is a head to read at any time.
  for (const int row : starts) state.ribbons.push_back({.path = {Vector2Int(0, row)}});
  return state;
}

bool MiniBoard::IsCovered(const State& state, Vector2Int cell) const {
  const Piece* pair = Find(Kind::ConnectedDots);
  // A track on either dot does for both. With dots at (0, 1) and (2, 0), a 3 x 3 board is full
  // with eight cells under track.
  if (pair && (cell == pair->cell || cell == pair->other)) {
    return state.HasTrack(pair->cell) || state.HasTrack(pair->other);
  }
  return state.HasTrack(cell);
}

bool MiniBoard::IsFull(const State& state) const {
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      if (!Has(Kind::Hole, {x, y}) && !IsCovered(state, {x, y})) return false;
    }
  }
  return true;
}

std::optional<Vector2Int> MiniBoard::Obstacle(const State& state, int ribbon, Vector2Int next) const {
  const std::vector<Vector2Int>& path = state.ribbons[ribbon].path;
  const Vector2Int head = path.back();
  if (!Contains(next) && !IsExit(next)) return next;
  // Paths include their exit cell, so an exit that another ribbon has taken is refused here too.
  if (IsCovered(state, next) && !Has(Kind::Crossing, next)) return next;

  for (const Piece& piece : pieces) {
    const bool isOwn = piece.ribbon == ribbon;
    bool refuses = false;
    switch (piece.kind) {
      case Kind::Passenger:
        refuses = next == piece.cell && !isOwn;
        break;
      case Kind::ColoredBlock:
        refuses = next == piece.cell && isOwn;
        break;
      case Kind::Hole:
        refuses = next == piece.cell;
        break;
      case Kind::Wall:
        refuses = Joins(piece, head, next);
        break;
      case Kind::ColoredWall:
        refuses = Joins(piece, head, next) && isOwn;
        break;
      case Kind::Crossing:
        // The way out of a crossing must equal the way in. This reads the cell before the head, so
        // a ribbon must not start on a crossing.
        refuses = head == piece.cell && next - head != head - path[path.size() - 2];
        break;
      case Kind::Plate:
        refuses = next == piece.other && !state.HasTrack(piece.cell);
        break;
      case Kind::Door:
        // A fenced cell can be entered or left only along the line through the door. With a door
        // from (1, 0) to (1, 1) that fences (1, 1), the step to (2, 1) is refused and the one to
        // (1, 2) is not.
        refuses =
            (head == state.fenced || next == state.fenced) && (head.x == next.x) != (piece.cell.x == piece.other.x);
        break;
      case Kind::Swivel: {
        // The far arm sweeps the cell opposite the one that is entered.
        const Vector2Int swept = piece.cell + piece.other - next;
        // The blame falls on the swept cell, not on `next`. With a level swivel between (1, 1) and
        // (0, 2), going down from (1, 2) sweeps (0, 2), where the ribbon's own track lies.
        if (CrossesSwivel(piece, state.swivelTurns, head, next) && state.HasTrack(swept)) return swept;
        break;
      }
      // Already dealt with by IsCovered above.
      case Kind::ConnectedDots:
        break;
    }
    if (refuses) return next;
  }
  return std::nullopt;
}

void MiniBoard::Move(State& state, int ribbon, Vector2Int next) const {
  std::vector<Vector2Int>& path = state.ribbons[ribbon].path;
  const Vector2Int head = path.back();
  if (IsStepBack(path, next)) {
    path.pop_back();
  } else {
    path.push_back(next);
  }

  // The first passage opens the door onto the cell entered, and the next one shuts it, whichever
  // way it leads.
  if (const Piece* door = Find(Kind::Door); door && Joins(*door, head, next)) {
    state.fenced = state.fenced ? std::nullopt : std::optional(next);
  }
  if (const Piece* swivel = Find(Kind::Swivel); swivel && CrossesSwivel(*swivel, state.swivelTurns, head, next)) {
    // From the swivel's middle to the head, doubled to stay in whole numbers. Only the sign of the
    // product below matters. From (0, 2) down to (0, 1), with corners (1, 1) and (0, 2), the arm
    // is (-1, 1) and the push (0, -1), which gives 1: a quarter turn anticlockwise.
    const Vector2Int arm = 2 * head - swivel->cell - swivel->other;
    const Vector2Int push = next - head;
    state.swivelTurns += arm.x * push.y - arm.y * push.x > 0 ? 1 : -1;
  }
}

std::vector<Beat> Rehearse(const MiniBoard& board, std::string_view script) { return Rehearsal(board, script).Play(); }

}  // namespace tavrin
