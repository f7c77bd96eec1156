#pragma once

#include "services/remote_config/base_config_value.h"

namespace tavrin {

/// Everything that remote configuration can replace. `docs/services.md` has an example of each key.
ConfigValueList AllConfigValues();

}  // namespace tavrin
