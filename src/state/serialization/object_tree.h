#pragma once

// Turns values into a JSON tree and back. These can be stored: bool, int, std::int64_t, float, std::string, Bytes,
// Vector2Int, enumerations, and vectors, optionals and string-keyed maps of them; `StoredValue`; shared pointers to a
// record or to a class with `Subtypes`; and records, which name themselves and their fields:
//
//   struct Door {
//     static constexpr std::string_view kTypeTag = "Door";
//     void Fields(auto& field) { field("cell", cell); field("side", side); }
//   };
//
// Tags and field names are what stored files know a thing by, so they never change. A field that the stored form lacks
// keeps its default, and one that the record lacks is ignored.

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <tuple>

#include "engine/math/vector.h"
#include "platform/files/bytes.h"

namespace tavrin {

using ObjectTree = nlohmann::json;

/// Specialise with `using Types = std::tuple<...>`: the only records that a pointer to `Base` is read back as.
template <class Base>
struct Subtypes {
  using Types = std::tuple<std::remove_const_t<Base>>;
};

/// Specialise with `kTag` for an enumeration that is stored on its own, and so needs a name.
template <class Enum>
struct EnumTag;

namespace tree {

template <class T, template <class...> class Family>
inline constexpr bool kIs = false;
template <template <class...> class Family, class... Args>
inline constexpr bool kIs<Family<Args...>, Family> = true;

template <class T>
concept Record = requires { T::kTypeTag; };

/// Throws, naming `what` was expected, unless `holds`.
void Expect(bool holds, std::string_view what);
std::int64_t ReadInteger(const ObjectTree& node, std::int64_t min, std::int64_t max);
Bytes ReadBytes(const ObjectTree& node);
/// The tag of a [tag, value] pair.
const std::string& TagIn(const ObjectTree& pair);

template <class T>
std::string TagOf() {
  if constexpr (Record<T>) {
    return std::string(T::kTypeTag);
  } else if constexpr (std::is_enum_v<T>) {
    return std::string(EnumTag<T>::kTag);
  } else if constexpr (std::is_same_v<T, bool>) {
    return "bool";
  } else if constexpr (std::is_integral_v<T>) {
    return (std::is_signed_v<T> ? "int" : "uint") + std::to_string(8 * sizeof(T));
  } else if constexpr (std::is_same_v<T, float>) {
    return "float";
  } else if constexpr (std::is_same_v<T, std::string>) {
    return "string";
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    return "cell";
  } else if constexpr (kIs<T, std::shared_ptr>) {
    return "object";
  } else {
    static_assert(kIs<T, std::vector>, "This type has no tag; put it in a record");
    return "list<" + TagOf<typename T::value_type>() + ">";
  }
}

template <class T>
ObjectTree Write(const T& value);
template <class T>
void Read(const ObjectTree& node, T& value);

/// The pair [tag, value].
template <class T>
ObjectTree WriteTagged(const T& value) {
  return ObjectTree::array({TagOf<T>(), Write(value)});
}

/// Throws unless `pair` holds a `T`.
template <class T>
T ReadTagged(const ObjectTree& pair) {
  Expect(TagIn(pair) == TagOf<T>(), TagOf<T>());
  T value{};
  Read(pair[1], value);
  return value;
}

}  // namespace tree

/// A value of any storable type, which it remembers: it is only ever read back as that very type.
class StoredValue final {
 public:
  /// Holds nothing.
  StoredValue() = default;
  template <class T>
  static StoredValue Of(const T& value) {
    StoredValue stored;
    stored.pair = tree::WriteTagged(value);
    return stored;
  }

  explicit operator bool() const { return !pair.is_null(); }

  /// Nothing if it holds another type; throws if it holds a malformed `T`, or is not a stored value at all.
  template <class T>
  std::optional<T> As() const {
    if (pair.is_null() || tree::TagIn(pair) != tree::TagOf<T>()) return std::nullopt;
    return tree::ReadTagged<T>(pair);
  }

 private:
  template <class T>
  friend ObjectTree tree::Write(const T&);
  template <class T>
  friend void tree::Read(const ObjectTree&, T&);

