#include "presentation/battleview/render/FogConfig.h"

#include "engine/render/ShaderGlobals.h"

#include <cmath>

namespace Tarvok::Battle::FrontEnd {
namespace {

// The fade of a fog whose start and end heights meet: full within a millimetre.
constexpr float kSharpEdgeFadePerUnit = 1000.0f;

} // namespace

float FogConfig::Fade() const {
    const float range = _fogStartHeight - _fogEndHeight;
    if (range == 0.0f) return kSharpEdgeFadePerUnit;
    return 1.0f / range;
}

void FogConfig::Apply() const {
    if (_fogEnabled)
        engine::ShaderGlobals::EnableKeyword("BRDF_FOG_ENABLED");
    else
        engine::ShaderGlobals::DisableKeyword("BRDF_FOG_ENABLED");
    engine::SetGlobal("_BrdfFogColor", _fogColor);
    engine::SetGlobal("_BrdfFogStartHeight", _fogStartHeight);
    engine::SetGlobal("_BrdfFogFade", Fade());
}

const FogConfig& FogConfig::Default() {
    static const FogConfig kDefault{};
    return kDefault;
}

} // namespace Tarvok::Battle::FrontEnd
