#pragma once

#include "core/game/level_identity.h"
#include "ui/kit/piece.h"

namespace tavrin {

inline constexpr std::array kPackDifficulties{PackDifficulty::Bonus, PackDifficulty::Normal, PackDifficulty::Hard,
                                              PackDifficulty::VeryHard};

/// The colours in which a pack is announced.
kit::Tone BannerToneOf(PackDifficulty difficulty);
kit::Tone ButtonToneOf(PackDifficulty difficulty);
/// The difficulty's name on a tag, beside its sign.
kit::Piece DifficultyTag(PackDifficulty difficulty);

}  // namespace tavrin
