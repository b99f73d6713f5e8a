#pragma once
// A look-ahead peak limiter: turns the gain down smoothly just before a sample would pass
// the ceiling and lets it back up slowly, so loud passages keep their punch without
// clipping and without the crackle of hard clipping.
#include "baker/sound/OggVorbis.h"

namespace bake {

void LimitPeaks(Pcm& pcm, float ceiling, double lookaheadSeconds = 0.004, double releaseSeconds = 0.12);

} // namespace bake
