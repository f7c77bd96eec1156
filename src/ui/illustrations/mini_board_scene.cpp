/*
 * Draws one instant of an animated board lesson, worked out afresh from two beats and the time.
 * Paint lays everything down from back to front. Motion comes from Share, which turns the seconds
 * since the beat began into a fraction, and from Blend, which mixes a measure of the previous
 * state with the same measure of the current one. Track and head both follow HeadPosition, and the
 * hand uses the same Stride in a step, so the three stay together. Positions are in cells, with y
 * pointing up.
 */
#include "ui/illustrations/mini_board_scene.h"

#include "engine/math/ease.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

using Kind = MiniBoard::Kind;
using Path = std::vector<Vector2Int>;

/// The board's art is shown at this share of its size, which leaves room for a waiting engine and an exit.
constexpr float kBoardScale = 0.62f;
/// From the lower left corner of a centred board; a little to the left, for the exits.
const Vector2 kFirstCellOffset{0.3f, 0.52f};
/// How many cells of lane are drawn beyond the board.
constexpr int kLane = 3;
constexpr Color kFreeBed = Color::Hex(0xD5CAB6);
constexpr Color kFreeSide = Color::Hex(0x9D917F);
constexpr Color kGold = Color::Hex(0xFFD43F);

/// A point of a path that runs on straight through both lanes.
Vector2 PointOf(const Path& path, int index) {
  // Each step past an end moves one column in that end's row: for the path (0, 1), (1, 1), index
  // -2 gives (-2, 1) and index 3 gives (3, 1). The path must hold at least one cell, or the clamp
  // has no valid range.
  const int inside = std::clamp(index, 0, static_cast<int>(path.size()) - 1);
  return Vector2(path[inside] + Vector2Int(index - inside, 0));
}

/// Where a vehicle stands that has come `distance` cells from the path's start, and its heading.
Pose PoseAlong(const Path& path, float distance) {
  const int index = RoundToInt(distance);
  // Runs from 0 to 1 across the nearest cell: a distance of 2.25 is cell 2 with a share of 0.75.
  const float share = distance - static_cast<float>(index) + 0.5f;
  const Vector2 centre = PointOf(path, index);
  // While `in` goes from the entry edge to the centre, `out` goes from the centre to the exit
  // edge; mixing them gives a quadratic curve that rounds corners and meets the next cell's curve
  // at their shared edge. `out - in` is its tangent, hence the heading.
  const Vector2 in = Lerp(PointOf(path, index - 1), centre, 0.5f + share / 2);
  const Vector2 out = Lerp(centre, PointOf(path, index + 1), share / 2);
  return {.at = Lerp(in, out, share) + Vector2(0, 0.05f), .angle = AngleOf(out - in)};
}

/// The angle of the corner piece that joins the two sides whose directions add up to `sides`.
float TurnAngle(Vector2 sides) { return std::round((AngleOf(sides) + 45) / 90) * 90; }

}  // namespace

// The scene keeps references to the board and both beats, which must outlive it. The move comes
// after InCells so that it counts in cells: on a 3 by 3 board, cell (0, 0) lies at (-1.2, -0.98)
// from the page's origin.
MiniBoardScene::MiniBoardScene(const Painter& page, const MiniBoard& board, const Beat& previous, const Beat& beat,
                               float now)
    : painter(
          page.Within({.scale = kBoardScale}).InCells().Within({.at = kFirstCellOffset - Vector2(board.size) * 0.5f})),
      board(board),
      previous(previous),
      beat(beat),
      now(now),
      elapsed(now - beat.start) {}

