#pragma once
// Plays a score through FluidSynth with a General MIDI sound font into stereo samples
// that loop cleanly: the sound that rings past the song's end is laid over its start.
#include "baker/music/Score.h"
#include "baker/sound/OggVorbis.h"

#include <filesystem>

namespace bake {

// The General MIDI sound font the music is rendered with.
std::filesystem::path SoundFontPath();

// Throws a BakeError naming the sound font when FluidSynth cannot load it.
Pcm RenderScore(const Score& score, const std::filesystem::path& soundFont);

} // namespace bake
