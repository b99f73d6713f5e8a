#pragma once
// Stops the battle scene while the level is paused: clip players, particle systems,
// audio sources and pausable components keep their own clocks otherwise. It collects
// them from every registered entity and pauses or resumes them all when the level
// state crosses into or out of Paused. Entries are held weakly; dead ones are skipped.
#include "core/Ref.h"
#include "domain/simulation/core/LevelState.h"

#include <vector>

namespace engine {
class AudioSource;
class ClipPlayer;
class Component;
class ParticleSystem;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class IPausable;

class PauseManager : public core::Object {
public:
    // Sorts a component into the lists it belongs to; null adds nothing. A scene sound
    // joins through its player.
    void AddComponent(engine::Component* component);
    void RemoveComponent(engine::Component* component);
    // Each player is listed once.
    void AddAudio(engine::AudioSource& source);
    // Drops every entry that is gone or destroyed.
    void RemoveNulls();
    void SetPause(Core::LevelState state);
    bool Paused() const { return _prev_state; }

    size_t Count() const {
        return _animations.size() + _particles.size() + _audio.size() + _components.size();
    }

    // The tests RemoveNulls drops entries by: a component gone or destroyed, and a
    // pausable entry whose component is.
    static bool CheckNull(const engine::Component* component);

private:
    struct PausableEntry {
        core::Weak<engine::Component> Component;
        IPausable* Pausable = nullptr;
    };
    static bool CheckIPausableNull(const PausableEntry& entry);

    std::vector<core::Weak<engine::ClipPlayer>> _animations;
    std::vector<core::Weak<engine::ParticleSystem>> _particles;
    std::vector<core::Weak<engine::AudioSource>> _audio;
    std::vector<PausableEntry> _components;
    bool _prev_state = false;
};

} // namespace Tarvok::Battle::FrontEnd
