#include "ui/drawables/Arc.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ui/render/RenderObject.h"

#include <cmath>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// Points scale with the screen; pixels (the placeholder of a missing sprite) are taken as they are.
float ToPixels(Unit u, const char* what) {
    if (u.type == UnitType::points) return u.value * Metrics::pointScale;
    if (u.type == UnitType::pixel) return u.value;
    throw std::invalid_argument(fmt::format("Unknown {} unit {}", what, UnitTypeName(u.type)));
}
} // namespace

Arc::Arc(Unit radius, Unit thickness, float startAngleR, float angularSizeR, float quality)
    : radius_(radius)
    , thickness_(thickness)
    , startAngle_(startAngleR)
    , angularSize_(angularSizeR)
    , quality_(quality)
    , invert_(angularSizeR < 0.0f) {}

void Arc::SetUp() {
    Chain::SetUp();
    SetName(fmt::format("arc {}", iUID()));
}

Arc& Arc::SetAngularSize(float a) {
    angularSize_ = a;
    invert_ = a < 0.0f;
    return *this;
}

Arc& Arc::SetStartAngle(float a) {
    startAngle_ = a;
    return *this;
}

Arc& Arc::SetSprite(const AtlasSprite& sprite, SpriteSetMode mode) {
    if (mode == SpriteSetMode::textureAndSize) thickness_ = sprite.Height;
    if (material_) material_->SetTexture("_MainTex", sprite.Texture);
    textureUV_ = sprite.Uv;
    return *this;
}

int Arc::GetSegmentsCount() const { return static_cast<int>(std::abs(angularSize_) * STEP_SIZE + 0.999f); }

void Arc::Update(float deltaSeconds) {
    Element::Update(deltaSeconds);
    Rebuild();
}

void Arc::Rebuild() {
    if (!renderObject_) return;
    engine::Mesh& m = mesh();
    const int n = GetSegmentsCount();
    if (n < 2) {
        m.Clear();
        return;
    }
    const float r = ToPixels(radius_, "radius"), t = ToPixels(thickness_, "thickness");
    const size_t count = static_cast<size_t>(n);
    verts_.resize(count * 2);
    uvs_.resize(count * 2);
    tris_.resize((count - 1) * 6);
    const float uL = textureUV_.left, uR = textureUV_.right;
    for (int i = 0; i < n; ++i) {
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        const float a = angularSize_ * f + startAngle_;
        const float c = std::cos(a), s = std::sin(a);
        verts_[2 * i] = {r * c, r * s, 0.0f};
        verts_[2 * i + 1] = {(r - t) * c, (r - t) * s, 0.0f};
        const float u = uL + (uR - uL) * f;
        uvs_[2 * i] = {u, textureUV_.top};
        uvs_[2 * i + 1] = {u, textureUV_.bottom};
    }
    for (int i = 1; i < n; ++i) {
        const uint32_t o = static_cast<uint32_t>(2 * i - 2), p = o + 1, o2 = o + 2, p2 = o + 3;
        uint32_t* q = &tris_[static_cast<size_t>(i - 1) * 6];
        if (!invert_) {
            q[0] = p, q[1] = o, q[2] = o2, q[3] = p, q[4] = o2, q[5] = p2;
        } else {
            q[0] = p, q[1] = o2, q[2] = o, q[3] = p, q[4] = p2, q[5] = o2;
        }
    }
    m.Clear();
    m.SetPositions(verts_);
    m.SetUv0(uvs_);
    m.SetIndices(tris_);
}

} // namespace Nimbra::UI
