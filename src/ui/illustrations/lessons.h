#pragma once

#include "core/data/enum_names.h"
#include "ui/illustrations/illustration.h"
#include "ui/illustrations/mini_board.h"

namespace tavrin {

/// First the mechanics, named as in assets/tuning/first_appearances.json; then the basics; then the two mistakes.
enum class Lesson {
  Passengers,
  Walls,
  Holes,
  Crossings,
  ColoredBlocks,
  ColoredWalls,
  Plates,
  Swivels,
  Doors,
  ConnectedDots,
  DragToExit,
  PullBack,
  TwoRibbons,
  CoverEveryTile,
  WrongPath,
};
TAVRIN_ENUM_NAMES(Lesson, Passengers, Walls, Holes, Crossings, ColoredBlocks, ColoredWalls, Plates, Swivels, Doors,
                  ConnectedDots, DragToExit, PullBack, TwoRibbons, CoverEveryTile, WrongPath)

/// The keys of the words that go with a lesson's picture.
struct LessonTexts {
  std::string_view title;
  std::string_view sentence;
};
LessonTexts TextsOf(Lesson lesson);

inline const Vector2 kLessonSize{720, 560};

/// A miniature board on which a hand plays a lesson, silently and over and over, in the current theme.
class LessonPicture final : public FramedIllustration {
 public:
  explicit LessonPicture(Lesson lesson);

  /// Starts that one from its beginning.
  void SetLesson(Lesson lesson);
  float LoopSeconds() const { return beats.back().start + beats.back().seconds; }

 private:
  void Paint(const Painter& painter) const override;

  MiniBoard board;
  std::vector<Beat> beats;
};

/// A new last child of a canvas object.
LessonPicture& AddLesson(Object& parent, Lesson lesson, const Placement& placement = Placement::Centered(kLessonSize));

}  // namespace tavrin
