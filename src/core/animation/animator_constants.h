/*
 * Gives each shared animator parameter one constant, so that a misspelt name in code fails to
 * compile instead of reaching an animator as unknown text.
 */
#pragma once

#include "engine/animation/animator_parameter.h"

namespace tavrin {

/// The names of the parameters that the game's animators share.
namespace AnimatorConstants {

// In every entry the constant and its text are spelled alike. Renaming a constant does not rename
// the parameter; the text has to change together with the animators that use it. Being inline, the
// constants can be included by many source files without clashing definitions.
inline constexpr AnimatorParameter Shown{"Shown"};
inline constexpr AnimatorParameter Reset{"Reset"};
inline constexpr AnimatorParameter Show{"Show"};
inline constexpr AnimatorParameter Hide{"Hide"};
inline constexpr AnimatorParameter Completed{"Completed"};
inline constexpr AnimatorParameter Finished{"Finished"};
inline constexpr AnimatorParameter Error{"Error"};
inline constexpr AnimatorParameter Locked{"Locked"};
inline constexpr AnimatorParameter Unlocked{"Unlocked"};
inline constexpr AnimatorParameter Selected{"Selected"};
inline constexpr AnimatorParameter Unselected{"Unselected"};
inline constexpr AnimatorParameter Dragging{"Dragging"};
inline constexpr AnimatorParameter Enabled{"Enabled"};
inline constexpr AnimatorParameter Disabled{"Disabled"};
inline constexpr AnimatorParameter Progress{"Progress"};
inline constexpr AnimatorParameter Quick{"Quick"};
inline constexpr AnimatorParameter Tapped{"Tapped"};
inline constexpr AnimatorParameter Next{"Next"};
inline constexpr AnimatorParameter Skip{"Skip"};
inline constexpr AnimatorParameter Horizontal{"Horizontal"};
inline constexpr AnimatorParameter Vertical{"Vertical"};
// The underscore belongs to the text as well, unlike in the other names.
inline constexpr AnimatorParameter Dir_X{"Dir_X"};
inline constexpr AnimatorParameter Dir_Y{"Dir_Y"};
inline constexpr AnimatorParameter Collect{"Collect"};
inline constexpr AnimatorParameter RewardDoubled{"RewardDoubled"};

}  // namespace AnimatorConstants

}  // namespace tavrin
