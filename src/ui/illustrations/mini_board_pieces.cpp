/*
 * Draws the pieces and dots of the miniature board, one cell being one unit. PaintFloor lays down
 * what is flat and PaintStanding what rises above it, passing the larger pieces on to methods of
 * their own. Nothing is remembered between frames: poses are worked out anew from the beat, the
 * clock and amounts such as Held, Covered and Push. The looks follow the rules in
 * MiniBoard::Obstacle, so a change to one usually needs a change to the other.
 */
#include "engine/math/ease.h"
#include "ui/illustrations/mini_board_scene.h"
#include "ui/theme/palette.h"

namespace tavrin {
namespace {

using Kind = MiniBoard::Kind;

/// The edge, or for a swivel the corner, that a piece stands on.
Vector2 Middle(const MiniBoard::Piece& piece) { return Vector2(piece.cell + piece.other) * 0.5f; }
/// The ending of a wall's sprites.
char LieOf(const MiniBoard::Piece& wall) { return wall.cell.x == wall.other.x ? 'h' : 'v'; }
// Ribbons count from 0 and sprites from 1, so ribbon 0 wears board/emblem/1.
Sprite EmblemOf(const MiniBoard::Piece& piece) { return SpriteNamed("board/emblem/{}", piece.ribbon + 1); }

}  // namespace

void MiniBoardScene::PaintFloor(const Piece& piece) const {
  const Painter floor = painter.Within({.at = Vector2(piece.cell)});
  switch (piece.kind) {
    case Kind::ColoredBlock: {
      // Either reason is enough to fade the tile, and both together fade it no further than 0.45.
      const float alpha = Lerp(1.0f, 0.45f, std::max(OtherHeld(piece.ribbon), Covered(piece.cell, Stride())));
      floor.Put("board/block/tile", {.tint = Light(piece.ribbon), .alpha = alpha});
      floor.Put(SpriteNamed("board/block/emblems_{}", piece.ribbon + 1), {.alpha = alpha});
      return floor.Put("board/block/pad");
    }
    case Kind::Plate: {
      const float down = Covered(piece.cell, Stride());
      floor.Put("board/plate/base");
      // The button has no poses in between and switches halfway, while its light fades in
      // smoothly.
      floor.Put(down > 0.5f ? "board/plate/button_down" : "board/plate/button");
      return floor.Put("board/plate/lit", {.alpha = down});
    }
    case Kind::Swivel:
      // One sprite serves all four cells of the square, turned about the corner where they meet.
      for (const float angle : {0.0f, 90.0f, 180.0f, 270.0f}) {
        painter.Put("board/swivel/sweep", {.at = Middle(piece), .angle = angle});
      }
      return;
    case Kind::Door:
      return painter.Put("board/door/sill", {.at = Middle(piece), .angle = AngleOf(Vector2(piece.other - piece.cell))});
    // The other kinds have no part on the floor.
    default:
      return;
  }
}

void MiniBoardScene::PaintStanding(const Piece& piece) const {
  const Vector2 at(piece.cell);
  switch (piece.kind) {
    case Kind::Passenger:
      return PaintPassenger(piece);
    case Kind::ColoredWall:
      return PaintColoredWall(piece);
    case Kind::Plate:
      return PaintLock(piece);
    case Kind::Swivel:
      return PaintSwivel(piece);
    case Kind::Door:
      return PaintDoor(piece);
    case Kind::ConnectedDots:
      return PaintMagnets(piece);
    case Kind::Wall:
      painter.Put(SpriteNamed("board/wall/{}_shadow", LieOf(piece)), {.at = Middle(piece)});
      return painter.Put(SpriteNamed("board/wall/{}", LieOf(piece)),
                         {.at = Middle(piece), .tint = ToColor(ColorPallet::Wall)});
    case Kind::Hole:
      // Push takes no piece, so every hole on a board would give way together. At a full push it
      // is 0.94 wide and 1.04 high.
      return painter.Put(
          "board/cell/empty",
          {.at = at, .stretch = {1 - 0.06f * Push(), 1 + 0.04f * Push()}, .tint = ToColor(ColorPallet::EmptyBlock)});
    case Kind::Crossing: {
      // Ribbon 0 or any other one, so this tells whether a ribbon is held at all.
      const float dragged = Held(0) + OtherHeld(0);
      // A state in which no ribbon is held counts as not entered, and the test for that must come
      // before the ribbon is looked up.
      const float entered = Blend(Stride(), [&](const auto& state) {
        return state.held && state.ribbons[*state.held].path.back() == piece.cell;
      });
      painter.Put("board/tunnel/bottom", {.at = at, .alpha = 1 - dragged});
      painter.Put("board/tunnel/base", {.at = at});
      // The roof thins out to show the track below: with a ribbon held and its head inside, 1 -
      // 0.25 - 0.3 leaves 0.45.
      return painter.Put("board/tunnel/top", {.at = at, .alpha = 1 - 0.25f * dragged - 0.3f * entered});
    }
    case Kind::ColoredBlock: {
      // The block refuses its own ribbon, so the crate rises while that one is held and is
      // invisible otherwise.
      const float raised = Held(piece.ribbon);
      const Painter crate =
          painter.Within({.at = at, .scale = Lerp(0.9f, 1.0f, raised) + 0.04f * Push(), .alpha = raised});
      crate.Put("board/block/raised", {.tint = Light(piece.ribbon)});
      crate.Put("board/block/raised_trim");
      return crate.Put(EmblemOf(piece), {.at = {0, 0.12f}, .tint = Dark(piece.ribbon)});
    }
  }
}

void MiniBoardScene::PaintDot(Vector2Int cell) const {
  if (!board.Contains(cell) && !board.IsExit(cell)) return;
  // These kinds have a picture of their own in the middle of the cell. Walls, doors and swivels
  // stand on edges or corners and leave room for the dot. Only a piece's `cell` is compared, so a
  // plate's exit keeps its dot.
  for (const Kind kind : {Kind::Passenger, Kind::Hole, Kind::Crossing, Kind::Plate}) {
    if (board.Has(kind, cell)) return;
  }
  const Painter dot = painter.Within({.at = Vector2(cell), .scale = 1 - Covered(cell, Stride())});
  dot.Put("board/dot/shadow", {.at = {0, -0.08f}});
  dot.Put("board/dot/ball", {.tint = ToColor(ColorPallet::DarkGrey)});
  dot.Put("board/dot/shine");
}

void MiniBoardScene::PaintPassenger(const Piece& piece) const {
  const Color light = Light(piece.ribbon);
  // Comes before the early return below, because the stars last until 0.65 and the passenger is
  // gone at 0.35.
  PaintStars(Vector2(piece.cell), light, Covered(piece.cell, Share(0.15f, 0.65f)));
  const float gone = Covered(piece.cell, Share(0.12f, 0.35f));
  if (gone >= 1) return;

  const float eager = Held(piece.ribbon);
  // Only the passenger that is to blame for the refusal looks worried, not others of the same
  // colour.
  const bool refuses = beat.kind == Beat::Kind::Refusal && beat.obstacle == piece.cell;
  // Taken from the cell, so that passengers on different cells do not move in step.
  const float phase = Scatter(piece.cell.x, piece.cell.y);
  const Vector2 feet = Vector2(piece.cell) + Vector2(0, -0.33f);
  painter.Put("board/passenger/shadow", {.at = feet, .scale = 1 - gone});
  // The origin is at the feet, so that stretching leaves them on the ground. On leaving, the body
  // rises evenly but shrinks by the square: halfway it is 0.35 up and still at 0.75 of its size.
  const Painter body =
      painter.Within({.at = feet + Vector2(0, 0.06f * eager * std::abs(Wave(now, 0.7f, phase)) + 0.7f * gone),
                      .scale = 1 - gone * gone,
                      .stretch = {1, 1.02f + 0.02f * Wave(now, 1.6f, phase)}});
  // The arms hang at 35 degrees and wave around 112 when the passenger's own ribbon is held. The
  // sign of `side` mirrors them.
  const float arms = Lerp(35.0f, 112 + 18 * Wave(now, 0.35f, phase), eager);
  for (const float side : {-1.0f, 1.0f}) {
    body.Put("board/passenger/arm", {.at = {0.16f * side, 0.27f}, .angle = arms * side, .tint = light});
  }
  body.Put("board/passenger/body", {.tint = light});
  body.Put("board/passenger/body_trim");
  body.Put(EmblemOf(piece), {.at = {0, 0.16f}, .scale = 0.52f, .tint = Dark(piece.ribbon)});
  const float tilt = refuses ? 16 * Wave(elapsed, 0.35f) : 5 * Wave(now, 2.4f, phase);
  PaintFace(body.Within({.at = {0, 0.46f}, .angle = tilt}), piece.ribbon,
            SpriteNamed("board/passenger/face_{}", refuses        ? "worried"
                                                   : eager > 0.5f ? "happy"
                                                                  : "idle"));
}

// The painter must already stand at the head, tilt included. The face goes on last, over the
// tinted head and its trim.
void MiniBoardScene::PaintFace(const Painter& head, int ribbon, Sprite face) {
  head.Put(SpriteNamed("board/passenger/head_{}", ribbon + 1), {.tint = Light(ribbon)});
  head.Put("board/passenger/head_trim");
  head.Put(face);
}

void MiniBoardScene::PaintColoredWall(const Piece& piece) const {
  const float raised = Held(piece.ribbon);
  // The wall lets the other ribbon through, so it sinks while that one is held. It sinks for the
  // ride too, at whose start no ribbon is held. Fully lowered, it keeps an alpha of 0.3.
  const float lowered = std::max(OtherHeld(piece.ribbon), beat.kind == Beat::Kind::Ride ? Share(0, 0.2f) : 0);
  const Painter bar = painter.Within({.at = Middle(piece) + Vector2(0, 0.04f * raised - 0.03f * lowered),
                                      .scale = 1 + 0.08f * raised + 0.05f * Push(),
                                      .alpha = 1 - 0.7f * lowered});
  bar.Put(SpriteNamed("board/wall/colored_{}", LieOf(piece)), {.tint = Light(piece.ribbon)});
  bar.Put(SpriteNamed("board/wall/colored_{}_trim", LieOf(piece)));
  bar.Put(EmblemOf(piece), {.at = {0, 0.035f}, .scale = 0.66f, .tint = Dark(piece.ribbon)});
  // Put by the outer painter, not by `bar`, so the posts stay in place while the bar moves.
  painter.Put(SpriteNamed("board/wall/colored_{}_posts", LieOf(piece)),
              {.at = Middle(piece), .tint = ToColor(ColorPallet::DarkGrey)});
}

void MiniBoardScene::PaintSwivel(const Piece& piece) const {
  // Turns are not wrapped, so going from 0 to -1 is a quarter turn clockwise and not three the
  // other way.
  float angle =
      90 * Blend(Eased(Ease::OutBack, Share(0.05f, 0.65f)), [](const auto& state) { return state.swivelTurns; });
  // A refused push turns it until its far arm meets the track.
  const Vector2 arm = beat.hand - Middle(piece);
  // Only a refusal has a hand that differs from its target, so this is zero in other beats. Take a
  // hand at (1, 2), a target of (1, 1) and a middle of (0.5, 1.5): the product is -0.5, so a full
  // push turns the swivel 13 degrees clockwise.
  const Vector2 push = Vector2(beat.target) - beat.hand;
  angle += 26 * Push() * (arm.x * push.y - arm.y * push.x);

  // This painter is not turned; the parts turn one by one. Their offsets thus stay upright at any
  // angle and give the swivel its height.
  const Painter swivel = painter.Within({.at = Middle(piece)});
  swivel.Put("board/swivel/shadow", {.at = {0, -0.08f}, .angle = angle});
  swivel.Put("board/swivel/base");
  swivel.Put("board/swivel/side", {.at = {0, -0.03f}, .angle = angle});
  swivel.Put("board/swivel/top", {.at = {0, 0.05f}, .angle = angle});
  swivel.Put("board/swivel/hub", {.at = {0, 0.09f}, .angle = angle});
}

void MiniBoardScene::PaintDoor(const Piece& piece) const {
  // 1 is open towards `other`, and -1 the opposite way.
  const float open = Blend(Eased(Ease::OutBack, Share(0.05f, 0.45f)), [&](const auto& state) {
    return !state.fenced ? 0 : state.fenced == piece.other ? 1 : -1;
  });
  const float facing = AngleOf(Vector2(piece.other - piece.cell));
  for (const float side : {1.0f, -1.0f}) {
    const Vector2 hinge = Middle(piece) + 0.44f * side * UnitVectorAt(facing + 90);
    // Shut, a leaf points from its hinge across to the other one. At 1 both point along `facing`,
    // and at -1 both point the opposite way, having swung in opposite directions.
    const float angle = facing - 90 * side * (1 - open);
    const Vector2 stretch(1 + 0.7f * std::abs(open), 1);
    painter.Put("board/door/leaf_side", {.at = hinge + Vector2(0, -0.02f), .angle = angle, .stretch = stretch});
    painter.Put("board/door/leaf", {.at = hinge + Vector2(0, 0.05f), .angle = angle, .stretch = stretch});
    painter.Put("board/door/post", {.at = hinge});
  }
}

void MiniBoardScene::PaintLock(const Piece& piece) const {
  // The times follow one another: the key arrives at 1.05, the shackle is open at 1.3 and the lock
  // has fallen at 1.6. That is the length StepSeconds gives to the step onto a plate, so the two
  // must change together.
  const float open = Covered(piece.cell, Share(1.05f, 1.3f));
  const float fallen = Covered(piece.cell, Share(1.3f, 1.6f));
  const Vector2 exit(piece.other);
  painter.Put("board/plate/lock_chains", {.at = exit, .scale = 1 + 0.3f * open, .alpha = 1 - open});
  // The square makes the lock fall slowly at first and then faster.
  const Painter lock = painter.Within({.at = exit - Vector2(0, 0.4f * fallen * fallen),
                                       .angle = 10 * Push() * Wave(elapsed, 0.15f),
                                       .alpha = 1 - fallen});
  lock.Put("board/plate/lock_shackle", {.at = {-0.125f, 0.1f + 0.08f * open}, .angle = 35 * open});
  lock.Put("board/plate/lock_body", {.at = {0, -0.08f}});

  const auto flightAt = [&](float lag) { return Covered(piece.cell, Share(0.25f + lag, 1.05f + lag)); };
  const auto pointAt = [&](float flight) {
    return Lerp(Vector2(piece.cell), exit, flight) + Vector2(0, 1.1f * Arch(flight));
  };
  // The sparkles fly the key's own path a little later, and the further behind, the smaller: the
  // factor is 1.02 at a lag of 0.06 and 0.66 at 0.18.
  for (const float lag : {0.18f, 0.12f, 0.06f}) {
    painter.Put("board/fx/sparkle", {.at = pointAt(flightAt(lag)), .scale = Arch(flightAt(lag)) * (1.2f - 3 * lag)});
  }
  const float flight = flightAt(0);
  // The key makes one full turn clockwise on its way. The clamp keeps it at full size for most of
  // the flight rather than only at the top.
  painter.Put("board/plate/key",
              {.at = pointAt(flight), .angle = -360 * flight, .scale = 1.4f * Clamp01(4 * Arch(flight))});
}

void MiniBoardScene::PaintMagnets(const Piece& piece) const {
  constexpr Color kPull = Color::Hex(0xF2599F);
  constexpr int kSparks = 9;
  // All timing here hangs on `cell`, so that must be the dot the ribbon reaches, and `other` the
  // one that is done from afar.
  const float pull = Arch(Covered(piece.cell, Share(0.2f, 1.1f)));
  for (int i = 0; i < kSparks; ++i) {
    // The sparks start a ninth of the way apart, and the fraction sends each back to the first dot
    // when it reaches the second.
    const float along = glm::fract(static_cast<float>(i) / kSparks + elapsed * 0.9f);
    painter.Put(
        "board/fx/sparkle",
        {.at = Lerp(Vector2(piece.cell), Vector2(piece.other), along), .scale = Clamp01(2 * pull), .tint = kPull});
  }

  const float fall = Covered(piece.cell, Share(0.7f, 1.3f));
  for (const Vector2& at : {Vector2(piece.cell), Vector2(piece.other)}) {
    // The alpha stays at 1 or more until two thirds of the fall are over, so the magnets vanish
    // only towards its end.
    const Painter magnet = painter.Within({.at = at + Vector2(0.4f * fall, 0.02f + 0.55f * Arch(fall)),
                                           .angle = -200 * fall + 10 * pull * Wave(now, 0.12f),
                                           .alpha = 3 * (1 - fall)});
    magnet.Put("board/dot/magnet");
    magnet.Put("board/dot/magnet_field", {.alpha = (0.65f + 0.35f * Wave(now, 0.33f)) * (1 - fall)});
  }
  // The far tile is done although no track lies on it.
  PaintStars(Vector2(piece.other), kPull, fall);
  // Starts at 1, when the magnets are already falling, and is complete at 1.3, within the 1.6
  // seconds of the step.
  painter.Put("board/exit/tick",
              {.at = Vector2(piece.other), .scale = 0.8f * Eased(Ease::OutBack, Covered(piece.cell, Share(1, 1.3f)))});
}

}  // namespace tavrin
