#pragma once

#include <nlohmann/json.hpp>
#include <string_view>

#include "drive/driver.h"

namespace tavrin {

/// Carries out one line of the driver's language (see docs/driver.md). A failure is an answer too, never an exception.
nlohmann::ordered_json Execute(Driver& driver, std::string_view line);

}  // namespace tavrin
