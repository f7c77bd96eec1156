#include "solid.h"

#include <algorithm>
#include <cmath>

namespace tavrin::bake {
namespace {

/// The rows in which the rectangles are found: taller bands give fewer rectangles, shorter ones follow edges closer.
constexpr int kBand = 8;
constexpr std::size_t kMostRectangles = 12;

/// Of the pixels at a scale, the first and last that filtering reads anywhere over a pixel at scale 1.
std::pair<int, int> Reach(int pixel, double scale, int count) {
  const int first = static_cast<int>(std::floor(pixel * scale - 0.5));
  const int last = static_cast<int>(std::floor((pixel + 1) * scale - 0.5)) + 1;
  // Beyond its edge a picture is baked with its edge pixels repeated.
  return {std::clamp(first, 0, count - 1), std::clamp(last, 0, count - 1)};
}

}  // namespace

SolidMap::SolidMap(int width, int height)
    : width(width), height(height), solid(static_cast<std::size_t>(width) * height, 1) {}

void SolidMap::Narrow(const Image& image, int percent) {
  const double scale = percent / 100.0;
  const int imageWidth = width * percent / 100;
  const int imageHeight = height * percent / 100;
  // Of each rectangle from the top left, the pixels that are not solid.
  std::vector<int> open(static_cast<std::size_t>(imageWidth + 1) * (imageHeight + 1), 0);
  const auto at = [&](int x, int y) -> int& { return open[static_cast<std::size_t>(y) * (imageWidth + 1) + x]; };
  for (int y = 0; y < imageHeight; ++y) {
    for (int x = 0; x < imageWidth; ++x) {
      at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (image.At(x, y)[3] == 255 ? 0 : 1);
    }
  }
  for (int y = 0; y < height; ++y) {
    const auto [top, bottom] = Reach(y, scale, imageHeight);
    for (int x = 0; x < width; ++x) {
      const auto [left, right] = Reach(x, scale, imageWidth);
      const int count = at(right + 1, bottom + 1) - at(left, bottom + 1) - at(right + 1, top) + at(left, top);
      if (count > 0) solid[static_cast<std::size_t>(y) * width + x] = 0;
    }
  }
}

std::vector<Box> SolidMap::Rectangles(int smallest) const {
  // In each band of rows, the longest run of columns solid in all of them.
  struct Run {
    int left = 0;
    int right = 0;
  };
  const int bands = height / kBand;
  std::vector<Run> runs(bands);
  for (int band = 0; band < bands; ++band) {
    Run& best = runs[band];
    for (int x = 0, start = 0; x <= width; ++x) {
      bool columnSolid = x < width;
      for (int y = band * kBand; y < (band + 1) * kBand && columnSolid; ++y) columnSolid = IsSolid(x, y);
      if (columnSolid) continue;
      if (x - start > best.right - best.left) best = {start, x};
      start = x + 1;
    }
  }
  // Each run stretched up and down over the bands whose runs hold it. A picture that widens downwards, like a hill,
  // gives rectangles like steps that overlap.
  std::vector<Box> boxes;
  const auto holds = [&](int band, const Run& run) {
    return runs[band].left <= run.left && run.right <= runs[band].right;
  };
  for (int band = 0; band < bands; ++band) {
    const Run run = runs[band];
    if (run.right - run.left < smallest) continue;
    int first = band;
    int last = band;
    while (first > 0 && holds(first - 1, run)) --first;
    while (last + 1 < bands && holds(last + 1, run)) ++last;
    const Box box{run.left, first * kBand, run.right - run.left, (last + 1 - first) * kBand};
    if (box.height < smallest) continue;
    const auto inside = [](const Box& a, const Box& b) {
      return b.x <= a.x && b.y <= a.y && a.x + a.width <= b.x + b.width && a.y + a.height <= b.y + b.height;
    };
    if (std::ranges::any_of(boxes, [&](const Box& other) { return inside(box, other); })) continue;
    std::erase_if(boxes, [&](const Box& other) { return inside(other, box); });
    boxes.push_back(box);
  }
  std::ranges::sort(boxes, std::greater{}, [](const Box& box) { return box.width * box.height; });
  if (boxes.size() > kMostRectangles) boxes.resize(kMostRectangles);
  return boxes;
}

}  // namespace tavrin::bake
