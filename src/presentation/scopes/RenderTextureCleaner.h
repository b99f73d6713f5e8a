#pragma once
// Frees the device memory of a camera's fixed target texture while the camera is
// switched off; the texture object stays and is made again on next use.
#include "core/Ref.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Component.h"

namespace Tarvok::Battle::FrontEnd {

class RenderTextureCleaner : public engine::ComponentOf<RenderTextureCleaner> {
public:
    RenderTextureCleaner() = default;
    RenderTextureCleaner(const RenderTextureCleaner& other)
        : ComponentOf(other) {}

protected:
    void Start() override;
    void OnDisable() override;

private:
    core::Ref<engine::RenderTexture> _target;
};

} // namespace Tarvok::Battle::FrontEnd