void MiniBoardScene::Paint() const {
  const int ribbons = static_cast<int>(board.starts.size());
  const auto forEachCell = [this](int marginX, int marginY, auto paint) {
    for (int y = -marginY; y < board.size.y + marginY; ++y) {
      for (int x = -marginX; x < board.size.x + marginX; ++x) (this->*paint)({x, y});
    }
  };

  PaintLand();
  forEachCell(kLane, 1, &MiniBoardScene::PaintGround);
  forEachCell(1, 0, &MiniBoardScene::PaintCell);
  for (const Piece& piece : board.pieces) PaintFloor(piece);
  for (const int row : board.exits) PaintExit({board.size.x, row});
  forEachCell(1, 0, &MiniBoardScene::PaintDot);
  for (int ribbon = 0; ribbon < ribbons; ++ribbon) {
    // Each layer is finished along the whole ribbon before the next, so that one piece's side
    // can't cover its neighbour's bed.
    for (const auto layer : {TrackLayer::Side, TrackLayer::Bed, TrackLayer::Pattern, TrackLayer::Rails}) {
      PaintTrack(ribbon, layer);
    }
  }
  for (int ribbon = 0; ribbon < ribbons; ++ribbon) PaintHead(ribbon);
  for (int ribbon = 0; ribbon < ribbons; ++ribbon) PaintTrain(ribbon);
  for (const Piece& piece : board.pieces) PaintStanding(piece);
  for (int ribbon = 0; ribbon < ribbons; ++ribbon) PaintVerdict(ribbon);
  PaintHand();
  PaintRefusal();
}

void MiniBoardScene::PaintLand() const {
  painter.Wash(ToColor(ColorPallet::Background));
  const Color shade = ToColor(ColorPallet::BackgroundShadow);
  const std::string& mood = GetCurrentTheme().colorTheme->mood;
  const auto top = static_cast<float>(board.size.y);
  for (int i = 0; i < 7; ++i) {
    const Vector2 at(static_cast<float>(i) * 0.85f - 1.2f, i % 2 == 0 ? top + 0.1f * Scatter(i) : -1.05f);
    painter.Put(SpriteNamed("board/scenery/tuft_{}", i % 2 + 1), {.at = at, .tint = shade});
  }
  if (board.size.y < 3) {
    for (int i = 0; i < 3; ++i) {
      painter.Put(SpriteNamed("board/scenery/{}_tree_{}", mood, i + 1),
                  {.at = {1.9f * static_cast<float>(i) - 0.6f, top - 0.2f}, .scale = 0.62f});
    }
  }
  for (int row = board.size.y - 1; row >= 0; --row) {
    for (const int column : {-1, board.size.x}) {
      if (IsPaved({column, row})) continue;
      const Vector2 foot(column < 0 ? -1.12f : static_cast<float>(column) + 0.4f, static_cast<float>(row) - 0.25f);
      painter.Put(SpriteNamed("board/scenery/{}_bush_{}", mood, (row + column + 1) % 3 + 1), {.at = foot});
    }
  }
}

void MiniBoardScene::PaintGround(Vector2Int cell) const {
  if (IsPaved(cell)) return painter.Put("board/ground/tile", {.at = Vector2(cell)});
  // Each quarter of an unpaved cell gets its edge from the neighbour on its side above or below,
  // the one beside and the one across the corner. If only the cell to the right is paved, both
  // right quarters get `v` and the left ones nothing.
  for (const Vector2Int& quarter : {Vector2Int(-1, 1), Vector2Int(1, 1), Vector2Int(-1, -1), Vector2Int(1, -1)}) {
    const bool above = IsPaved(cell + Vector2Int(0, quarter.y));
    const bool beside = IsPaved(cell + Vector2Int(quarter.x, 0));
    if (!above && !beside && !IsPaved(cell + quarter)) continue;
    const std::string_view shape = above ? (beside ? "in" : "h") : (beside ? "v" : "out");
    painter.Put(SpriteNamed("board/ground/edge_{}{}_{}", quarter.y > 0 ? 't' : 'b', quarter.x > 0 ? 'r' : 'l', shape),
                {.at = Vector2(cell)});
  }
}

void MiniBoardScene::PaintCell(Vector2Int cell) const {
  if (!board.Contains(cell) && !board.IsExit(cell)) return;
  painter.Put((cell.x + cell.y) % 2 == 0 ? "board/cell/tile" : "board/cell/tile_alt", {.at = Vector2(cell)});
  // A cell is missed when the only ribbon ends on an exit, released but not accepted, and has no
  // track here. The mark fades over 0.6 seconds as the answer changes between the two states.
  const auto isMissed = [&](const MiniBoard::State& state) {
    return board.Contains(cell) && !state.HasTrack(cell) && !state.held && state.ribbons.size() == 1 &&
           board.IsExit(state.ribbons[0].path.back()) && !state.ribbons[0].accepted;
  };
  painter.Put("board/cell/error",
              {.at = Vector2(cell), .alpha = Blend(Share(0, 0.6f), isMissed) * (0.8f + 0.2f * Wave(now, 0.8f))});
}

