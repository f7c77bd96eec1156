/*
 * Instantiates the blast and trail creators for the coin and gem signals, so that their members
 * are compiled here in full.
 */
#include "menu/effects/effect_creators.h"

namespace tavrin {

template class BlastEffectCreator<CoinBlastEffectSignal>;
template class BlastEffectCreator<GemBlastEffectSignal>;
template class TrailEffectCreator<CoinTrailEffectSignal>;
template class TrailEffectCreator<GemTrailEffectSignal>;

}  // namespace tavrin
