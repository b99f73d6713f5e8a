/*
 * Keeps one current equalizer that holds weak references to bound audio sources and sets their
 * volume whenever the sound manager reports a new master volume. SetUp makes an object current and
 * subscribes it; Release undoes both.
 */
#include "battle/view/effects/SoundLevelEqualizer.h"

#include "core/Statics.h"
#include "framework/audio/SoundManager.h"

namespace Tarvok::Battle::FrontEnd {
namespace {

core::Ref<SoundLevelEqualizer>& Current() {
    static core::Ref<SoundLevelEqualizer> instance;
    return instance;
}

// A reset of the statics releases the equalizer first, so that its subscription ends too.
const core::ResetHook kReset([] {
    if (Current()) Current()->Release();
    Current().Reset();
});

using Nimbra::Common::SoundManager;

} // namespace

SoundLevelEqualizer* SoundLevelEqualizer::Instance() { return Current().Get(); }

core::Ref<SoundLevelEqualizer> SoundLevelEqualizer::CreateInstanse() {
    return core::Make<SoundLevelEqualizer>();
}

SoundLevelEqualizer::SoundLevelEqualizer() = default;

SoundLevelEqualizer::~SoundLevelEqualizer() {
    if (_subscribed)
        SoundManager::onMasterVolimeChanged().Remove({this, &SoundLevelEqualizer::ChangeSourceVolume});
}

void SoundLevelEqualizer::SetUp() {
    // The previous equalizer must unsubscribe before it is replaced, or both would answer volume
    // changes.
    if (Current() && Current().Get() != this) Current()->Release();
    Current() = this;
    SoundManager::onMasterVolimeChanged().Add({this, &SoundLevelEqualizer::ChangeSourceVolume});
    _subscribed = true;
}

void SoundLevelEqualizer::EqualizeAudioSource(engine::AudioSource& source, bool bind) {
    source.SetVolume(SoundManager::masterVolume());
    // Without bind the source gets the present volume once and does not follow later changes.
    if (bind) _list.emplace_back(&source);
}

void SoundLevelEqualizer::ChangeSourceVolume(float value) {
    // Sources that have died are skipped, but their entries stay until Release.
    for (const core::Weak<engine::AudioSource>& s : _list)
        if (engine::AudioSource* source = s.Get()) source->SetVolume(value);
}

void SoundLevelEqualizer::Release() {
    if (_subscribed)
        SoundManager::onMasterVolimeChanged().Remove({this, &SoundLevelEqualizer::ChangeSourceVolume});
    _subscribed = false;
    _list.clear();
    _list.shrink_to_fit();
    if (Current().Get() == this) Current().Reset();
}

} // namespace Tarvok::Battle::FrontEnd
