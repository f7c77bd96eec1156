#include "packing.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <span>

namespace tavrin::bake {

Box Pack(std::vector<Box*> boxes) {
  std::ranges::sort(boxes, std::greater(), [](const Box* box) { return std::pair(box->height, box->width); });
  double area = 0;
  int widest = 0;
  for (const Box* box : boxes) {
    area += box->width * box->height;
    widest = std::max(widest, box->width);
  }

  // How far down each column is taken. A box goes as high as it can, at the start of some step of this skyline.
  std::vector<int> skyline(std::max(widest, static_cast<int>(std::sqrt(area * 1.1))));
  Box page;
  for (Box* box : boxes) {
    box->y = INT_MAX;
    for (int x = 0; x + box->width <= std::ssize(skyline); ++x) {
      if (x > 0 && skyline[x] == skyline[x - 1]) continue;
      const int y = std::ranges::max(std::span(skyline).subspan(x, box->width));
      if (y < box->y) *box = {x, y, box->width, box->height};
    }
    std::fill_n(skyline.begin() + box->x, box->width, box->y + box->height);
    page.width = std::max(page.width, box->x + box->width);
    page.height = std::max(page.height, box->y + box->height);
  }
  return page;
}

}  // namespace tavrin::bake
