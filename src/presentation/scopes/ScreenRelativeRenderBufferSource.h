#pragma once
// A render buffer the size of the screen shifted right by _sizeReduce bits.
#include "presentation/scopes/RenderBufferSource.h"

#include "core/fields/Field.h"

namespace Tarvok::Battle::FrontEnd {

class ScreenRelativeRenderBufferSource
    : public engine::ComponentOf<ScreenRelativeRenderBufferSource, RenderBufferSource> {
public:
    int _sizeReduce = 0;

    static constexpr auto kFields =
        core::Fields(core::Field("_sizeReduce", &ScreenRelativeRenderBufferSource::_sizeReduce));

protected:
    Texture LockTexture() override;
    void ReleaseTexture(const Texture& target) override;
};

} // namespace Tarvok::Battle::FrontEnd