  ObjectTree pair;
};

namespace tree {

template <class Base, class... Types>
ObjectTree WriteSubtype(const Base& object, std::type_identity<std::tuple<Types...>>) {
  ObjectTree pair;
  const bool known =
      ((typeid(object) == typeid(Types) && (pair = WriteTagged(static_cast<const Types&>(object)), true)) || ...);
  Expect(known, "a registered type");
  return pair;
}

template <class Base, class... Types>
void ReadSubtype(const ObjectTree& pair, std::shared_ptr<Base>& object, std::type_identity<std::tuple<Types...>>) {
  const bool known =
      ((TagIn(pair) == Types::kTypeTag && (object = std::make_shared<Types>(ReadTagged<Types>(pair)), true)) || ...);
  Expect(known, "a registered type");
}

template <class Pointer>
using SubtypesOf = std::type_identity<typename Subtypes<std::remove_const_t<typename Pointer::element_type>>::Types>;

template <class T>
ObjectTree Write(const T& value) {
  if constexpr (Record<T>) {
    ObjectTree node = ObjectTree::object();
    auto field = [&](const char* name, const auto& member) { node[name] = Write(member); };
    // One list of fields serves both ways; `field` does not change them.
    const_cast<T&>(value).Fields(field);
    return node;
  } else if constexpr (std::is_same_v<T, StoredValue>) {
    return value.pair;
  } else if constexpr (std::is_enum_v<T>) {
    return static_cast<std::underlying_type_t<T>>(value);
  } else if constexpr (std::is_same_v<T, Bytes>) {
    return ObjectTree::binary(value);
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    return ObjectTree::array({value.x, value.y});
  } else if constexpr (kIs<T, std::optional>) {
    return value ? Write(*value) : ObjectTree();
  } else if constexpr (kIs<T, std::shared_ptr>) {
    return value ? WriteSubtype(*value, SubtypesOf<T>()) : ObjectTree();
  } else if constexpr (kIs<T, std::vector>) {
    ObjectTree node = ObjectTree::array();
    for (const typename T::value_type& element : value) node.push_back(Write(element));
    return node;
  } else if constexpr (kIs<T, std::map>) {
    ObjectTree node = ObjectTree::object();
    for (const auto& [key, element] : value) node[key] = Write(element);
    return node;
  } else {
    static_assert(std::is_arithmetic_v<T> || std::is_same_v<T, std::string>, "This type cannot be stored");
    return value;
  }
}

template <class T>
void Read(const ObjectTree& node, T& value) {
  if constexpr (Record<T>) {
    Expect(node.is_object(), T::kTypeTag);
    auto field = [&](const char* name, auto& member) {
      if (const auto found = node.find(name); found != node.end()) Read(*found, member);
    };
    value.Fields(field);
  } else if constexpr (std::is_same_v<T, StoredValue>) {
    // Checked when it is taken, so that one malformed value spoils nothing else.
    value.pair = node;
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> number{};
    Read(node, number);
    value = static_cast<T>(number);
  } else if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    static_assert(std::is_signed_v<T> || sizeof(T) < sizeof(std::int64_t));
    value = static_cast<T>(ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  } else if constexpr (std::is_same_v<T, Bytes>) {
    value = ReadBytes(node);
  } else if constexpr (std::is_same_v<T, Vector2Int>) {
    Expect(node.is_array() && node.size() == 2, "a cell");
    Read(node[0], value.x);
    Read(node[1], value.y);
  } else if constexpr (kIs<T, std::optional>) {
    value.reset();
    if (!node.is_null()) Read(node, value.emplace());
  } else if constexpr (kIs<T, std::shared_ptr>) {
    value.reset();
    if (!node.is_null()) ReadSubtype(node, value, SubtypesOf<T>());
  } else if constexpr (kIs<T, std::vector>) {
    Expect(node.is_array(), "a list");
    value.clear();
    for (const ObjectTree& child : node) {
      typename T::value_type element{};
      Read(child, element);
      value.push_back(std::move(element));
    }
  } else if constexpr (kIs<T, std::map>) {
    Expect(node.is_object(), "a dictionary");
    value.clear();
    for (const auto& [key, child] : node.items()) Read(child, value[key]);
  } else {
    node.get_to(value);
  }
}

// The stored forms of a tree. Reading throws on anything malformed, too deep or too large.

Bytes ToCbor(const ObjectTree& root);
ObjectTree FromCbor(ByteSpan bytes);
std::string ToJsonText(const ObjectTree& root);
ObjectTree FromJsonText(std::string_view text);

}  // namespace tree

}  // namespace tavrin
