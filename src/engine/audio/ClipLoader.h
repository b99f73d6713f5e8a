#pragma once
// Audio clips from baked files: WAV and Ogg Vorbis. Ogg files longer than
// kStreamAboveSeconds stay encoded and play as a stream, so a three-minute track
// costs its few megabytes rather than thirty. Decoding is the loader's preparation
// step, so an asynchronous load decodes on the reading thread.
#include "core/Ref.h"

namespace engine {

class AudioClip;
class Resources;
struct AssetFile;

constexpr float kStreamAboveSeconds = 20.0f;

// Decodes the bytes into file.prepared; safe on any thread. Throws std::runtime_error
// naming what is wrong with the file.
void PrepareClip(AssetFile& file);
// Makes the clip from what PrepareClip made, preparing first if it has not run.
core::Ref<AudioClip> LoadClip(AssetFile& file);
// Lets Resources::Load<AudioClip> read "ogg" and then "wav" files.
void RegisterAudioLoaders(Resources& resources);

} // namespace engine
