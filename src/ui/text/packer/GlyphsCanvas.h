#pragma once
// The CPU copy of the glyph texture: one alpha byte a pixel, rows from the texture's
// bottom row. Drawing a glyph is a row copy; the copy goes to the texture in one
// upload.
#include "core/Ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Texture;
}

namespace Nimbra::UI {

class GlyphsCanvas {
public:
    explicit GlyphsCanvas(core::Ref<engine::Texture> texture);

    int width() const { return width_; }
    int height() const { return height_; }
    float widthInv() const { return widthInv_; }
    float heightInv() const { return heightInv_; }
    uint8_t* Row(int row) { return values_.data() + static_cast<size_t>(row) * width_; }
    const std::vector<uint8_t>& values() const { return values_; }
    engine::Texture& texture() const { return *texture_.Get(); }

    void Clear();
    // Doubles the shorter side (width first on a square), resizing the texture in
    // place and clearing the copy.
    void GrowTexture();
    // Copies the pixels into the texture, which uploads them on its next use.
    void Applay();

private:
    void SetSize(int width, int height);

    core::Ref<engine::Texture> texture_;
    std::vector<uint8_t> values_;
    int width_ = 0;
    int height_ = 0;
    float widthInv_ = 0.0f;
    float heightInv_ = 0.0f;
};

} // namespace Nimbra::UI
