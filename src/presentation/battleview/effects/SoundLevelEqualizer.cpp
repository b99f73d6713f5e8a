/*
 * Keeps one current equalizer and passes master volume changes on to the audio sources bound to
 * it. SetUp replaces the previous instance and subscribes; Release unsubscribes, empties the list
 * and gives up the current slot. Sources are held weakly next to a set of their ids, and the two
 * are changed together so that a source is listed once.
 */
#include "presentation/battleview/effects/SoundLevelEqualizer.h"

#include "core/Statics.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/scene/SceneObject.h"
#include "framework/audio/SoundManager.h"

#include <algorithm>

namespace Tarvok::Battle::FrontEnd {
namespace {

core::Ref<SoundLevelEqualizer>& Current() {
    static core::Ref<SoundLevelEqualizer> instance;
    return instance;
}

// Releasing before the reset also drops the subscription and the bindings, even if someone else
// still holds a reference.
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
    // The old instance is released first, so two equalizers never answer the same volume change
    // through this path.
    if (Current() && Current().Get() != this) Current()->Release();
    Current() = this;
    SoundManager::onMasterVolimeChanged().Add({this, &SoundLevelEqualizer::ChangeSourceVolume});
    _subscribed = true;
}

// The volume is set on every call, even for a source already listed; with bind false it is set
// this once and later changes don't reach it.
void SoundLevelEqualizer::EqualizeAudioSource(engine::AudioSource& source, bool bind) {
    source.SetVolume(SoundManager::masterVolume());
    if (!bind || !_listed.insert(source.InstanceId()).second) return;
    _list.push_back({&source, source.InstanceId()});
    if (_list.size() >= _pruneAt) DropGone();
}

void SoundLevelEqualizer::EqualizeSceneSounds(engine::SceneObject& object) {
    for (engine::SceneAudioSource* sound : object.GetComponentsInChildren<engine::SceneAudioSource>(true))
        EqualizeAudioSource(sound->Source(), true);
}

void SoundLevelEqualizer::DropGone() {
    // Spawned sounds come and go all battle; the list keeps only those still there.
    std::erase_if(_list, [this](const Bound& b) {
        if (b.source) return false;
        // The id has to leave with its entry, or the set would grow with every source that is
        // gone.
        _listed.erase(b.id);
        return true;
    });
    // Doubling keeps the sweeps rare: 200 survivors give a threshold of 400, while 50 leave it at
    // 256.
    _pruneAt = std::max(kFirstPrune, _list.size() * 2);
}

void SoundLevelEqualizer::ChangeSourceVolume(float value) {
    for (const Bound& b : _list)
        if (engine::AudioSource* source = b.source.Get()) source->SetVolume(value);
}

void SoundLevelEqualizer::Release() {
    if (_subscribed)
        SoundManager::onMasterVolimeChanged().Remove({this, &SoundLevelEqualizer::ChangeSourceVolume});
    _subscribed = false;
    _list.clear();
    _list.shrink_to_fit();
    _listed.clear();
    // Kept last because the slot may hold the final reference, and dropping it would destroy this
    // object.
    if (Current().Get() == this) Current().Reset();
}

} // namespace Tarvok::Battle::FrontEnd
