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
    float start, length, from, to;
};

std::vector<Span> Spans(float total, float tile, float offset) {
    std::vector<Span> spans;
    float at = 0.0f;
    if (offset != 0.0f) {
        spans.push_back({0.0f, offset, 1.0f - offset / tile, 1.0f});
        at = offset;
    }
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
    pivot_ = pivot;
    Invalidate();
    return *this;
}

TileTextureRect& TileTextureRect::SetTexture(core::Ref<engine::Texture> texture) {
    if (!texture) return *this;
    const core::Vec2 p1(static_cast<float>(texture->Width() - 1), static_cast<float>(texture->Height() - 1));
    return SetTexture(std::move(texture), core::Vec2(0.0f), p1, UnitType::pixel, tileSize_, tileOffset_);
}

TileTextureRect& TileTextureRect::SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                             UnitType unit, core::Vec2 tileSize, core::Vec2 tileOffset) {
    lastP0_ = p0, lastP1_ = p1, lastUnit_ = unit;
    tileSize_ = tileSize, tileOffset_ = tileOffset;
    if (IsRemoved() || !material_) return *this;
    if (texture) {
        material_->SetTexture("_MainTex", texture);
    } else {
        texture = material_->GetTexture("_MainTex");
        if (!texture && unit == UnitType::pixel) return *this;
    }
    txr_ = texture;
    const core::Vec2 size = v2Size();
    if (size.x == 0.0f || size.y == 0.0f) return *this;
    if (tileSize_.x == 0.0f || tileSize_.y == 0.0f) tileSize_ = core::Vec2(kDefaultTilePixels);
    tileOffset_ = {std::fmod(tileOffset_.x, tileSize_.x), std::fmod(tileOffset_.y, tileSize_.y)};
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
    const auto xs = Spans(size.x, tileSize_.x, tileOffset_.x);
    const auto ys = Spans(size.y, tileSize_.y, tileOffset_.y);
    countX_ = static_cast<int>(xs.size());
    countY_ = static_cast<int>(ys.size());
    verts_.clear();
    uvs_.clear();
    tris_.clear();
    for (const Span& y : ys)
        for (const Span& x : xs) {
            const uint32_t base = static_cast<uint32_t>(verts_.size());
            const float x0 = x.start - pivot_.x, x1 = x.start + x.length - pivot_.x;
            const float y0 = y.start - pivot_.y, y1 = y.start + y.length - pivot_.y;
            verts_.insert(verts_.end(), {{x0, y0, 0.0f}, {x1, y0, 0.0f}, {x1, y1, 0.0f}, {x0, y1, 0.0f}});
            const float u0 = uL + (uR - uL) * x.from, u1 = uL + (uR - uL) * x.to;
            const float v0 = vT + (vB - vT) * y.from, v1 = vT + (vB - vT) * y.to;
            uvs_.insert(uvs_.end(), {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}});
            tris_.insert(tris_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        }
    engine::Mesh& m = mesh();
    m.Clear();
    m.SetPositions(verts_);
    m.SetUv0(uvs_);
    m.SetIndices(tris_);
    return *this;
}

void TileTextureRect::ApplySize(const core::Vec2& size) {
    const core::Vec2 d = size - v2Size();
    if (d.x * d.x + d.y * d.y < 1e-10f || IsRemoved()) return;
    Element::ApplySize(size);
    SetTexture(nullptr, lastP0_, lastP1_, lastUnit_, tileSize_, tileOffset_);
}

} // namespace Nimbra::UI
