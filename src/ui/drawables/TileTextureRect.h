/*
 * Holds the state and inline setters of a mesh element that fills itself with copies of one
 * texture region. The inline writers go through the six-argument SetTexture, handing back the
 * stored region, unit, tile size or offset for whatever the caller left alone, so one value can
 * change without restating the rest.
 */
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
    // Tile size and offset carry over from the current state, which starts as tiles of 50 by 50
    // with no offset.
    TileTextureRect& SetTexture(core::Ref<engine::Texture> texture, const StyleRect& rect) {
        return SetTexture(std::move(texture), rect.topLeft(), rect.bottomRight(), rect.unitType, _v2TileSize,
                          _v2TileOffset);
    }
    TileTextureRect& SetPivot(const core::Vec2& pivot);
    const core::Vec2& v2TileOffset() const { return _v2TileOffset; }
    TileTextureRect& v2TileOffset(const core::Vec2& offset) {
        return SetTexture(nullptr, lastP0, lastP1, lastUnit, _v2TileSize, offset);
    }
    const core::Vec2& tileOnTexOffset() const { return lastP0; }
    // Moves the region and keeps its size: one from (0.2, 0) to (0.5, 0.5) moved to (0.4, 0) ends
    // at (0.7, 0.5).
    TileTextureRect& tileOnTexOffset(const core::Vec2& p) {
        return SetTexture(nullptr, p, p + (lastP1 - lastP0), lastUnit, _v2TileSize, _v2TileOffset);
    }
    core::Vec2 tileOnTexSize() const { return lastP1 - lastP0; }
    int countTileX() const { return countX_; }
    int countTileY() const { return countY_; }

protected:
    void ApplySize(const core::Vec2& size) override;

private:
    core::Vec2 _pivot{0.0f};
    core::Vec2 lastP0{0.0f}, lastP1{0.0f};
    UnitType lastUnit = UnitType::uv;
    core::Ref<engine::Texture> txr;
    core::Vec2 _v2TileSize{kDefaultTilePixels};
    core::Vec2 _v2TileOffset{0.0f};
    int countX_ = 0, countY_ = 0;
    std::vector<core::Vec3> _verts;
    std::vector<core::Vec2> _uvs;
    std::vector<uint32_t> _tris;
};

} // namespace Nimbra::UI
