#pragma once
// Named pools of textures and interface sounds, and the sound bundles that fill the
// sound pool: a bundle "sound/snd-<name>" puts each clip under "<name>.<clip>".
#include "core/Ref.h"

#include <functional>
#include <string>

namespace engine {
class AudioClip;
class Texture;
} // namespace engine

namespace Nimbra::Bundles {

class CachManager {
public:
    static bool ContainsTexture(const std::string& name);
    // Null, with a warning, for a name not in the pool.
    static core::Ref<engine::Texture> GetTexture(const std::string& name);
    static void SetTexture(const std::string& name, core::Ref<engine::Texture> texture);

    static bool ContainsSound(const std::string& key);
    static core::Ref<engine::AudioClip> GetSound(const std::string& key);
    static void SetSound(const std::string& key, core::Ref<engine::AudioClip> clip);

    static bool ContainsAsset(const std::string& key);
    // A name asked for before calls readyAction at once, loaded or not.
    static void LoadSoundAsset(const std::string& name, std::function<void()> readyAction);
    static void UnloadSoundAsset(const std::string& name);
    // Forgets the sound bundles; the texture and sound pools keep their entries.
    static void UnloadAllAssets();
};

} // namespace Nimbra::Bundles
