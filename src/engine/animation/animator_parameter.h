#pragma once

#include <cstdint>
#include <string_view>

namespace tavrin {

/// The name of a parameter of an animator: a string literal, and its hash.
class AnimatorParameter final {
 public:
  constexpr AnimatorParameter(const char* name) : AnimatorParameter(std::string_view(name)) {}
  /// `name` must last as long as the program.
  constexpr AnimatorParameter(std::string_view name) : name(name) {
    for (const char letter : name) hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3;
  }

  constexpr std::string_view Name() const { return name; }

  friend constexpr bool operator==(const AnimatorParameter& a, const AnimatorParameter& b) { return a.hash == b.hash; }

 private:
  std::string_view name;
  std::uint64_t hash = 0xCBF29CE484222325;
};

}  // namespace tavrin
