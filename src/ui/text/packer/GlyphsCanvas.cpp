/*
 * Keeps the pixel array, the inverse sizes and the texture at one common size, so uvs computed
 * from the inverses fit what Applay uploads. Growing drops the drawn pixels, so placed glyphs have
 * to be drawn again afterwards.
 */
#include "ui/text/packer/GlyphsCanvas.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>

namespace Nimbra::UI {

namespace {
// Growth steps past the current side before rounding up to a power of two.
constexpr int kGrowStepPixels = 50;

int NextPowerOfTwo(int v) { return static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(v, 1)))); }
} // namespace

GlyphsCanvas::GlyphsCanvas(core::Ref<engine::Texture> texture)
    : texture_(std::move(texture)) {
    SetSize(texture_->Width(), texture_->Height());
}

void GlyphsCanvas::SetSize(int width, int height) {
    width_ = width;
    height_ = height;
    widthInv_ = 1.0f / static_cast<float>(width);
    heightInv_ = 1.0f / static_cast<float>(height);
    values_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
}

void GlyphsCanvas::Clear() { std::fill(values_.begin(), values_.end(), uint8_t{0}); }

void GlyphsCanvas::GrowTexture() {
    int w = width_, h = height_;
    // From 512 x 512 the width goes to 562 and rounds up to 1024; the next call sees 512 < 1024
    // and brings the height to 1024.
    if (h < w)
        h = NextPowerOfTwo(h + kGrowStepPixels);
    else
        w = NextPowerOfTwo(w + kGrowStepPixels);
    SetSize(w, h);
    texture_->Resize(w, h);
}

void GlyphsCanvas::Applay() { texture_->SetPixels(values_); }

} // namespace Nimbra::UI
