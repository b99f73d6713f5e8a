#pragma once
// Renders a sound recipe to mono samples.
#include "baker/sound/OggVorbis.h"
#include "baker/sound/SoundRecipe.h"

namespace bake {

Pcm RenderSound(const SoundRecipe& recipe);

} // namespace bake
