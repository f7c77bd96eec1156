#pragma once

#include <string_view>

namespace tavrin {

/// The keys of all texts. A constant is named as its key, with underscores for dots.
namespace LocalizationKeys {
#define TAVRIN_KEY(name, key, argumentCount) inline constexpr std::string_view name = key;
#include "ui/localization/keys.inc"
#undef TAVRIN_KEY
}  // namespace LocalizationKeys

namespace Keys = LocalizationKeys;

}  // namespace tavrin
