/*
 * Covers a rectangle with repeated copies of a texture region, one quad per tile, cutting the
 * tiles at the edges rather than squeezing them. SetTexture stores its arguments and, once the
 * size is known, splits each axis into spans and builds a quad for every pair. ApplySize runs the
 * same build again with the stored arguments, so a texture set before layout appears when the size
 * arrives.
 */
#include "ui/drawables/TileTextureRect.h"

#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "ui/render/RenderObject.h"

#include <cmath>

namespace Nimbra::UI {

namespace {
// One axis of the tiling: each span's start, length and share of the rectangle.
struct Span {
    // from and to are shares of the texture region, 0 to 1, while start and length are in pixels.
    float start, length, from, to;
};

std::vector<Span> Spans(float total, float tile, float offset) {
    std::vector<Span> spans;
    float at = 0.0f;
    if (offset != 0.0f) {
        spans.push_back({0.0f, offset, 1.0f - offset / tile, 1.0f});
        at = offset;
    }
    // The small tolerance lets a last tile that is short only by rounding count as whole, and the
    // check on the rest below keeps such an error from adding a sliver.
    while (total - at >= tile - 1e-4f && tile > 0.0f) {
        spans.push_back({at, tile, 0.0f, 1.0f});
        at += tile;
    }
    const float rest = total - at;
    if (rest > 1e-4f) spans.push_back({at, rest, 0.0f, rest / tile});
    return spans;
}
} // namespace

TileTextureRect& TileTextureRect::SetPivot(const core::Vec2& pivot) {
    _pivot = pivot;
    Invalidate();
    return *this;
}

TileTextureRect& TileTextureRect::SetTexture(core::Ref<engine::Texture> texture) {
    if (!texture) return *this;
    const core::Vec2 p1(static_cast<float>(texture->Width() - 1), static_cast<float>(texture->Height() - 1));
    return SetTexture(std::move(texture), core::Vec2(0.0f), p1, UnitType::pixel, _v2TileSize, _v2TileOffset);
}

TileTextureRect& TileTextureRect::SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                             UnitType unit, core::Vec2 tileSize, core::Vec2 tileOffset) {
    // Stored ahead of the early returns, so that ApplySize can build from them later.
    lastP0 = p0, lastP1 = p1, lastUnit = unit;
    _v2TileSize = tileSize, _v2TileOffset = tileOffset;
    if (IsRemoved() || !material_) return *this;
    if (texture) {
        material_->SetTexture("_MainTex", texture);
    } else {
        texture = material_->GetTexture("_MainTex");
        if (!texture && unit == UnitType::pixel) return *this;
    }
    txr = texture;
    const core::Vec2 size = v2Size();
    if (size.x == 0.0f || size.y == 0.0f) return *this;
    // A zero on either axis resets both. This also keeps zero out of the divisions in fmod and
    // Spans.
    if (_v2TileSize.x == 0.0f || _v2TileSize.y == 0.0f) _v2TileSize = core::Vec2(kDefaultTilePixels);
    // Whole tiles in the offset do not change the pattern: 50 with a tile of 40 becomes 10.
    _v2TileOffset = {std::fmod(_v2TileOffset.x, _v2TileSize.x), std::fmod(_v2TileOffset.y, _v2TileSize.y)};
    float uL, vT, uR, vB;
    if (unit == UnitType::uv) {
        uL = p0.x, vT = p0.y, uR = p1.x, vB = p1.y;
    } else if (unit == UnitType::pixel) {
        const float W = static_cast<float>(texture->Width()), H = static_cast<float>(texture->Height());
        uL = p0.x / W, vT = (H - p0.y) / H, uR = p1.x / W, vB = (H - p1.y) / H;
    } else {
        core::Log::Warning("invalid texture coordinate type for gui #{}", iUID());
        return *this;
    }
    const auto xs = Spans(size.x, _v2TileSize.x, _v2TileOffset.x);
    const auto ys = Spans(size.y, _v2TileSize.y, _v2TileOffset.y);
    countX_ = static_cast<int>(xs.size());
    countY_ = static_cast<int>(ys.size());
    _verts.clear();
    _uvs.clear();
    _tris.clear();
    // Each tile gets four vertices of its own, since neighbours meet at the same point with
    // different uv. With 4 spans across and 3 down that makes 12 quads, 48 vertices and 72
    // indices.
    for (const Span& y : ys)
        for (const Span& x : xs) {
            const uint32_t base = static_cast<uint32_t>(_verts.size());
            const float x0 = x.start - _pivot.x, x1 = x.start + x.length - _pivot.x;
            const float y0 = y.start - _pivot.y, y1 = y.start + y.length - _pivot.y;
            _verts.insert(_verts.end(), {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}});
            const float u0 = uL + (uR - uL) * x.from, u1 = uL + (uR - uL) * x.to;
            const float v0 = vT + (vB - vT) * y.from, v1 = vT + (vB - vT) * y.to;
            _uvs.insert(_uvs.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
            _tris.insert(_tris.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    engine::Mesh& m = mesh();
    // The number of tiles changes with the size, so the mesh is emptied and refilled rather than
    // updated in place.
    m.Clear();
    m.SetPositions(_verts);
    m.SetUv0(_uvs);
    m.SetIndices(_tris);
    return *this;
}

void TileTextureRect::ApplySize(const core::Vec2& size) {
    const core::Vec2 d = size - v2Size();
    if (d.x * d.x + d.y * d.y < 1e-10f || IsRemoved()) return;
    // Has to come first, because SetTexture reads the new size through v2Size(). The null texture
    // passed next means the one already in the material is kept.
    Element::ApplySize(size);
    SetTexture(nullptr, lastP0, lastP1, lastUnit, _v2TileSize, _v2TileOffset);
}

} // namespace Nimbra::UI
