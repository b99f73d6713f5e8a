/*
 * Keeps four weak lists of things that run on their own clocks and switches them together when the
 * level enters or leaves the Paused state. AddComponent fills the lists, SetPause walks them, and
 * RemoveComponent and RemoveNulls thin them out. _prev_state remembers the last state applied: it
 * filters out repeated calls and tells AddComponent whether a newcomer must stand still.
 */
#include "presentation/battleview/pause/PauseManager.h"

#include "core/Log.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SceneAudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "presentation/battleview/pause/IPausable.h"

#include <algorithm>
#include <exception>

namespace Tarvok::Battle::FrontEnd {

namespace {
template <class T>
void EraseDead(std::vector<core::Weak<T>>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const core::Weak<T>& w) { return PauseManager::CheckNull(w.Get()); }),
               list.end());
}

// Compares addresses only and never reads the target. An entry whose object is gone yields null,
// which matches no real target, so it stays until RemoveNulls.
template <class T>
void Erase(std::vector<core::Weak<T>>& list, const void* target) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [target](const core::Weak<T>& w) { return w.Get() == target; }),
               list.end());
}
} // namespace

void PauseManager::AddComponent(engine::Component* component) {
    if (!component) return;
    // The scene's particle systems are registered too, so that a pause stops them.
    if (auto* clips = dynamic_cast<engine::ClipPlayer*>(component)) _animations.emplace_back(clips);
    if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component))
        _particles.emplace_back(particles);
    // The casts are independent, not alternatives, so one component can enter several lists. The
    // entry keeps the component beside its interface because a bare IPausable pointer can't tell
    // whether its object still exists.
    if (auto* pausable = dynamic_cast<IPausable*>(component)) _components.push_back({component, pausable});
    // A template's sound (an engine's hum, a boss's loop) is held by its player.
    if (auto* sound = dynamic_cast<engine::SceneAudioSource*>(component)) AddAudio(sound->Source());
    // SetPause acts only on a change, so it would not reach something that joins in the middle of
    // a pause.
    if (_prev_state) {
        // Something that joins a paused scene stands still at once.
        if (auto* clips = dynamic_cast<engine::ClipPlayer*>(component)) clips->speed = 0.0f;
        if (auto* particles = dynamic_cast<engine::ParticleSystem*>(component))
            particles->simulationSpeed = 0.0f;
    }
}

void PauseManager::RemoveComponent(engine::Component* component) {
    if (!component) return;
    Erase(_animations, component);
    Erase(_particles, component);
    // The audio list holds the player, not the component, so the search goes by the player's
    // address.
    if (auto* sound = dynamic_cast<engine::SceneAudioSource*>(component)) Erase(_audio, &sound->Source());
    _components.erase(
        std::remove_if(_components.begin(), _components.end(),
                       [component](const PausableEntry& e) { return e.Component.Get() == component; }),
        _components.end());
}

void PauseManager::AddAudio(engine::AudioSource& source) {
    // The same player can arrive through its scene sound and by a direct call; a second listing
    // would pause and resume it twice.
    for (const auto& listed : _audio)
        if (listed.Get() == &source) return;
    _audio.emplace_back(&source);
}

void PauseManager::RemoveNulls() {
    EraseDead(_animations);
    EraseDead(_particles);
    // Audio sources have their own sign of being finished, IsRemoved, so the component test
    // doesn't serve for them.
    _audio.erase(
        std::remove_if(_audio.begin(), _audio.end(),
                       [](const core::Weak<engine::AudioSource>& w) { return !w || w->IsRemoved(); }),
        _audio.end());
    _components.erase(std::remove_if(_components.begin(), _components.end(), CheckIPausableNull),
                      _components.end());
}

bool PauseManager::CheckNull(const engine::Component* component) {
    // A component can still be reachable through its weak reference and yet be destroyed already,
    // so both are tested.
    return !component || !component->IsAlive();
}

bool PauseManager::CheckIPausableNull(const PausableEntry& entry) {
    return !entry.Pausable || CheckNull(entry.Component.Get());
}

void PauseManager::SetPause(Core::LevelState state) {
    // Every state other than Paused counts as running, so a change between two such states returns
    // on the next line.
    const bool pause = state == Core::LevelState::Paused;
    if (pause == _prev_state) return;
    // The speed is written outright, 0 to pause and 1 to resume, not scaled from what was there.
    const float speed = pause ? 0.0f : 1.0f;
    for (const auto& clips : _animations)
        if (!CheckNull(clips.Get())) clips->speed = speed;
    for (const auto& particles : _particles)
        if (!CheckNull(particles.Get())) particles->simulationSpeed = speed;
    for (const auto& audio : _audio) {
        engine::AudioSource* source = audio.Get();
        if (!source || source->IsRemoved()) continue;
        if (pause)
            source->Pause();
        else
            source->Resume();
    }
    // A handler may register more components; walk by index over the entries there now.
    const size_t count = _components.size();
    // An index stays valid if a handler's registration makes the vector reallocate, where an
    // iterator would not. With 3 entries at the start, a fourth added by a handler is not called
    // in this round.
    for (size_t i = 0; i < count; ++i) {
        if (CheckIPausableNull(_components[i])) continue;
        try {
            // Each handler has its own try block, so one that throws a standard exception is
            // logged and the remaining ones are still told.
            _components[i].Pausable->PauseResumeAction(pause);
        } catch (const std::exception& e) {
            core::Log::Exception(e);
        }
    }
    // Stored last: while the handlers run, Paused() still answers with the state before the
    // change.
    _prev_state = pause;
}

} // namespace Tarvok::Battle::FrontEnd
