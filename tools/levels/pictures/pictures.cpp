/*
 * Writes SVG text for a contact sheet of levels and a chart of difficulties. Svg collects the
 * elements in a string, and later ones are painted over earlier ones, so the order of the calls
 * decides what is on top. The sheet works in pixels with y down, but each level sits in a group
 * whose matrix scales cells to pixels and turns y up, so DrawPuzzle and DrawPiece give their
 * lengths in cells.
 */
#include "levels/pictures/pictures.h"

#include <fmt/format.h>

#include <algorithm>

namespace tavrin::levels {
namespace {

// Indexed by colour, so a colour must be from 0 to 4.
constexpr std::array kRibbonInks{"#333", "#e4483c", "#2f86e0", "#e0a800", "#9550d8"};
// Indexed by the value of PackDifficulty, which must be from 0 to 3.
constexpr std::array kPackInks{"#4cb866", "#7d8ea3", "#ee8f2a", "#d6334f"};

class Svg final {
 public:
  Svg(int width, int height) {
    Add(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" font-family="sans-serif" font-size="12">)",
        width, height);
    Box(0, 0, width, height, "#fff");
  }

  template <class... Args>
  void Add(fmt::format_string<Args...> element, Args&&... args) {
    text += fmt::format(element, std::forward<Args>(args)...) + '\n';
  }
  void Box(double x, double y, double width, double height, const char* ink) {
    Add(R"(<rect x="{:g}" y="{:g}" width="{:g}" height="{:g}" fill="{}"/>)", x, y, width, height, ink);
  }
  void Dot(double x, double y, double radius, const char* ink) {
    Add(R"(<circle cx="{:g}" cy="{:g}" r="{:g}" fill="{}"/>)", x, y, radius, ink);
  }
  /// A stroke with its middle at (x, y).
  void Bar(double x, double y, bool vertical, double length, const char* ink) {
    const auto [width, height] = vertical ? std::pair{0.18, length} : std::pair{length, 0.18};
    Box(x - width / 2, y - height / 2, width, height, ink);
  }
  void Label(int x, int y, std::string_view words, const char* ink = "#333") {
    Add(R"(<text x="{}" y="{}" fill="{}">{}</text>)", x, y, ink, words);
  }
  /// Centred on (x, y); a title that is turned reads upwards.
  void Title(int x, int y, std::string_view words, bool turned = false) {
    if (turned) {
      // The raw string needs a delimiter of its own, because the bracket and quote after rotate
      // would end a plain one.
      Add(R"svg(<text x="{}" y="{}" fill="#333" text-anchor="middle" transform="rotate(-90 {} {})">{}</text>)svg", x, y,
          x, y, words);
    } else {
      Add(R"(<text x="{}" y="{}" fill="#333" text-anchor="middle">{}</text>)", x, y, words);
    }
  }
  std::string Finish() const { return text + "</svg>\n"; }

 private:
  std::string text;
};

void DrawPiece(Svg& svg, const Piece& piece) {
  const double x = XOf(piece.cell);
  const double y = YOf(piece.cell);
  const double otherX = XOf(piece.other);
  const double otherY = YOf(piece.other);
  const char* ink = kRibbonInks[piece.color];
  switch (piece.kind) {
    case Mechanic::Passengers:
      return svg.Dot(x, y, 0.27, ink);
    case Mechanic::Walls:
    case Mechanic::ColoredWalls:
      // The bar stands across the step between the two cells: for (1,2) and (2,2) it is vertical,
      // with its middle at (1.5,2).
      return svg.Bar((x + otherX) / 2, (y + otherY) / 2, y == otherY, 1, ink);
    case Mechanic::Doors:
      return svg.Bar((x + otherX) / 2, (y + otherY) / 2, y == otherY, 0.7, "#8a5a24");
    case Mechanic::ColoredBlocks:
      return svg.Box(x - 0.33, y - 0.33, 0.66, 0.66, ink);
    case Mechanic::Plates:
      svg.Box(x - 0.22, y - 0.22, 0.44, 0.44, "#0a9");
      return svg.Box(otherX - 0.22, otherY - 0.22, 0.44, 0.44, "#0a9");
    case Mechanic::Swivels:
      // The pivot is the corner to the upper left of piece.cell, and the arm reaches 0.95 cells to
      // either side of it.
      svg.Dot(x - 0.5, y + 0.5, 0.22, "#0a9");
      return svg.Bar(x - 0.5, y + 0.5, piece.vertical, 1.9, "#0a9");
    case Mechanic::ConnectedDots:
      svg.Dot(x, y, 0.3, ink);
      return svg.Dot(otherX, otherY, 0.3, ink);
    case Mechanic::Holes:
    // DrawPuzzle shows a crossing by the darker ink of its block.
    case Mechanic::Crossings:
      return;
  }
}

/// In cells, with y up.
void DrawPuzzle(Svg& svg, const Puzzle& puzzle) {
  const Mask crossings = puzzle.Crossings();
  for (Cell cell : Each{puzzle.blocks}) {
    svg.Box(XOf(cell) - 0.47, YOf(cell) - 0.47, 0.94, 0.94, Has(crossings, cell) ? "#a9a294" : "#e6e0d2");
  }
  for (const Track& track : puzzle.tracks) {
    // The path does not hold this cell, which lies beside its first one on the entry side. The
    // line sets out from here, and a small square marks it.
    const Cell from = Next(track.path.front(), track.entry);
    std::string points = fmt::format("{},{}", XOf(from), YOf(from));
    for (Cell cell : track.path) points += fmt::format(" {},{}", XOf(cell), YOf(cell));
    svg.Add(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="0.12" opacity="0.55"/>)", points,
            kRibbonInks[track.color]);
    svg.Box(XOf(from) - 0.2, YOf(from) - 0.2, 0.4, 0.4, kRibbonInks[track.color]);
  }
  for (const Piece& piece : puzzle.pieces) DrawPiece(svg, piece);
}

}  // namespace

std::string DrawContactSheet(std::span<const PlayedPack> packs) {
  constexpr int kCell = 17;
  constexpr int kLevelWidth = kStride * kCell;
  // Room for five levels and a margin of one cell; a sixth would run into the next pack.
  constexpr int kPackWidth = 5 * kLevelWidth + kCell;
  constexpr int kPackHeight = (kMaxRows + 3) * kCell;
  constexpr int kAcross = 3;
  const int count = static_cast<int>(packs.size());
  // Rounds up to whole rows: 7 packs give (7 + 2) / 3 = 3 rows.
  Svg svg(kAcross * kPackWidth, (count + kAcross - 1) / kAcross * kPackHeight);
  for (int index = 0; index < count; ++index) {
    const PlayedPack& pack = packs[index];
    const int top = index / kAcross * kPackHeight;
    int left = index % kAcross * kPackWidth;
    std::string title = fmt::format("Pack {}, {}:", pack.index, pack.difficulty);
    for (const RatedPuzzle& level : pack.levels) title += fmt::format(" {}", level.difficulty);
    svg.Label(left + kCell, top + kCell, title, kPackInks[static_cast<int>(pack.difficulty)]);
    for (const RatedPuzzle& level : pack.levels) {
      // Puts the centre of cell (0,0) 25 pixels right of left and, for 4 rows, 94 below top. The
      // top row is then 51 higher, at 43, and that is the same for any number of rows, so levels
      // of different heights line up at the top.
      svg.Add(R"svg(<g transform="matrix({0} 0 0 -{0} {1} {2})">)svg", kCell, left + kCell * 3 / 2,
              top + (level.puzzle.Size().rows + 2) * kCell - kCell / 2);
      DrawPuzzle(svg, level.puzzle);
      svg.Add("</g>");
      left += kLevelWidth;
    }
  }
  return svg.Finish();
}

std::string DrawDifficultyChart(std::span<const PlayedPack> packs) {
  constexpr int kMargin = 36;
  // Room for the titles of the axes: left of the difficulty numbers, and below the pack numbers.
  constexpr int kTitleRoom = 20;
  constexpr int kPitch = 7;
  constexpr int kScale = 3;
  int hardest = 0;
  for (const PlayedPack& pack : packs) {
    for (const RatedPuzzle& level : pack.levels) hardest = std::max(hardest, level.difficulty);
  }
  const int width = kPitch * static_cast<int>(packs.size());
  // The y of difficulty 0, from which higher values go up. With a hardest level of 50, floor is
  // 186, difficulty 20 lies at 126 and the hardest at 36, which is kMargin.
  const int floor = kMargin + kScale * hardest;
  const int start = kTitleRoom + kMargin;
  Svg svg(width + start + kMargin, floor + kMargin + kTitleRoom);
  for (int difficulty = 0; difficulty <= hardest; difficulty += 20) {
    svg.Box(start, floor - kScale * difficulty, width, 1, "#ddd");
    svg.Label(kTitleRoom + 8, floor - kScale * difficulty + 4, std::to_string(difficulty));
  }
  svg.Title(kTitleRoom - 6, (kMargin + floor) / 2, "difficulty", true);
  svg.Title(start + width / 2, floor + 18 + kTitleRoom, "pack");
  for (const auto& [difficulty, name] : kEnumNames<PackDifficulty>) {
    svg.Label(start + 60 * static_cast<int>(difficulty), 20, name, kPackInks[static_cast<int>(difficulty)]);
  }
  int left = start;
  for (const PlayedPack& pack : packs) {
    int sum = 0;
    for (const RatedPuzzle& level : pack.levels) sum += level.difficulty;
    // Scales before it divides, so less is lost to rounding: 10, 11 and 11 give 96 / 3 = 32, not 3
    // * 10 = 30. Each pack must have at least one level, as their number is the divisor.
    const int height = kScale * sum / static_cast<int>(pack.levels.size());
    svg.Box(left, floor - height, kPitch - 1, height, kPackInks[static_cast<int>(pack.difficulty)]);
    // Comes after the bar so that the dots show on it; 3 is the middle of a bar 6 wide.
    for (const RatedPuzzle& level : pack.levels) svg.Dot(left + 3, floor - kScale * level.difficulty, 1, "#333");
    if (pack.index % 10 == 0) svg.Label(left, floor + 18, std::to_string(pack.index));
    left += kPitch;
  }
  return svg.Finish();
}

}  // namespace tavrin::levels
