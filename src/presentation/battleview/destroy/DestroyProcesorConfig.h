#pragma once
// The settings of the destroy processors as a configuration file holds them: the
// defaults a shockwave or booster-glow view takes when the front end adds it at run
// time. Each can be read from its file (a value of the wrong kind is reported with
// the file and the key, and the default stays) or captured from a view of its kind.
#include "core/Ref.h"
#include "engine/scene/Template.h"
#include "presentation/battleview/entities/ComponentView.h"

#include <string_view>

namespace Tarvok::Battle::FrontEnd {

class DestroyProcessorShockwaveView;
class DestroyProcessor_SpawnBooster;

class DestroyProcesorConfig {
public:
    virtual ~DestroyProcesorConfig() = default;

protected:
    DestroyProcesorConfig() = default;
    DestroyProcesorConfig(const DestroyProcesorConfig&) = default;
    DestroyProcesorConfig& operator=(const DestroyProcesorConfig&) = default;

    static void ReadFloat(const ComponentConfig& config, std::string_view key, float& out);
    // A template named by path; one that does not load is reported and skipped.
    static void ReadTemplate(const ComponentConfig& config, std::string_view key,
                             core::Ref<engine::Template>& out);
};

class ShockWaveConfig : public DestroyProcesorConfig {
public:
    ShockWaveConfig() = default;
    explicit ShockWaveConfig(const ComponentConfig& config);
    explicit ShockWaveConfig(const DestroyProcessorShockwaveView& view);

    float ExplRaidus() const { return _explRaidus; }
    float ExplDamage() const { return _explDamage; }
    const core::Ref<engine::Template>& Prefab() const { return _spawnPrefab; }
    float EffectTTL() const { return _effectTTL; }

private:
    float _explRaidus = 0.0f;
    float _explDamage = 0.0f;
    core::Ref<engine::Template> _spawnPrefab;
    float _effectTTL = 0.5f;
};

class SpawnBoosterConfig : public DestroyProcesorConfig {
public:
    SpawnBoosterConfig() = default;
    explicit SpawnBoosterConfig(const ComponentConfig& config);
    explicit SpawnBoosterConfig(const DestroyProcessor_SpawnBooster& view);

    const core::Ref<engine::Template>& GlowEffect() const { return _glowEffect; }

private:
    core::Ref<engine::Template> _glowEffect;
};

} // namespace Tarvok::Battle::FrontEnd
