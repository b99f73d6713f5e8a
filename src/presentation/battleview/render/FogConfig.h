#pragma once
// The vertical fog of a scene: on or off, the heights where it starts and where
// it is full, and its colour. Apply publishes it as global shader state, which
// stays until another configuration is applied.
#include "core/Math.h"
#include "core/fields/Field.h"

namespace Tarvok::Battle::FrontEnd {

struct FogConfig {
    bool _fogEnabled = false;
    float _fogStartHeight = 0.0f;
    float _fogEndHeight = 0.0f;
    core::Vec4 _fogColor{0.0f};

    static constexpr auto kFields = core::Fields(core::Field("_fogEnabled", &FogConfig::_fogEnabled),
                                                 core::Field("_fogStartHeight", &FogConfig::_fogStartHeight),
                                                 core::Field("_fogEndHeight", &FogConfig::_fogEndHeight),
                                                 core::Field("_fogColor", &FogConfig::_fogColor));

    bool FogEnabled() const { return _fogEnabled; }
    float FogStartHeight() const { return _fogStartHeight; }
    float FogEndHeight() const { return _fogEndHeight; }
    const core::Vec4& FogColor() const { return _fogColor; }

    // 1 / (start - end); equal heights give a sharp edge rather than infinity.
    float Fade() const;
    void Apply() const;

    // Fog off, heights 0, colour (0, 0, 0, 0).
    static const FogConfig& Default();
};

} // namespace Tarvok::Battle::FrontEnd