void MiniBoardScene::PaintExit(Vector2Int cell) const {
  const Vector2 at(cell);
  for (const auto layer : {TrackLayer::Side, TrackLayer::Bed, TrackLayer::Pattern, TrackLayer::Rails}) {
    PaintTrackPiece("half", {.at = at}, layer, std::nullopt);
    PaintTrackPiece("straight", {.at = at + Vector2(1, 0)}, layer, std::nullopt);
  }
  const float free = 1 - Covered(cell, Stride());
  painter.Put("board/exit/socket", {.at = at, .tint = kFreeBed, .alpha = free});
  painter.Put("board/exit/socket_trim", {.at = at, .alpha = free});
  for (const float phase : {0.0f, 0.5f}) {
    const float drift = glm::fract(now + phase);
    painter.Put("board/exit/chevron",
                {.at = at + Vector2(Lerp(0.45f, 1.05f, drift), 0), .alpha = free * Arch(drift) * 1.5f});
  }
}

void MiniBoardScene::PaintTrack(int ribbon, TrackLayer layer) const {
  const Path& before = previous.state.ribbons[ribbon].path;
  const Path& after = beat.state.ribbons[ribbon].path;
  // The longer path still holds the cell that is being gained or given up, so it can be drawn in
  // part while the head moves.
  const Path& path = before.size() > after.size() ? before : after;
  const Vector2 head = HeadPosition(ribbon);

  // The track ends in the cell that the head is over, and the head hides where its last piece changes shape.
  int last = static_cast<int>(path.size()) - 1;
  // For a step of one cell this falls from 1 to 0 as the track grows and rises from 0 to 1 as it
  // shrinks. Above 0.75 the track ends in the cell before, from 0.5 to 0.75 on the edge between
  // the two, and below 0.5 inside the last cell.
  const float shortfall = before.size() == after.size() ? 0 : glm::distance(head, PointOf(path, last));
  if (shortfall > 0.75f) --last;
  const bool isOut = shortfall < 0.01f && board.IsExit(path.back());

  for (int i = -kLane; i < last + (isOut ? kLane : 0); ++i) {
    const Vector2 at = PointOf(path, i);
    const Vector2 ahead = PointOf(path, i + 1) - at;
    const Vector2 sides = PointOf(path, i - 1) - at + ahead;
    // On a straight the directions to both neighbours cancel, as (-1, 0) and (1, 0) do; in a turn
    // they add up to a diagonal.
    if (sides == Vector2()) {
      PaintTrackPiece("straight", {.at = at, .angle = AngleOf(ahead)}, layer, ribbon);
    } else {
      PaintTrackPiece("turn", {.at = at, .angle = TurnAngle(sides)}, layer, ribbon);
    }
  }
  if (isOut || (shortfall >= 0.5f && shortfall <= 0.75f)) return;
  const Vector2 back = PointOf(path, last - 1) - PointOf(path, last);
  // Moves the half piece back and shortens it by twice as much, so that its far end stays on the
  // cell's edge: at 0.2 it has 0.6 of its length and covers 0.2 to 0.5 behind the centre.
  const float missing = shortfall < 0.5f ? shortfall : 0;
  PaintTrackPiece("half",
                  {.at = PointOf(path, last) + back * missing, .angle = AngleOf(back), .stretch = {1 - 2 * missing, 1}},
                  layer, ribbon);
}

