#pragma once
// Shows the simulation's pickups: a view per added pickup, moved and phased by the
// update records and removed with its pickup. Collect sounds wait here for their
// delay rather than in the shared timer table, which a shower of coins would fill.
#include "core/Ref.h"
#include "domain/simulation/core/UpdateData.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
class AudioClip;
class SceneObject;
class Template;
} // namespace engine

namespace Tarvok::Battle::FrontEnd {

class LevelFrontEnd;
class PickupView;

class FrontPickupManager : public core::Object {
public:
    static constexpr size_t kPickupRoom = 512;

    explicit FrontPickupManager(LevelFrontEnd& level);
    ~FrontPickupManager() override;

    void Syncronize(const Core::PickupsUpdateData& data);
    void Update();

    // Plays the clip once the front end's clock has gone on by delay seconds.
    void PlayLater(core::Ref<engine::AudioClip> clip, float delaySeconds, float volume, float pitchSpread);
    // Templates and sounds, loaded once for the run.
    core::Ref<engine::Template> Template(const std::string& path);
    core::Ref<engine::AudioClip> Sound(const std::string& path);

    LevelFrontEnd& Level() const { return *_level; }
    PickupView* Find(uint16_t id) const;
    size_t ActiveCount() const { return _activePickups.size(); }
    size_t PendingSounds() const { return _sounds.size(); }

private:
    struct DelayedSound {
        float at;
        core::Ref<engine::AudioClip> clip;
        float volume;
        float pitchSpread;
    };

    LevelFrontEnd* _level;
    std::vector<std::unique_ptr<PickupView>> _activePickups;
    std::unordered_map<uint16_t, PickupView*> _pickupByID;
    std::vector<DelayedSound> _sounds;
    std::unordered_map<std::string, core::Ref<engine::Template>> _templates;
    std::unordered_map<std::string, core::Ref<engine::AudioClip>> _clips;
};

} // namespace Tarvok::Battle::FrontEnd
