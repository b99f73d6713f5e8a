#pragma once
// Anything that can tell the fog of its scene.
#include "presentation/battleview/render/FogConfig.h"

namespace Tarvok::Battle::FrontEnd {

class IFogConfigSource {
public:
    virtual ~IFogConfigSource() = default;
    virtual FogConfig GetSceneConfig() const = 0;
};

} // namespace Tarvok::Battle::FrontEnd
