#pragma once
// Keeps the battle scene's own sounds at the master volume: the battle binds every
// audio source of its scenes here, and a change of the master volume reaches them
// all. One exists from the battle's preparation to its release.
#include "core/Ref.h"
#include "engine/audio/AudioSource.h"

#include <vector>

namespace Tarvok::Battle::FrontEnd {

class SoundLevelEqualizer : public core::Object {
public:
    static SoundLevelEqualizer* Instance();
    static core::Ref<SoundLevelEqualizer> CreateInstanse();

    SoundLevelEqualizer();
    ~SoundLevelEqualizer() override;

    void EqualizeAudioSource(engine::AudioSource& source, bool bind);
    void ChangeSourceVolume(float value);
    void Release();

    int BoundSources() const { return static_cast<int>(_list.size()); }

protected:
    void SetUp() override;

private:
    std::vector<core::Weak<engine::AudioSource>> _list;
    bool _subscribed = false;
};

} // namespace Tarvok::Battle::FrontEnd
