#pragma once
// A render buffer of a size in pixels that the caller sets, for scopes shown at
// a fixed size in the interface (reward cards, banners, previews).
#include "presentation/scopes/RenderBufferSource.h"

#include "core/fields/Field.h"

namespace Tarvok::Battle::FrontEnd {

class CustomSizeRenderBufferSource
    : public engine::ComponentOf<CustomSizeRenderBufferSource, RenderBufferSource> {
public:
    static constexpr int kDefaultPixels = 10;

    int _width = kDefaultPixels;
    int _height = kDefaultPixels;

    static constexpr auto kFields =
        core::Fields(core::Field("_width", &CustomSizeRenderBufferSource::_width),
                     core::Field("_height", &CustomSizeRenderBufferSource::_height));

    void SetTextureSize(int width, int height);

protected:
    Texture LockTexture() override;
    void ReleaseTexture(const Texture& target) override;
};

} // namespace Tarvok::Battle::FrontEnd
