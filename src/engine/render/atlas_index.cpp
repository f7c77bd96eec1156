/*
 * Reads each atlas's JSON file in the art folder into one table of sprites by name and one list of
 * pages. A streaming reader first collects raw numbers, using a stack of frames to know where in
 * the document it is. `ReadAtlas` then checks them and turns them into shares and texture
 * coordinates, once all page sizes are known. Damaged input throws, and the constructor puts the
 * file's path before the message.
 */
#include "engine/render/atlas_index.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {
namespace {

using Json = nlohmann::json;

// Does not check the length: callers first make sure that two numbers follow from `first`.
Vector2 PairAt(const std::vector<float>& numbers, std::size_t first = 0) {
  return {numbers[first], numbers[first + 1]};
}

// Turns a share measured from the top into one from the bottom: 0.25 becomes 0.75.
Vector2 Upwards(Vector2 shareFromTop) { return {shareFromTop.x, 1 - shareFromTop.y}; }

/// The file's rectangles are x, y, width and height from the top left. Gives the lower left and upper right corners as
/// shares of `whole`, still from the top.
Rect CornersOf(const std::vector<float>& rectangle, Vector2 whole) {
  const Vector2 corner = PairAt(rectangle) / whole;
  const Vector2 size = PairAt(rectangle, 2) / whole;
  // As y runs down here, the first corner has the greater y. The rectangle 10, 20, 30, 40 in a
  // whole of 100 by 100 gives (0.1, 0.6) and (0.4, 0.2).
  return {{corner.x, corner.y + size.y}, {corner.x + size.x, corner.y}};
}

/// One picture's entry as the file gives it. Its place is worked out once the whole file is read, as it needs the size
/// of its page, and the file's keys may come in any order.
struct SpriteEntry {
  std::map<std::string, std::vector<float>, std::less<>> numbers;
  std::optional<double> page;
  std::optional<std::vector<std::vector<float>>> solids;

  // For fields that must be there: a missing or short list throws, while numbers beyond `count`
  // are let through.
  const std::vector<float>& Numbers(std::string_view id, std::string_view field, std::size_t count) const {
    const auto found = numbers.find(field);
    if (found == numbers.end()) throw std::runtime_error(fmt::format("{} has no {}", id, field));
    if (found->second.size() < count) {
      throw std::runtime_error(fmt::format("{}'s {} has fewer than {} numbers", id, field, count));
    }
    return found->second;
  }
};

/// An atlas's pages, and its pictures' entries, read as the parser meets them, without the whole document in memory:
/// the index is read while the window opens, where each allocation that the program makes competes with those of the
/// graphics driver as it sets itself up. What the index does not know is passed over.
class AtlasReader final : public nlohmann::json_sax<Json> {
 public:
  struct Page {
    std::vector<float> size;
    std::map<int, std::string> files;
  };

  // In the file's order, which is what a sprite's page number counts in.
  std::vector<Page> pages;
  /// By name, as a name given twice holds its last entry.
  std::map<std::string, SpriteEntry, std::less<>> sprites;
  // Tells an empty list, which is accepted, from a missing one, which `ReadAtlas` refuses.
  bool hasPages = false;
  bool hasSprites = false;