void MiniBoardScene::PaintTrackPiece(std::string_view shape, Pose pose, TrackLayer layer,
                                     std::optional<int> ribbon) const {
  switch (layer) {
    case TrackLayer::Side:
      pose.at.y -= 0.06f;
      pose.tint = ribbon ? Dark(*ribbon) : kFreeSide;
      return painter.Put(SpriteNamed("board/track/{}_side", shape), pose);
    case TrackLayer::Bed:
      pose.tint = ribbon ? Light(*ribbon) : kFreeBed;
      return painter.Put(SpriteNamed("board/track/{}", shape), pose);
    case TrackLayer::Pattern:
      return painter.Put(SpriteNamed("board/pattern/sleepers_{}", shape), pose);
    case TrackLayer::Rails:
      return painter.Put(SpriteNamed("board/track/{}_rails", shape), pose);
  }
}

void MiniBoardScene::PaintHead(int ribbon) const {
  const float gone = Blend(Share(0, 0.25f), [&](const auto& state) { return state.ribbons[ribbon].accepted; });
  if (gone >= 1) return;
  const Painter head = painter.Within({.at = HeadPosition(ribbon), .scale = 1 - gone});
  head.Put("board/track/head_glow", {.scale = 1.02f + 0.07f * Wave(now, 0.9f), .alpha = Held(ribbon)});
  head.Put("board/track/head", {.tint = Light(ribbon)});
  head.Put("board/track/head_trim");
  head.Put(SpriteNamed("board/emblem/{}", ribbon + 1), {.at = {0, 0.01f}, .tint = Dark(ribbon)});
}

void MiniBoardScene::PaintTrain(int ribbon) const {
  constexpr float kWaiting = -1.02f;
  const Path& path = beat.state.ribbons[ribbon].path;
  const bool isRiding = beat.kind == Beat::Kind::Ride;
  const auto distanceAt = [&](float seconds) {
    // The second train lets the first go by, since they may share a crossing.
    const float run = isRiding ? std::max(0.0f, seconds - 0.3f * static_cast<float>(ribbon)) : 0;
    // Gathers speed towards 7 cells a second: a run of 0.25 seconds gives 0.875 cells, one of 1
    // second 5.6. Without a run the engine waits in the entry lane.
    return kWaiting + 7 * run * run / (run + 0.25f);
  };
  const auto vehicle = [&](std::string_view name, float distance) {
    const Pose pose = PoseAlong(path, distance);
    // There are 40 frames, 9 degrees apart; the added 40 turns a negative angle into a valid
    // frame, as -90 becomes -10 and then 30.
    const int frame = (RoundToInt(pose.angle / 9) + 40) % 40;
    painter.Put(SpriteNamed("board/train/{}_body_{:02}", name, frame), {.at = pose.at, .tint = Light(ribbon)});
    painter.Put(SpriteNamed("board/train/{}_trim_{:02}", name, frame), {.at = pose.at});
    return pose.at;
  };

  const float distance = distanceAt(elapsed);
  float behind = 0.82f;
  for (const Piece& piece : board.pieces) {
    // During the ride each passenger of this ribbon has a carriage of its own, 0.82 cells behind
    // the engine, then 1.52 and so on. They are painted before the engine, which thus lies on top.
    if (!isRiding || piece.kind != Kind::Passenger || piece.ribbon != ribbon) continue;
    const Vector2 at = vehicle("carriage", distance - behind);
    painter.Put("board/passenger/rider", {.at = at + Vector2(0, 0.1f), .scale = 0.85f, .tint = Light(ribbon)});
    PaintFace(painter.Within({.at = at + Vector2(0, 0.27f), .scale = 0.8f}), ribbon, "board/passenger/face_happy");
    behind += 0.7f;
  }
  vehicle("engine", distance);

  constexpr float kPuffSeconds = 0.8f;
  const int puffs = isRiding ? 6 : 1;
  for (int i = 0; i < puffs; ++i) {
    const float age = glm::fract(now / kPuffSeconds + static_cast<float>(i) / 6 + 0.4f * static_cast<float>(ribbon));
    // A puff stays where the engine was when it left the funnel, so the train draws away from its
    // smoke. For moments before the start, the clamped run gives the waiting place.
    const Pose engine = PoseAlong(path, distanceAt(elapsed - age * kPuffSeconds));
    const Vector2 funnel = engine.at + 0.23f * UnitVectorAt(engine.angle) + Vector2(0, 0.34f);
    painter.Put(SpriteNamed("board/fx/smoke_{}", i % 3 + 1),
                {.at = funnel + Vector2(0, 0.45f * age), .scale = Lerp(0.3f, 0.85f, age), .alpha = 1.4f * (1 - age)});
  }
}

