#pragma once

#include "platform/services/app_store.h"

namespace tavrin {

class Object;

/// Fills an empty object of a canvas with the sheet on which the player answers "Buy" or "Cancel".
void BuildStoreSheet(Object& root, const StoreListing& listing);

}  // namespace tavrin
