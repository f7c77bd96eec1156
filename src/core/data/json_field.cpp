/*
 * Wraps a parsed JSON document so that a failed read names the document and the path to the value.
 * Load reads a file and hands its text to Parse, which builds the tree. Find, Items and Members
 * then give child fields that share the tree and carry a longer path. The typed reads, AsInteger,
 * AsNumber and AsColor, check one value, and they and the navigation report problems through Fail,
 * which throws DataError.
 */
#include "core/data/json_field.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/files/folders.h"
#include "platform/files/whole_file.h"

namespace tavrin {
namespace {

// Copying and printing a document recurse, so its depth is bounded when it is read.
constexpr int kDeepestNesting = 64;

}  // namespace

// The tree and its name, shared by all fields that come from one parse. Fields point into the
// tree, so it must not change once they exist; they hold it as const.
struct JsonField::Document {
  nlohmann::json root;
  std::string source;
};

// The pointer is taken from the tree in its final place on the heap. This relies on `document`
// being declared before `value`, since members are initialised in that order.
JsonField::JsonField(nlohmann::json root, std::string source)
    : document(std::make_shared<Document>(std::move(root), std::move(source))), value(&document->root) {}

// `value` must lie inside the parent's document, because sharing that document is what keeps the
// pointer valid.
JsonField::JsonField(const JsonField& parent, const nlohmann::json& value, std::string path)
    : document(parent.document), value(&value), path(std::move(path)) {}

JsonField JsonField::Parse(std::string_view text, std::string source, KeepMember keep) {
  const auto limitDepth = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    // A DataError is no nlohmann exception, so it passes the handler below with its message
    // unchanged.
    if (depth > kDeepestNesting) throw DataError(source + ": nested too deeply");
    // Keys of the outermost object arrive at depth 1, those of an object inside it at depth 2, so
    // `keep` is never asked about nested names.
    const bool isOutermostKey = depth == 1 && event == nlohmann::json::parse_event_t::key;
    return !keep || !isOutermostKey || keep(parsed.get_ref<const std::string&>());
  };
  try {
    // `source` is copied rather than moved, as the handler still needs it if parsing throws.
    return JsonField(nlohmann::json::parse(text, limitDepth), source);
  } catch (const nlohmann::json::exception& error) {
    throw DataError(fmt::format("{}: not valid JSON: {}", source, error.what()));
  }
}

JsonField JsonField::Load(const std::filesystem::path& file, KeepMember keep) {
  // Keeps just the last folder and the file name, such as "tuning/hearts.json".
  const std::string source = (file.parent_path().filename() / file.filename()).string();
  std::optional<Bytes> bytes;
  try {
    bytes = ReadWholeFile(file, kLargestFile);
  } catch (const std::exception& error) {
    throw DataError(fmt::format("{}: cannot be read: {}", source, error.what()));
  }
  if (!bytes) throw DataError(source + ": cannot be read: there is no such file");
  return Parse(std::string(AsText(*bytes)), source, keep);
}

JsonField JsonField::operator[](std::string_view key) const {
  if (auto member = Find(key)) return std::move(*member);
  // Builds a field merely for its path, so that the error names the absent member and not its
  // parent. A null member ends here too.
  Member(key, *value).Fail("is missing");
}

std::optional<JsonField> JsonField::Find(std::string_view key) const {
  ExpectObject();
  const auto member = value->find(key);
  if (member == value->end() || member->is_null()) return std::nullopt;
  return Member(key, *member);
}

void JsonField::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const auto& [key, member] : Members()) {
    if (std::ranges::find(keys, key) == keys.end()) member.Fail("is not a known field");
  }
}

std::vector<JsonField> JsonField::Items() const {
  if (!value->is_array()) Fail("expected a list");
  std::vector<JsonField> items;
  items.reserve(value->size());
  for (const nlohmann::json& item : *value) items.push_back({*this, item, fmt::format("{}[{}]", path, items.size())});
  return items;
}

std::vector<JsonField> JsonField::Items(std::size_t count) const {
  if (!value->is_array() || value->size() != count) Fail(fmt::format("expected a list of {}", count));
  return Items();
}

std::vector<std::pair<std::string, JsonField>> JsonField::Members() const {
  ExpectObject();
  std::vector<std::pair<std::string, JsonField>> members;
  for (const auto& [key, member] : value->items()) members.emplace_back(key, Member(key, member));
  return members;
}

void JsonField::Fail(std::string_view problem) const {
  // The outermost value has an empty path, and its errors go straight from the document's name to
  // the problem.
  throw DataError(fmt::format("{}: {}{}{}", document->source, path, path.empty() ? "" : ": ", problem));
}

JsonField JsonField::Member(std::string_view key, const nlohmann::json& member) const {
  return {*this, member, fmt::format("{}{}{}", path, path.empty() ? "" : ".", key)};
}

void JsonField::ExpectObject() const {
  if (!value->is_object()) Fail("expected an object");
}

std::int64_t JsonField::AsInteger(std::int64_t min, std::int64_t max) const {
  if (!value->is_number_integer()) Fail("expected a whole number");
  const auto number = value->get<std::int64_t>();
  // An unsigned value above the signed maximum turns negative when read: 18446744073709551615
  // becomes -1, which would otherwise pass the range check.
  const bool wrapped = value->is_number_unsigned() && number < 0;
  if (wrapped || number < min || number > max) Fail("is out of range");
  return number;
}

double JsonField::AsNumber(double largest) const {
  if (!value->is_number()) Fail("expected a number");
  const auto number = value->get<double>();
  // Negated so that NaN, which fails every comparison, is refused as well.
  if (!(std::abs(number) <= largest)) Fail("is out of range");
  return number;
}

Color JsonField::AsColor() const {
  const auto text = As<std::string>();
  const char* end = text.data() + text.size();
  std::uint32_t bits = 0;
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#' ||
      std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
    Fail("expected a colour such as \"#3A7BD5\"");
  }
  // With nine characters the last two digits are alpha: "#3A7BD580" gives 3A7BD5 and 128 / 255,
  // about 0.5.
  return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, static_cast<float>(bits & 0xFF) / 255);
}

JsonField LoadTuning(std::string_view name) {
  return JsonField::Load(AssetFolder() / "tuning" / fmt::format("{}.json", name));
}

}  // namespace tavrin
