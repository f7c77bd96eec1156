#pragma once

#include "ui/illustrations/mini_board.h"
#include "ui/illustrations/painter.h"

namespace tavrin {

/// Paints one moment of a lesson with the board's own art: `beat`, as it leads on from `previous`.
class MiniBoardScene final {
 public:
  /// `now` is in seconds from the lesson's beginning.
  MiniBoardScene(const Painter& page, const MiniBoard& board, const Beat& previous, const Beat& beat, float now);

  void Paint() const;

 private:
  using Piece = MiniBoard::Piece;
  enum class TrackLayer { Side, Bed, Pattern, Rails };

  // The land, the track and the play: mini_board_scene.cpp.
  void PaintLand() const;
  void PaintGround(Vector2Int cell) const;
  void PaintCell(Vector2Int cell) const;
  void PaintExit(Vector2Int cell) const;
  void PaintTrack(int ribbon, TrackLayer layer) const;
  void PaintTrackPiece(std::string_view shape, Pose pose, TrackLayer layer, std::optional<int> ribbon) const;
  void PaintHead(int ribbon) const;
  void PaintTrain(int ribbon) const;
  void PaintVerdict(int ribbon) const;
  void PaintRefusal() const;
  void PaintHand() const;
  void PaintStars(Vector2 at, Color color, float share) const;

  // The mechanics: mini_board_pieces.cpp.
  void PaintFloor(const Piece& piece) const;
  void PaintStanding(const Piece& piece) const;
  void PaintDot(Vector2Int cell) const;
  void PaintPassenger(const Piece& piece) const;
  static void PaintFace(const Painter& head, int ribbon, Sprite face);
  void PaintColoredWall(const Piece& piece) const;
  void PaintSwivel(const Piece& piece) const;
  void PaintDoor(const Piece& piece) const;
  void PaintLock(const Piece& piece) const;
  void PaintMagnets(const Piece& piece) const;

  static Color Light(int ribbon);
  static Color Dark(int ribbon);
  bool IsPaved(Vector2Int cell) const;
  Vector2 HeadPosition(int ribbon) const;
  /// Within 0..1: how far the beat is between those two of its seconds.
  float Share(float from, float to) const { return InverseLerp(from, to, elapsed); }
  /// How far a moving head has come.
  float Stride() const;
  /// How hard the head is pressed against what refuses it, within 0..1.
  float Push() const;
  /// What `measure` makes of the board, `share` of the way through the beat's change.
  template <class F>
  float Blend(float share, F measure) const {
    return Lerp(static_cast<float>(measure(previous.state)), static_cast<float>(measure(beat.state)), share);
  }
  float Covered(Vector2Int cell, float share) const;
  float Held(int ribbon) const;
  /// Whether the hand holds a ribbon, and not that one.
  float OtherHeld(int ribbon) const;

  Painter painter;
  const MiniBoard& board;
  const Beat& previous;
  const Beat& beat;
  float now;
  float elapsed;
};

}  // namespace tavrin
