#pragma once
// Keeps the battle scene's own sounds at the master volume: the battle binds every
// audio source of its scenes here, and a change of the master volume reaches them
// all. One exists from the battle's preparation to its release. A source is listed
// once however often it is bound, so effects may bind what they spawn on every spawn.
#include "core/Ref.h"
#include "engine/audio/AudioSource.h"

#include <cstdint>
#include <unordered_set>
#include <vector>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::FrontEnd {

class SoundLevelEqualizer : public core::Object {
public:
    static SoundLevelEqualizer* Instance();
    static core::Ref<SoundLevelEqualizer> CreateInstanse();

    SoundLevelEqualizer();
    ~SoundLevelEqualizer() override;

    void EqualizeAudioSource(engine::AudioSource& source, bool bind);
    // Every scene sound below the object, hidden ones included, bound.
    void EqualizeSceneSounds(engine::SceneObject& object);
    void ChangeSourceVolume(float value);
    void Release();

    int BoundSources() const { return static_cast<int>(_list.size()); }

protected:
    void SetUp() override;

private:
    struct Bound {
        core::Weak<engine::AudioSource> source;
        uint64_t id;
    };
    void DropGone();

    std::vector<Bound> _list;
    std::unordered_set<uint64_t> _listed;
    size_t _pruneAt = kFirstPrune;
    static constexpr size_t kFirstPrune = 256;
    bool _subscribed = false;
};

} // namespace Tarvok::Battle::FrontEnd
