#pragma once
// One pickup as the player sees it: its own instance of its kind's template, moved
// by the simulation's updates, grown in while appearing and shrunk away while being
// consumed. Kinds differ in their template and collect sound.
#include "core/Ref.h"
#include "domain/simulation/core/ChangeRecords.h"
#include "domain/simulation/core/Pickup.h"
#include "engine/audio/AudioClip.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::FrontEnd {

class FrontPickupManager;
class PickupDesc;

class PickupView : public Core::Pickup {
public:
    static constexpr float kConsumeSoundDelaySeconds = 0.3f;
    static constexpr float kConsumeVolume = 0.6f;

    // The view for an added pickup, or null for kinds that are not shown.
    static std::unique_ptr<PickupView> Create(const Core::PickupAdded& record, FrontPickupManager& manager);

    void InitModel();
    void Synchronize(const Core::PickupUpdated& update);
    void SetPhase(Core::PickupPhase phase) override;

    engine::SceneObject* Model() const;
    bool HasPhase() const { return _hasPhase; }

protected:
    PickupView(uint16_t id, Core::PickupType type, Core::PickupTier tier, FrontPickupManager& manager);

    void UpdateAction() override;
    void RemoveAction() override;
    virtual core::Ref<engine::SceneObject> CreateObject() = 0;
    // The collect sound and its pitch range; null plays nothing.
    virtual core::Ref<engine::AudioClip> ConsumeSound() { return nullptr; }
    virtual float PitchSpread() const { return 0.05f; }

    FrontPickupManager* _manager;
    std::function<void()> _releaseBinding;

private:
    core::Weak<engine::SceneObject> _modelGO;
    core::Weak<PickupDesc> _pickupDesc;
    float _phaseChangeTime = 0.0f;
    bool _hasPhase = false;
};

} // namespace Tarvok::Battle::FrontEnd
