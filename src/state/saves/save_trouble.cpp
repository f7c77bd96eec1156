/*
 * Sorts a failed write into the few causes a player can be told of, by the error code it carries;
 * an exception without one counts as CannotWrite.
 */
#include "state/saves/save_trouble.h"

#include <system_error>

namespace tavrin {

SaveTrouble TroubleOf(const std::exception& error) {
  const auto* system = dynamic_cast<const std::system_error*>(&error);
  if (!system) return SaveTrouble::CannotWrite;
  // Turns a platform's own code into the portable condition where there is one, so that it can be
  // compared with std::errc.
  const std::error_condition cause = system->code().default_error_condition();
  for (const std::errc full : {std::errc::no_space_on_device, std::errc::file_too_large}) {
    if (cause == full) return SaveTrouble::DiskFull;
  }
  // A quota that is used up.
  if (cause.category() == std::generic_category() && cause.value() == EDQUOT) return SaveTrouble::DiskFull;
  for (const std::errc locked :
       {std::errc::read_only_file_system, std::errc::permission_denied, std::errc::operation_not_permitted}) {
    if (cause == locked) return SaveTrouble::ReadOnly;
  }
  return SaveTrouble::CannotWrite;
}

}  // namespace tavrin
