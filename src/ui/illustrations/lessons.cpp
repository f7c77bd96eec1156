/*
 * Turns a lesson into a looping picture. DataOf holds the texts, the board and a script for each
 * lesson; SetLesson has Rehearse play the script into timed beats, and Paint finds the beat for
 * the current moment and hands it to MiniBoardScene with the one before it. A script that breaks
 * the rules of its board throws as the lesson is set, not while it is painted.
 */
#include "ui/illustrations/lessons.h"

#include "ui/illustrations/mini_board_scene.h"
#include "ui/localization/keys.h"

namespace tavrin {
namespace {

struct LessonData {
  LessonTexts texts;
  MiniBoard board;
  /// As `Rehearse` reads it.
  std::string_view script;
};

LessonData DataOf(Lesson lesson) {
  using namespace Keys;
  using enum MiniBoard::Kind;
  // In at the top left and out at the bottom right of the default 3 x 3 board.
  const auto oneRibbon = [](std::vector<MiniBoard::Piece> pieces = {}) {
    return MiniBoard{.starts = {2}, .exits = {0}, .pieces = std::move(pieces)};
  };
  // Nothing on the board ties a ribbon to an exit. The script decides which one each takes.
  const auto twoRibbons = [](std::vector<MiniBoard::Piece> pieces = {}) {
    return MiniBoard{.starts = {2, 0}, .exits = {2, 1}, .pieces = std::move(pieces)};
  };

  switch (lesson) {
    case Lesson::Passengers:
      return {{Popup_TutorialDots_Title, Popup_TutorialDots_Description},
              twoRibbons({{Passenger, {0, 1}}, {Passenger, {1, 2}}, {.kind = Passenger, .cell = {2, 1}, .ribbon = 1}}),
              "1DRR!URR 2RRUR"};
    case Lesson::Walls:
      return {{Lesson_Walls_Title, Lesson_Walls_Text},
              oneRibbon({{Wall, {0, 2}, {1, 2}}, {Wall, {1, 0}, {2, 0}}, {Wall, {1, 1}, {2, 1}}}),
              "1R!DDRUR!URDDR"};
    case Lesson::Holes:
      return {{Lesson_Holes_Title, Lesson_Holes_Text},
              {.starts = {1, 0}, .exits = {2, 1}, .pieces = {{Hole, {1, 1}}}},
              "1R!URRR 2RRUR"};
    // Ribbon 1 goes down into the crossing at (1, 1), may not turn right there and leaves
    // downwards. Ribbon 2 then passes through from left to right.
    case Lesson::Crossings:
      return {{Lesson_Crossings_Title, Lesson_Crossings_Text},
              {.starts = {2, 0}, .exits = {2, 0}, .pieces = {{Crossing, {1, 1}}}},
              "1RDR!DRR 2URRUR"};
    case Lesson::ColoredBlocks:
      return {{Lesson_ColoredBlocks_Title, Lesson_ColoredBlocks_Text},
              twoRibbons({{ColoredBlock, {1, 1}}}),
              "1DR!URRR 2URDRUR"};
    case Lesson::ColoredWalls:
      return {{Lesson_ColoredWalls_Title, Lesson_ColoredWalls_Text},
              twoRibbons({{ColoredWall, {0, 1}, {1, 1}}}),
              "1DR!URRR 2URDRUR"};
    case Lesson::Plates:
      // The exit at (3, 0) refuses the ribbon until it has pulled back one cell and gone over the
      // plate at (0, 1).
      return {{Lesson_Plates_Title, Lesson_Plates_Text}, oneRibbon({{Plate, {0, 1}, {3, 0}}}), "1RRDDR!ULLDRRR"};
    case Lesson::Swivels:
      return {{Lesson_Swivels_Title, Lesson_Swivels_Text}, oneRibbon({{Swivel, {1, 1}, {0, 2}}}), "1RD!LDDRUURDDR"};
    case Lesson::Doors:
      return {{Lesson_Doors_Title, Lesson_Doors_Text}, oneRibbon({{Door, {1, 0}, {1, 1}}}), "1DDRUR!URDDR"};
    case Lesson::ConnectedDots:
      return {{Lesson_ConnectedDots_Title, Lesson_ConnectedDots_Text},
              {.starts = {2}, .exits = {1}, .pieces = {{ConnectedDots, {0, 1}, {2, 0}}}},
              "1DDRR!UURDR"};
    case Lesson::DragToExit:
      return {
          {Lesson_DragToExit_Title, Lesson_DragToExit_Text}, {.size = {3, 2}, .starts = {1}, .exits = {0}}, "1DRURDR"};
    case Lesson::PullBack:
      // The first five drags leave a path of six cells. T1 takes it back to (1, 2), from where the
      // rest covers the board.
      return {{Lesson_PullBack_Title, Lesson_PullBack_Text}, oneRibbon(), "1RDDLU T1 RDLLDRRR"};
    case Lesson::TwoRibbons:
      return {{Lesson_TwoRibbons_Title, Lesson_TwoRibbons_Text}, twoRibbons(), "1DRURR 2RU!RUR"};
    case Lesson::CoverEveryTile:
      return {{Popup_LevelError_UseAllBlocks_Title, Popup_LevelError_UseAllBlocks_SubText},
              oneRibbon(),
              "1RRDDR? LULLDRRR"};
    // The refusal of ribbon 1 rests on the script's word, because Judge compares only the last
    // unfinished ribbon with the rules.
    case Lesson::WrongPath:
      return {{Popup_LevelError_WrongPath_Title, Popup_LevelError_WrongPath_SubText},
              {.starts = {0, 2}, .exits = {0, 1}},
              "1URRR? 2RRD! 1T2DRR 2DR"};
  }
  // Reached only by a value that is none of the enumerators, as every one of them returns above.
  throw std::invalid_argument("There is no such lesson");
}

}  // namespace

LessonTexts TextsOf(Lesson lesson) { return DataOf(lesson).texts; }

LessonPicture::LessonPicture(Lesson lesson) : FramedIllustration(kLessonSize, "story/lesson_frame") {
  SetLesson(lesson);
}

void LessonPicture::SetLesson(Lesson lesson) {
  LessonData data = DataOf(lesson);
  // This must come before the board is moved from. If it throws, the picture keeps its former
  // lesson.
  beats = Rehearse(data.board, data.script);
  board = std::move(data.board);
  Restart();
}

void LessonPicture::Paint(const Painter& painter) const {
  const float now = std::fmod(Elapsed(), LoopSeconds());
  // The last beat that has started by now. The first starts at 0, so there is one to find. With
  // beats at 0 and 0.7, a time of 1 gives the second.
  const auto beat = std::ranges::upper_bound(beats, now, {}, &Beat::start) - 1;
  MiniBoardScene(painter, board, beat == beats.begin() ? *beat : beat[-1], *beat, now).Paint();

  // A veil hides the board being put back between two rounds.
  constexpr float kVeilSeconds = 0.25f;
  // The first half of the very first round has no veil, since nothing is put back then. Later the
  // veil is full at the seam and half gone 0.125 seconds from it.
  const float fromSeam = Elapsed() < LoopSeconds() / 2 ? kVeilSeconds : std::min(now, LoopSeconds() - now);
  painter.Wash(Color::Hex(0xFFF7E6, 1 - Clamp01(fromSeam / kVeilSeconds)));
}

LessonPicture& AddLesson(Object& parent, Lesson lesson, const Placement& placement) {
  return AddRect(parent, "Lesson", placement).GetObject().Add<LessonPicture>(lesson);
}

}  // namespace tavrin