void MiniBoardScene::PaintVerdict(int ribbon) const {
  const auto& was = previous.state.ribbons[ribbon];
  const auto& is = beat.state.ribbons[ribbon];
  const bool isJudged = beat.kind == Beat::Kind::Verdict && beat.ribbon == ribbon;
  const float pop = isJudged ? Eased(Ease::OutBack, Share(0, 0.25f)) : 1;
  if (is.accepted) {
    const Vector2 exit(is.path.back());
    if (isJudged) PaintStars(exit, kGold, Share(0, beat.seconds));
    const float left = beat.kind == Beat::Kind::Ride ? 1 - Share(0.5f, 0.7f) : 1;
    return painter.Put("board/exit/tick", {.at = exit + Vector2(0, 0.1f), .scale = 1.15f * pop * left});
  }
  // The sign appears only if the path already ended on an exit before this beat. When the ribbon
  // leaves, the sign shrinks at the old end, hence `was` for its position.
  if (!board.IsExit(was.path.back())) return;
  const float left = board.IsExit(is.path.back()) ? 1 : 1 - Stride();
  painter.Put(
      board.starts.size() == 1 ? "board/exit/sign_cells" : "board/exit/sign_path",
      {.at = Vector2(was.path.back()) + Vector2(0, 0.2f + 0.04f * Wave(now, 0.8f)), .scale = 1.15f * pop * left});
}

void MiniBoardScene::PaintRefusal() const {
  if (beat.kind != Beat::Kind::Refusal) return;
  const float shown = Eased(Ease::OutBack, Share(0.15f, 0.4f)) * (1 - Share(beat.seconds - 0.15f, beat.seconds));
  const Vector2 target(beat.target);
  if (beat.obstacle != beat.target) {
    painter.Put("board/cell/error",
                {.at = Vector2(beat.obstacle), .alpha = shown * (0.7f + 0.3f * Wave(elapsed, 0.4f))});
  }
  // Beside the way, so that it hides neither the obstacle nor the hand.
  const Vector2 aside = target.x == beat.hand.x ? Vector2(-0.62f, 0) : Vector2(0, 0.62f);
  // If the target itself refuses, the badge lies between hand and target, shifted to the left of a
  // vertical push or above any other; otherwise it sits over the obstacle.
  const Vector2 at =
      beat.obstacle == beat.target ? Lerp(beat.hand, target, 0.62f) + aside : Vector2(beat.obstacle) + Vector2(0, 0.3f);
  const Painter badge = painter.Within({.at = at, .scale = shown});
  badge.Put("ui/shape/circle", {.at = {0, -0.04f}, .scale = 0.8f, .tint = Color::Hex(0x3A2E45, 0.3f)});
  badge.Put("ui/shape/circle", {.scale = 0.78f});
  badge.Put("ui/icon/cross", {.angle = 9 * Wave(elapsed, 0.25f) * (1 - Share(0.4f, 0.9f)), .scale = 0.74f});
}

