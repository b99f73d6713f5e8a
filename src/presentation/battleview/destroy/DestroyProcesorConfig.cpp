/*
 * Fills the settings of the shockwave and booster-glow views, either from a component's JSON data
 * or from a live view's accessors. The JSON constructors hand each member by reference to a shared
 * reader, which writes to it only once it has a usable value.
 */
#include "presentation/battleview/destroy/DestroyProcesorConfig.h"

#include "core/Log.h"
#include "framework/common/Utillities.h"
#include "presentation/battleview/destroy/DestroyProcessorViews.h"

namespace Tarvok::Battle::FrontEnd {

void DestroyProcesorConfig::ReadFloat(const ComponentConfig& config, std::string_view key, float& out) {
    // An absent key is no error and logs nothing: a file without _effectTTL leaves that member at
    // its initial 0.5.
    if (!config.Data.Has(key)) return;
    const core::Json value = config.Data.Get(key);
    if (value.IsNumber())
        out = static_cast<float>(value.AsDouble());
    else
        core::Log::Error("{}: {}: expected a number", config.Path, key);
}

void DestroyProcesorConfig::ReadTemplate(const ComponentConfig& config, std::string_view key,
                                         core::Ref<engine::Template>& out) {
    if (!config.Data.Has(key)) return;
    const core::Json value = config.Data.Get(key);
    if (!value.IsString()) {
        core::Log::Error("{}: {}: expected a template path", config.Path, key);
        return;
    }
    core::Ref<engine::Template> found =
        Nimbra::Common::Utillities::LoadResource<engine::Template>(value.AsString());
    // The member is replaced only after a successful load, so a bad path costs one setting and the
    // constructor carries on with the keys that follow.
    if (found)
        out = std::move(found);
    else
        core::Log::Error("{}: {}: no template '{}'", config.Path, key, value.AsString());
}

ShockWaveConfig::ShockWaveConfig(const ComponentConfig& config) {
    ReadFloat(config, "_explRaidus", _explRaidus);
    ReadFloat(config, "_explDamage", _explDamage);
    ReadTemplate(config, "_spawnPrefab", _spawnPrefab);
    ReadFloat(config, "_effectTTL", _effectTTL);
}

ShockWaveConfig::ShockWaveConfig(const DestroyProcessorShockwaveView& view)
    : _explRaidus(view.ExplRaidus())
    , _explDamage(view.ExplDamage())
    , _spawnPrefab(view.Prefab())
    , _effectTTL(view.EffectTTL()) {}

SpawnBoosterConfig::SpawnBoosterConfig(const ComponentConfig& config) {
    ReadTemplate(config, "_glowEffect", _glowEffect);
}

SpawnBoosterConfig::SpawnBoosterConfig(const DestroyProcessor_SpawnBooster& view)
    : _glowEffect(view.GlowEffect()) {}

} // namespace Tarvok::Battle::FrontEnd
