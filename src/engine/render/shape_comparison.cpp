#include "engine/render/shape_comparison.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace tavrin {
namespace {

std::uint64_t Mix(std::uint64_t hash, std::uint64_t word) {
  hash ^= word * 0x9E3779B97F4A7C15ull;
  return std::rotl(hash, 29) * 0xBF58476D1CE4E5B9ull;
}

std::uint64_t Finish(std::uint64_t hash) {
  hash ^= hash >> 31;
  hash *= 0x94D049BB133111EBull;
  return hash ^ (hash >> 29);
}

}  // namespace

void ShapeComparison::Describe(std::span<const Batch> batches, std::span<const std::uint64_t> versions,
                               std::size_t end) {
  shapes.clear();
  for (std::size_t b = 0; b < batches.size() && shapes.size() < end; ++b) {
    const Batch& batch = batches[b];
    if (shapes.size() + batch.shapes.size() > kMostShapes)
      throw std::length_error("A frame has more shapes than its comparison can number");
    const std::uint64_t seed = Mix(
        Mix(0, static_cast<std::uint64_t>(batch.texture.kind) << 32 | static_cast<std::uint32_t>(batch.texture.index)),
        versions[b]);
    for (std::size_t s = 0; s < batch.shapes.size() && shapes.size() < end; ++s) {
      std::uint64_t hash = seed;
      glm::vec2 low(batch.vertices[batch.shapes[s].vertex].position);
      glm::vec2 high = low;
      for (int v = batch.shapes[s].vertex; v < batch.EndOf(s).vertex; ++v) {
        const PixelVertex& vertex = batch.vertices[v];
        std::array<std::uint64_t, 3> words{};
        static_assert(sizeof(PixelVertex) <= sizeof(words));
        std::memcpy(words.data(), &vertex, sizeof(PixelVertex));
        for (const std::uint64_t word : words) hash = Mix(hash, word);
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
      }
      // A pixel is drawn when a point of it, its centre, is inside. However the corners are rounded, they stay within
      // the whole pixels around them, so no pixel beyond those can be drawn.
      shapes.push_back({Finish(hash),
                        {glm::ivec2(glm::floor(low)), glm::ivec2(glm::ceil(high))},
                        static_cast<std::uint32_t>(b),
                        static_cast<std::uint32_t>(s)});
    }
  }
  sorted.resize(shapes.size());
  for (std::uint32_t i = 0; i < sorted.size(); ++i) sorted[i] = i;
  std::ranges::sort(sorted, [&](std::uint32_t a, std::uint32_t b) {
    return shapes[a].hash != shapes[b].hash ? shapes[a].hash < shapes[b].hash : a < b;
  });
  describedEnd = end;
}

void ShapeComparison::DescribeFirst(const ShapeComparison& other, std::size_t end) {
  const std::size_t count = std::min(end, other.shapes.size());
  shapes.assign(other.shapes.begin(), other.shapes.begin() + static_cast<std::ptrdiff_t>(count));
  describedEnd = end;
  // Of the other's order by hash and then by place, those taken keep theirs.
  sorted.clear();
  for (const std::uint32_t s : other.sorted) {
    if (s < count) sorted.push_back(s);
  }
}

void ShapeComparison::Match() {
  // The k-th of the shapes with a hash goes with the last frame's k-th with that hash.
  partners.assign(shapes.size(), -1);
  lastMatched.assign(lastShapes.size(), 0);
  for (std::size_t i = 0, j = 0; i < sorted.size() && j < lastSorted.size();) {
    const ComparedShape& shape = shapes[sorted[i]];
    const ComparedShape& last = lastShapes[lastSorted[j]];
    if (shape.hash < last.hash) {
      ++i;
    } else if (last.hash < shape.hash) {
      ++j;
    } else {
      if (shape.bounds == last.bounds) partners[sorted[i]] = static_cast<std::int32_t>(lastSorted[j]);
      ++i;
      ++j;
    }
  }

  // Of the pairs, the most that keep their order: the longest run of partners that rises. The rest are drawn again.
  tails.clear();
  links.assign(shapes.size(), -1);
  for (std::int32_t i = 0; i < std::ssize(shapes); ++i) {
    if (partners[i] < 0) continue;
    const auto place = std::ranges::lower_bound(tails, partners[i], {}, [&](std::int32_t t) { return partners[t]; });
    if (place != tails.begin()) links[i] = *(place - 1);
    if (place == tails.end()) {
      tails.push_back(i);
    } else {
      *place = i;
    }
  }
  std::int32_t kept = tails.empty() ? -1 : tails.back();
  for (std::int32_t i = std::ssize(shapes) - 1; i >= 0; --i) {
    if (i == kept) {
      lastMatched[partners[i]] = 1;
      kept = links[i];
    } else {
      partners[i] = -1;
    }
  }

  // The places between two pairs, or before the first or after the last, go with the other frame's one by one on from
  // the pair before, as far as the pair after.
  lastPlaces.resize(shapes.size() + 1);
  places.resize(lastShapes.size() + 1);
  std::ptrdiff_t before = -1;
  std::ptrdiff_t lastBefore = -1;
  const auto pair = [&](std::ptrdiff_t place, std::ptrdiff_t lastPlace) {
    for (std::ptrdiff_t p = before + 1; p < place; ++p)
      lastPlaces[p] = static_cast<std::size_t>(std::min(lastBefore + (p - before), lastPlace));
    for (std::ptrdiff_t p = lastBefore + 1; p < lastPlace; ++p)
      places[p] = static_cast<std::size_t>(std::min(before + (p - lastBefore), place));
    lastPlaces[place] = static_cast<std::size_t>(lastPlace);
    places[lastPlace] = static_cast<std::size_t>(place);
    before = place;
    lastBefore = lastPlace;
  };
  for (std::ptrdiff_t i = 0; i < std::ssize(shapes); ++i) {
    if (partners[i] >= 0) pair(i, partners[i]);
  }
  pair(std::ssize(shapes), std::ssize(lastShapes));
}

void ShapeComparison::Advance() {
  std::swap(shapes, lastShapes);
  std::swap(sorted, lastSorted);
  describedEnd = 0;
}

}  // namespace tavrin
