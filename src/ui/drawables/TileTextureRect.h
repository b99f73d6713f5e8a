#pragma once
// Repeats a texture rectangle across the element in tiles, seamlessly across partial
// first and last columns and rows.
#include "ui/render/MeshRendererElement.h"

#include <vector>

namespace Nimbra::UI {

class TileTextureRect : public Chain<TileTextureRect, MeshRendererElement> {
public:
    static constexpr float kDefaultTilePixels = 50.0f;

    TileTextureRect& SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                UnitType unit, core::Vec2 tileSize, core::Vec2 tileOffset);
    TileTextureRect& SetTexture(core::Ref<engine::Texture> texture);
    TileTextureRect& SetTexture(core::Ref<engine::Texture> texture, const StyleRect& rect) {
        return SetTexture(std::move(texture), rect.topLeft(), rect.bottomRight(), rect.unitType, tileSize_,
                          tileOffset_);
    }
    TileTextureRect& SetPivot(const core::Vec2& pivot);
    const core::Vec2& v2TileOffset() const { return tileOffset_; }
    TileTextureRect& v2TileOffset(const core::Vec2& offset) {
        return SetTexture(nullptr, lastP0_, lastP1_, lastUnit_, tileSize_, offset);
    }
    const core::Vec2& tileOnTexOffset() const { return lastP0_; }
    TileTextureRect& tileOnTexOffset(const core::Vec2& p) {
        return SetTexture(nullptr, p, p + (lastP1_ - lastP0_), lastUnit_, tileSize_, tileOffset_);
    }
    core::Vec2 tileOnTexSize() const { return lastP1_ - lastP0_; }
    int countTileX() const { return countX_; }
    int countTileY() const { return countY_; }

protected:
    void ApplySize(const core::Vec2& size) override;

private:
    core::Vec2 pivot_{0.0f};
    core::Vec2 lastP0_{0.0f}, lastP1_{0.0f};
    UnitType lastUnit_ = UnitType::uv;
    core::Ref<engine::Texture> txr_;
    core::Vec2 tileSize_{kDefaultTilePixels};
    core::Vec2 tileOffset_{0.0f};
    int countX_ = 0, countY_ = 0;
    std::vector<core::Vec3> verts_;
    std::vector<core::Vec2> uvs_;
    std::vector<uint32_t> tris_;
};

} // namespace Nimbra::UI
