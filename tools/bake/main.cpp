// Bakes a folder of SVG pictures into an atlas: NAME.json, the index, and in NAME/ each page at each scale.
// Pages are laid out once, at scale 1 and on even pixels, so one set of texture coordinates serves every scale.

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "packing.h"
#include "picture.h"
#include "solid.h"

namespace tavrin::bake {
namespace {

namespace fs = std::filesystem;

constexpr std::array kPercents{50, 100, 150};
/// Around each sprite, and kept clear around trimmed ink: one pixel at the smallest scale.
constexpr int kGutter = 2;
/// The game loads a page at a time. Larger pages mean fewer draw calls; smaller ones less memory.
constexpr int kPageArea = 4'500'000;
/// An illustration this large is seldom shown, so it gets a page to itself.
constexpr int kIllustrationArea = 500'000;
/// A solid part narrower than this, at scale 1, is not recorded: strips that are stretched far are narrow too.
constexpr int kSmallestSolid = 4;

struct Sprite {
  std::string id;
  Picture picture;
  /// The part of the picture that is kept.
  Box content;
  /// Its place on the page, gutter included.
  Box cell;
  /// Of its slot.
  std::optional<SolidMap> solid;
  /// Whether every pixel of it, at every scale, is of the one colour `color`, so that it draws as a plain shape would.
  bool plain = true;
  Image::Pixel color{};

  int Area() const { return cell.width * cell.height; }
  Box Slot() const { return {cell.x + kGutter, cell.y + kGutter, cell.width - 2 * kGutter, cell.height - 2 * kGutter}; }
};
using Page = std::vector<Sprite*>;

Sprite ReadSprite(std::string id, const fs::path& file) {
  Picture picture(file);
  Box content{0, 0, picture.Width(), picture.Height()};
  if (picture.Border().empty()) content = picture.Render(content, content.width, content.height).InkBounds(kGutter);
  const auto padded = [](int length) { return (length + 1) / 2 * 2 + 2 * kGutter; };
  return {std::move(id), std::move(picture), content, {0, 0, padded(content.width), padded(content.height)}};
}

std::vector<Sprite> ReadSprites(const fs::path& folder) {
  std::vector<Sprite> sprites;
  for (const fs::path& file : std::set<fs::path>(fs::recursive_directory_iterator(folder), {})) {
    if (file.extension() != ".svg") continue;
    sprites.push_back(
        ReadSprite(file.lexically_relative(folder.parent_path()).replace_extension().generic_string(), file));
  }
  return sprites;
}

/// In the order of their ids, so that what is shown together tends to share a page.
std::vector<Page> Paginate(std::vector<Sprite>& sprites) {
  std::vector<Page> pages;
  Page shared;
  int sharedArea = 0;
  for (Sprite& sprite : sprites) {
    if (sprite.Area() >= kIllustrationArea) {
      pages.push_back({&sprite});
      continue;
    }
    if (sharedArea + sprite.Area() > kPageArea) {
      pages.push_back(std::exchange(shared, {}));
      sharedArea = 0;
    }
    shared.push_back(&sprite);
    sharedArea += sprite.Area();
  }
  if (!shared.empty()) pages.push_back(shared);
  return pages;
}

Image RenderPage(const Page& page, const Box& size, int percent) {
  const auto scaled = [percent](int length) { return length * percent / 100; };
  Image image(scaled(size.width), scaled(size.height));
  for (Sprite* sprite : page) {
    const Box slot = sprite->Slot();
    Image part = sprite->picture.Render(sprite->content, scaled(slot.width), scaled(slot.height));
    if (!sprite->solid) sprite->solid.emplace(slot.width, slot.height);
    sprite->solid->Narrow(part, percent);
    part.Bleed();
    const std::optional<Image::Pixel> color = part.OneColor();
    sprite->plain = sprite->plain && color && (percent == kPercents.front() || *color == sprite->color);
    if (color) sprite->color = *color;
    image.Paste(part, scaled(slot.x), scaled(slot.y), scaled(kGutter));
  }
  return image;
}

nlohmann::json Describe(const Sprite& sprite, std::size_t page) {
  const auto numbers = [](const Box& box) { return std::array{box.x, box.y, box.width, box.height}; };
  nlohmann::json entry;
  entry["page"] = page;
  entry["slot"] = numbers(sprite.Slot());
  entry["content"] = numbers(sprite.content);
  entry["size"] = std::array{sprite.picture.Width(), sprite.picture.Height()};
  entry["pivot"] = sprite.picture.Pivot();
  if (!sprite.picture.Border().empty()) entry["border"] = sprite.picture.Border();
  if (sprite.plain) entry["plain"] = sprite.color;
  const Box slot = sprite.Slot();
  for (const Box& box : sprite.solid->Rectangles(kSmallestSolid)) {
    entry["solid"].push_back(numbers({slot.x + box.x, slot.y + box.y, box.width, box.height}));
  }
  return entry;
}

void Bake(const fs::path& folder, const fs::path& output) {
  const std::string atlas = folder.filename().string();
  std::vector<Sprite> sprites = ReadSprites(folder);
  const fs::path indexFile = output / (atlas + ".json");
  fs::remove(indexFile);
  fs::remove_all(output / atlas);
  fs::create_directories(output / atlas);

  nlohmann::json index;
  for (const Page& page : Paginate(sprites)) {
    std::vector<Box*> cells;
    for (Sprite* sprite : page) cells.push_back(&sprite->cell);
    const Box size = Pack(cells);

    const std::size_t number = index["pages"].size();
    nlohmann::json& entry = index["pages"][number];
    entry["size"] = std::array{size.width, size.height};
    for (const int percent : kPercents) {
      const std::string name = fmt::format("{}/{}_{}.rgba.zst", atlas, number, percent);
      RenderPage(page, size, percent).Save(output / name);
      entry["files"][std::to_string(percent)] = name;
    }
    for (const Sprite* sprite : page) index["sprites"][sprite->id] = Describe(*sprite, number);
  }
  if (!(std::ofstream(indexFile) << index << std::endl)) throw std::runtime_error("cannot write " + indexFile.string());
}

}  // namespace
}  // namespace tavrin::bake

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "usage: tavrin-bake SVG_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  try {
    tavrin::bake::Bake(std::filesystem::canonical(argv[1]), argv[2]);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "tavrin-bake: {}\n", error.what());
    return 1;
  }
}
