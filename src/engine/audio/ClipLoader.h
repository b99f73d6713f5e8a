#pragma once
// Audio clips from baked files: WAV and Ogg Vorbis. Ogg files longer than
// kStreamAboveSeconds stay encoded and play as a stream, so a three-minute track
// costs its few megabytes rather than thirty.
#include "core/Ref.h"

namespace engine {

class AudioClip;
class Resources;
struct AssetFile;

constexpr float kStreamAboveSeconds = 20.0f;

// Throws std::runtime_error naming what is wrong with the file.
core::Ref<AudioClip> LoadClip(AssetFile& file);
// Lets Resources::Load<AudioClip> read "ogg" and then "wav" files.
void RegisterAudioLoaders(Resources& resources);

} // namespace engine
