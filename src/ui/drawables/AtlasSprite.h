#pragma once
// A rectangle of an atlas texture and its natural size: the value every picture of
// the interface is drawn from. v grows upward, so an upright sprite has top > bottom.
#include "core/Ref.h"
#include "engine/render/Texture.h"
#include "ui/elements/StyleRect.h"
#include "ui/elements/Unit.h"

#include <utility>

namespace Nimbra::UI {

struct AtlasSprite {
    core::Ref<engine::Texture> Texture;
    StyleRect Uv{0, 0, 1, 1, UnitType::uv};
    Unit Width;
    Unit Height;

    AtlasSprite() = default;
    AtlasSprite(core::Ref<engine::Texture> texture, const StyleRect& uv, Unit width, Unit height)
        : Texture(std::move(texture))
        , Uv(uv)
        , Width(width)
        , Height(height) {}

    friend AtlasSprite operator*(AtlasSprite s, float k) {
        s.Width.value *= k;
        s.Height.value *= k;
        return s;
    }
    // Mirrors: swap the horizontal or vertical edges of this value.
    AtlasSprite& FlopU() {
        std::swap(Uv.left, Uv.right);
        return *this;
    }
    AtlasSprite& FlopV() {
        std::swap(Uv.top, Uv.bottom);
        return *this;
    }
};

} // namespace Nimbra::UI
