#pragma once

// The whole kit; README.md beside this file shows how a screen is declared with it.

#include "ui/kit/buttons.h"
#include "ui/kit/containers.h"
#include "ui/kit/controls.h"
#include "ui/kit/dialog.h"
#include "ui/kit/displays.h"
#include "ui/kit/motion.h"
#include "ui/kit/pictures.h"
#include "ui/localization/keys.h"
