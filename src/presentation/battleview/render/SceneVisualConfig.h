#pragma once
// The visual settings a level or home scene carries; when the scene starts it
// applies its fog, and when the scene goes the fog goes with it, so a scene without
// settings (the home's) is never drawn through the last battle's fog.
#include "presentation/battleview/render/IFogConfigSource.h"

#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class SceneVisualConfig : public engine::ComponentOf<SceneVisualConfig>, public IFogConfigSource {
public:
    FogConfig _fogConfig;

    static constexpr auto kFields = core::Fields(core::Field("_fogConfig", &SceneVisualConfig::_fogConfig));

    const FogConfig& Fog() const { return _fogConfig; }
    FogConfig GetSceneConfig() const override { return _fogConfig; }

protected:
    void Awake() override { _fogConfig.Apply(); }
    void OnDestroy() override { FogConfig::Default().Apply(); }
};

} // namespace Tarvok::Battle::FrontEnd
