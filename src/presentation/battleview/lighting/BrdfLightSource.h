#pragma once
// A light of the level scene that battle models are lit by through a lookup texture,
// found by its id. Entities name the light that lights them; id 0 is the level's
// default light.
#include "core/Ref.h"
#include "core/fields/Field.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

enum class LightSourceType { Directional = 0, Point = 1 };

class BrdfLightSource : public engine::ComponentOf<BrdfLightSource> {
public:
    int ID() const { return _id; }
    LightSourceType LightType() const { return static_cast<LightSourceType>(_lightType); }
    engine::Texture* LightData() const { return _lightData.Get(); }

    int _id = 0;
    // 0 directional, 1 point.
    int _lightType = 0;
    core::Ref<engine::Texture> _lightData;

    static constexpr auto kFields = core::Fields(core::Field("_id", &BrdfLightSource::_id),
                                                 core::Field("_lightType", &BrdfLightSource::_lightType),
                                                 core::Field("_lightData", &BrdfLightSource::_lightData));
};

} // namespace Tarvok::Battle::FrontEnd