void MiniBoardScene::PaintHand() const {
  Vector2 at = beat.hand;
  float pressed = beat.state.held ? 1 : 0;
  float alpha = 1;
  float ripple = 0;
  switch (beat.kind) {
    case Beat::Kind::Rest:
      alpha = Share(0.4f, beat.seconds);
      break;
    case Beat::Kind::Reach:
    case Beat::Kind::Tap: {
      // Times count back from the beat's end: in a beat of 1 second the hand travels from 0.25 to
      // 0.65, is down by 0.75 and sends its ripple from 0.7 to 1. A finger that still held
      // something lifts within the first 0.1 seconds.
      const float arrival = beat.seconds - 0.35f;
      at = Lerp(previous.hand, beat.hand, Eased(Ease::InOutCubic, Share(arrival - 0.4f, arrival)));
      pressed = std::max(previous.state.held ? 1 - Share(0, 0.1f) : 0, Share(arrival, arrival + 0.1f));
      ripple = Share(arrival + 0.05f, beat.seconds);
      break;
    }
    case Beat::Kind::Step:
      at = Lerp(previous.hand, beat.hand, Stride());
      break;
    case Beat::Kind::Refusal:
      at = Lerp(beat.hand, Vector2(beat.target), 0.42f * Push());
      break;
    case Beat::Kind::Verdict:
      pressed = 1 - Share(0, 0.15f);
      break;
    case Beat::Kind::Retract:
      break;
    case Beat::Kind::Ride:
      alpha = 1 - Share(0, 0.25f);
      break;
  }
  painter.Put("board/fx/ring", {.at = at, .scale = 0.5f + ripple, .alpha = 1.5f * Arch(ripple)});
  if (beat.kind == Beat::Kind::Tap) {
    painter.Put("ui/shape/ring",
                {.at = at, .scale = 0.75f + 0.1f * Wave(elapsed, 0.4f), .tint = kGold, .alpha = Share(0.1f, 0.3f)});
  }
  painter.Put("board/guide/finger", {.at = at + Lerp(Vector2(0.22f, -0.26f), Vector2(0.08f, -0.1f), pressed),
                                     .scale = Lerp(0.98f, 0.84f, pressed),
                                     .alpha = alpha});
}

void MiniBoardScene::PaintStars(Vector2 at, Color color, float share) const {
  for (int i = 0; i < 7; ++i) {
    const float angle = static_cast<float>(i) * 360 / 7 + 12;
    painter.Put("board/fx/star", {.at = at + UnitVectorAt(angle) * Lerp(0.25f, 0.8f, Eased(Ease::OutCubic, share)),
                                  .angle = angle + 120 * share,
                                  .scale = Arch(share),
                                  .tint = color});
  }
}

// Counts on from the first ribbon's entry, so the palette must keep the light colours of the
// ribbons in one unbroken run, and the dark ones in another.
Color MiniBoardScene::Light(int ribbon) { return GetColor(static_cast<int>(ColorPallet::Ribbon1Light) + ribbon); }
Color MiniBoardScene::Dark(int ribbon) { return GetColor(static_cast<int>(ColorPallet::Ribbon1Dark) + ribbon); }

// Lanes are paved without an end: a column left of the board asks whether a ribbon starts in the
// row, and a column beyond the right side is treated as the exit column.
bool MiniBoardScene::IsPaved(Vector2Int cell) const {
  if (cell.x < 0) return std::ranges::count(board.starts, cell.y) > 0;
  return board.Contains(cell) || board.IsExit({std::min(cell.x, board.size.x), cell.y});
}

Vector2 MiniBoardScene::HeadPosition(int ribbon) const {
  const Vector2 to(beat.state.ribbons[ribbon].path.back());
  if (beat.kind == Beat::Kind::Refusal && beat.ribbon == ribbon) return Lerp(to, Vector2(beat.target), 0.13f * Push());
  return Lerp(Vector2(previous.state.ribbons[ribbon].path.back()), to, Stride());
}

// A beat shorter than 0.3 seconds speeds the move up, so the head has arrived when the beat ends.
float MiniBoardScene::Stride() const { return Eased(Ease::InOutSine, Share(0, std::min(beat.seconds, 0.3f))); }

float MiniBoardScene::Push() const {
  // Two pushes, over by 0.45 and 0.95 seconds; they don't overlap, so the sum stays within 0..1.
  return beat.kind == Beat::Kind::Refusal ? Arch(Share(0, 0.45f)) + Arch(Share(0.5f, 0.95f)) : 0;
}

float MiniBoardScene::Covered(Vector2Int cell, float share) const {
  return Blend(share, [&](const auto& state) { return board.IsCovered(state, cell); });
}

float MiniBoardScene::Held(int ribbon) const {
  // Stays at 1 while both states hold this ribbon, and fades between 0.35 and 0.5 seconds when it
  // is picked up or let go.
  return Blend(Share(0.35f, 0.5f), [&](const auto& state) { return state.held == ribbon; });
}

float MiniBoardScene::OtherHeld(int ribbon) const {
  return Blend(Share(0.35f, 0.5f), [&](const auto& state) { return state.held && state.held != ribbon; });
}

}  // namespace tavrin