  bool null() override { return Value("null"); }
  bool boolean(bool) override { return Value("true or false"); }
  bool number_integer(number_integer_t value) override { return Number(static_cast<double>(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Number(static_cast<double>(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Number(value); }
  bool binary(binary_t&) override { return Value("binary"); }

  bool string(string_t& value) override {
    if (Top() == Where::Files) {
      // The key is the scale in percent, so "150" is stored under 150. One that does not begin
      // with a number makes `stoi` throw.
      pages.back().files[std::stoi(lastKey)] = value;
      return true;
    }
    return Value("text");
  }

  bool key(string_t& value) override {
    lastKey = value;
    return true;
  }

  // The place of an object follows from the frame around it and the last key. One in an unknown
  // place is pushed as `Skipped`, and since nothing is known below such a frame, its whole content
  // is passed over.
  bool start_object(std::size_t) override {
    Where where = Where::Skipped;
    if (stack.empty()) {
      where = Where::Root;
    } else if (Top() == Where::Root && lastKey == "sprites") {
      where = Where::Sprites;
      hasSprites = true;
    } else if (Top() == Where::Pages) {
      where = Where::Page;
      pages.emplace_back();
    } else if (Top() == Where::Page && lastKey == "files") {
      where = Where::Files;
    } else if (Top() == Where::Sprites) {
      where = Where::Sprite;
      // Assigning a fresh entry drops what an earlier one of the same name had set. The pointer
      // stays good while more sprites are added, because a map does not move its elements.
      sprite = &(sprites[lastKey] = SpriteEntry());
    } else if (Known()) {
      throw std::runtime_error(fmt::format("{} is of the wrong kind", Name()));
    }
    // Pushed for skipped objects too, since `end_object` pops without looking.
    stack.push_back({where, lastKey});
    return true;
  }

  bool end_object() override {
    stack.pop_back();
    return true;
  }

  bool start_array(std::size_t) override {
    Where where = Where::Skipped;
    if (Top() == Where::Root && lastKey == "pages") {
      where = Where::Pages;
      hasPages = true;
    } else if (Top() == Where::Page && lastKey == "size") {
      where = Where::Numbers;
    } else if (Top() == Where::Sprite && lastKey == "solid") {
      where = Where::Solids;
      // Set even if the list turns out empty, so such a sprite still gets a `SolidPicture`, with
      // no parts.
      sprite->solids.emplace();
    } else if (Top() == Where::Sprite && IsSpriteList(lastKey)) {
      where = Where::Numbers;
    } else if (Top() == Where::Solids) {
      where = Where::Numbers;
    } else if (Known()) {
      throw std::runtime_error(fmt::format("{} is of the wrong kind", Name()));
    }
    // One buffer serves all lists, as they cannot nest: an array inside a `Numbers` frame is of
    // the wrong kind and throws.
    if (where == Where::Numbers) numbers.clear();
    stack.push_back({where, lastKey});
    return true;
  }

  bool end_array() override {
    // Copied because popping destroys the frame, while its key is still needed. After the pop,
    // `Top` is the container that decides where the numbers go.
    const Frame ended = stack.back();
    stack.pop_back();
    if (ended.where != Where::Numbers) return true;
    if (Top() == Where::Page) {
      pages.back().size = numbers;
    } else if (Top() == Where::Solids) {
      sprite->solids->push_back(numbers);
    } else {
      sprite->numbers[ended.key] = numbers;
    }
    return true;
  }

  // Throws instead of returning false, because `ReadAtlas` does not look at the result of
  // `sax_parse`.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    throw std::runtime_error(error.what());
  }

 private:
  enum class Where : std::uint8_t { Root, Pages, Page, Files, Sprites, Sprite, Solids, Numbers, Skipped };
  struct Frame {
    Where where;
    std::string key;
  };

  static bool IsSpriteList(std::string_view field) {
    return field == "size" || field == "pivot" || field == "border" || field == "plain" || field == "content" ||
           field == "slot";
  }

  // An empty stack counts as `Skipped`, so a document whose root is an array or a plain value is
  // passed over, and then fails for having no pages.
  Where Top() const { return stack.empty() ? Where::Skipped : stack.back().where; }

  /// Whether the value that comes next is one that the index reads, under the key just read.
  bool Known() const {
    switch (Top()) {
      case Where::Root:
        return lastKey == "pages" || lastKey == "sprites";
      case Where::Page:
        return lastKey == "size" || lastKey == "files";
      case Where::Sprite:
        return IsSpriteList(lastKey) || lastKey == "page" || lastKey == "solid";
      // In these containers no value may be ignored, whatever its key. Callers ask only after
      // trying the kinds that they accept, so a true answer there means a value of the wrong kind.
      case Where::Pages:
      case Where::Files:
      case Where::Sprites:
      case Where::Solids:
      case Where::Numbers:
        return true;
      case Where::Skipped:
        break;
    }
    return false;
  }

  // Looks outwards for the sprite around the value, whose frame holds its name as the key: a bad
  // `size` in a sprite "hero" is reported as "hero's size".
  std::string Name() const {
    for (auto frame = stack.rbegin(); frame != stack.rend(); ++frame) {
      if (frame->where == Where::Sprite) return fmt::format("{}'s {}", frame->key, lastKey);
    }
    return lastKey;
  }

  // A number is kept inside a list or as a sprite's `page`. Elsewhere it throws if the key is a
  // known one, and is ignored if not.
  bool Number(double value) {
    if (Top() == Where::Numbers) {
      numbers.push_back(static_cast<float>(value));
    } else if (Top() == Where::Sprite && lastKey == "page") {
      sprite->page = value;
    } else if (Known()) {
      throw std::runtime_error(fmt::format("{} is a number", Name()));
    }
    return true;
  }

  bool Value(std::string_view kind) {
    if (Known()) throw std::runtime_error(fmt::format("{} is {}", Name(), kind));
    return true;
  }

  std::vector<Frame> stack;
  /// The last key read, which names the value that comes next in an object.
  std::string lastKey;
  std::vector<float> numbers;
  // The entry being filled, set when a sprite's object opens and used only under its frame or that
  // of its solids.
  SpriteEntry* sprite = nullptr;
};

}  // namespace

// The index is built on the first call. If that throws, the static stays uninitialised and the
// next call tries again.
const AtlasIndex& AtlasIndex::Get() {
  // Never freed, so that a sprite is valid wherever it is kept.
  static const AtlasIndex* const index = new AtlasIndex(AssetFolder() / "art");
  return *index;
}

AtlasIndex::AtlasIndex(const std::filesystem::path& folder) {
  if (!is_directory(folder)) throw std::runtime_error(fmt::format("There is no baked art in {}", folder.string()));
  // Sorted, as a directory is listed in no particular order, and the page indexes depend on the
  // order of reading.
  const std::set<std::filesystem::path> files(std::filesystem::directory_iterator(folder), {});
  for (const auto& file : files) {
    try {
      if (file.extension() == ".json") ReadAtlas(file);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
  }
}

void AtlasIndex::ReadAtlas(const std::filesystem::path& file) {
  constexpr std::int64_t kLargestAtlas = 16 << 20;
  const std::optional<Bytes> text = ReadWholeFile(file, kLargestAtlas);
  if (!text) throw std::runtime_error("there is no atlas " + file.string());
  AtlasReader atlas;
  Json::sax_parse(AsText(*text), &atlas);
  if (!atlas.hasPages) throw std::runtime_error("it lists no pages");
  if (!atlas.hasSprites) throw std::runtime_error("it lists no sprites");
  // Sprites count pages from 0 within their own file. With 3 pages already read from other files,
  // page 1 of this one becomes index 4.
  const int firstPage = static_cast<int>(pages.size());
  for (const AtlasReader::Page& entry : atlas.pages) {
    if (entry.size.size() < 2) throw std::runtime_error("a page's size has fewer than two numbers");
    AtlasPage& page = pages.emplace_back(AtlasPage{file.stem().string(), Vector2Int(PairAt(entry.size))});
    for (const auto& [percent, name] : entry.files) page.files[percent] = file.parent_path() / name;
  }
  for (const auto& [id, entry] : atlas.sprites) {
    SpriteInfo& sprite = sprites[id];
    sprite.id = id;
    sprite.size = PairAt(entry.Numbers(id, "size", 2));
    // A pivot of 16, 8 in a picture of 32 by 32 gives (0.5, 0.75).
    sprite.pivotShare = Upwards(PairAt(entry.Numbers(id, "pivot", 2)) / sprite.size);
    // `border` and `plain` are optional, so they are looked for first: `Numbers` would throw.
    if (entry.numbers.contains("border")) {
      const std::vector<float>& border = entry.Numbers(id, "border", 4);
      sprite.border = {border[0], border[1], border[2], border[3]};
    }
    if (entry.numbers.contains("plain")) {
      const std::vector<float>& plain = entry.Numbers(id, "plain", 4);
      Rgba& color = sprite.plain.emplace();
      for (std::size_t channel = 0; channel < color.size(); ++channel) {
        // Must come before the cast, which is undefined for a float that does not fit the byte.
        // Fractions are cut off: 254.9 becomes 254.
        if (!(plain[channel] >= 0 && plain[channel] <= 255)) throw std::runtime_error(id + "'s plain is no colour");
        color[channel] = static_cast<std::uint8_t>(plain[channel]);
      }
    }
    const Rect content = CornersOf(entry.Numbers(id, "content", 4), sprite.size);
    sprite.contentShare = {Upwards(content.min), Upwards(content.max)};
    if (!entry.page) throw std::runtime_error(fmt::format("{} has no page", id));
    // The page number is still a double here, so the range is checked before it is cast and used
    // as an index.
    if (*entry.page < 0 || *entry.page >= std::ssize(atlas.pages)) {
      throw std::runtime_error(fmt::format("{} lies on page {}, of {}", id, *entry.page, atlas.pages.size()));
    }
    sprite.texture = {TextureId::Kind::AtlasPage, firstPage + static_cast<int>(*entry.page)};
    AtlasPage& page = pages.at(sprite.texture.index);
    const std::vector<float>& slot = entry.Numbers(id, "slot", 4);
    // Not turned upwards, unlike `contentShare`: texture coordinates run from the top, so
    // `uv.min.y` is the greater one.
    sprite.uv = CornersOf(slot, Vector2(page.size));
    if (entry.solids) {
      const Vector2 whole(page.size);
      const Vector2 corner = PairAt(slot) / whole;
      // Here the first corner is the upper left one, so y grows from `min` to `max`, unlike in
      // `uv`.
      SolidPicture& picture = page.solids.emplace_back(SolidPicture{{corner, corner + PairAt(slot, 2) / whole}});
      for (const std::vector<float>& solid : *entry.solids) {
        if (solid.size() < 4)
          throw std::runtime_error(fmt::format("a solid part of {} has fewer than four numbers", id));
        // The slot's corner is not added, so the file has to give solid parts in pixels of the
        // page, not of the picture.
        const Vector2 from = PairAt(solid) / whole;
        picture.parts.push_back({from, from + PairAt(solid, 2) / whole});
      }
    }
  }
}

// Null for an unknown name. The pointer lives as long as the index, which for the shared one is
// the whole process.
const SpriteInfo* AtlasIndex::Find(std::string_view id) const {
  const auto found = sprites.find(id);
  return found == sprites.end() ? nullptr : &found->second;
}

}  // namespace tavrin
