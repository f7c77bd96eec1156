#pragma once

#include "engine/animation/animator.h"
#include "ui/kit/kit.h"

namespace tavrin {

/// What the build and star-bank buttons, which share a place, have in common.
namespace TownButtonLook {

inline constexpr AnimatorParameter ANIM_BOUNCE{"Bounce"};
inline constexpr AnimatorParameter ANIM_IMPACT{"Impact"};

/// A new child that fills `parent`, with a silent button. Its animator has the two parameters above and "Shown".
Object& Add(Object& parent, std::string name, kit::Tone tone, const kit::Piece& content, const kit::Piece& badge = {});

}  // namespace TownButtonLook

}  // namespace tavrin
