#pragma once
// Base of the passes that belong to a game render feature and take their
// temporary textures through it, so its clear pass gives them back.
#include "engine/render/passes/RenderPass.h"

namespace Tarvok::Battle::FrontEnd {

class RenderFeature;

class FRenderPath : public engine::RenderPass {
public:
    explicit FRenderPath(RenderFeature& owner)
        : Owner(&owner) {}

protected:
    RenderFeature* Owner;
};

} // namespace Tarvok::Battle::FrontEnd
