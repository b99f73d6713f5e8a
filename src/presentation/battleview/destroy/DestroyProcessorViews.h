#pragma once
// What happens around a destruction: an expanding shockwave sphere, and a glow ring
// under an entity that will drop a booster, sized to the entity's footprint.
#include "core/Math.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/effects/GrowingSphere.h"
#include "presentation/battleview/entities/ComponentView.h"

namespace engine {
class SceneObject;
}

namespace Tarvok::Battle::FrontEnd {

class ShockWaveConfig;
class SpawnBoosterConfig;

// The common base of what runs around a destruction; the simulation deals the damage.
class DestroyProcessorView : public ComponentView {
protected:
    DestroyProcessorView() = default;
    DestroyProcessorView(const DestroyProcessorView&) = default;
};

class DestroyProcessorShockwaveView : public ViewOf<DestroyProcessorShockwaveView, DestroyProcessorView> {
public:
    static constexpr int kComponentType = 285;
    // The simulation reports each shockwave, after its damage, as this event.
    static constexpr int kShockwaveEvent = Core::ComponentEvents::kShockwave;
    static constexpr float kWarmUpSeconds = 0.2f;

    void CustomStartActon() override;
    void ProcessEvent(const Core::ComponentEvent& simpleAction) override;
    // Reads the file as a ShockWaveConfig and takes its values.
    void Configure(const ComponentConfig& config) override;
    void Configure(const ShockWaveConfig& config);
    void CustomUpdateActon() override;
    void Play();
    engine::SceneObject* Sphere() const;

    float ExplRaidus() const { return _explRaidus; }
    float ExplDamage() const { return _explDamage; }
    const core::Ref<engine::Template>& Prefab() const { return _spawnPrefab; }
    float EffectTTL() const { return _effectTTL; }

    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    core::Ref<engine::Template> _spawnPrefab;
    float _effectTTL = 0.5f;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_explRaidus", &DestroyProcessorShockwaveView::_explRaidus),
        core::Field("_explDamage", &DestroyProcessorShockwaveView::_explDamage),
        core::Field("_spawnPrefab", &DestroyProcessorShockwaveView::_spawnPrefab),
        core::Field("_effectTTL", &DestroyProcessorShockwaveView::_effectTTL));

private:
    GrowingSphere _sphere;
};

class DestroyProcessor_SpawnBooster : public ViewOf<DestroyProcessor_SpawnBooster, DestroyProcessorView> {
public:
    static constexpr int kComponentType = 280;
    static constexpr float kGlowHeight = -2.5f;
    static constexpr float kMinFootprint = 20.0f;
    static constexpr float kMaxFootprint = 50.0f;
    static constexpr float kGlowScale = 1.3f;

    void CustomStartActon() override;
    void CustomDisableAction() override;
    void Configure(const ComponentConfig& config) override;
    void Configure(const SpawnBoosterConfig& config);
    engine::SceneObject* Glow() const;
    const core::Ref<engine::Template>& GlowEffect() const { return _glowEffect; }

    core::Ref<engine::Template> _glowEffect;
    static constexpr auto kFields = core::Extend(
        ComponentView::kFields, core::Field("_glowEffect", &DestroyProcessor_SpawnBooster::_glowEffect));

private:
    core::Weak<engine::SceneObject> _highlightInstance;
};

} // namespace Tarvok::Battle::FrontEnd
