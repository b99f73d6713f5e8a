#pragma once
// One booster level of a beam weapon: the line and glow templates it switches to.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/scene/Template.h"

namespace Tarvok::Battle::FrontEnd {

struct RayEffectLevel {
    int _level = 0;
    core::Ref<engine::Template> _rayPrefab;
    core::Ref<engine::Template> _lightRayPrefab;

    static constexpr auto kFields =
        core::Fields(core::Field("_level", &RayEffectLevel::_level),
                     core::Field("_rayPrefab", &RayEffectLevel::_rayPrefab),
                     core::Field("_lightRayPrefab", &RayEffectLevel::_lightRayPrefab));

    int Level() const { return _level; }
    const core::Ref<engine::Template>& RayPrefab() const { return _rayPrefab; }
    const core::Ref<engine::Template>& LightRayPrefab() const { return _lightRayPrefab; }
};

} // namespace Tarvok::Battle::FrontEnd
