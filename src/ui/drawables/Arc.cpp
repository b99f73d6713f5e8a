/*
 * Builds a ring segment as a strip of quads between an outer and an inner edge. The setters only
 * store angles, sizes and uv; Update() rebuilds the whole mesh each frame and so picks them up. A
 * rebuild derives the number of vertex pairs from the angle, sizes the buffers, fills them by
 * index and uploads them, in that order.
 */
#include "ui/drawables/Arc.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "ui/render/RenderObject.h"

#include <cmath>
#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// False for a unit a ring cannot be measured in.
bool ToPixels(Unit u, float& pixels) {
    // Other unit types leave pixels untouched and return false, which the two getters turn into an
    // exception.
    if (u.type == UnitType::points) {
        pixels = u.value * Metrics::pointScale;
        return true;
    }
    if (u.type == UnitType::pixel) {
        pixels = u.value;
        return true;
    }
    return false;
}
} // namespace

float Arc::GetRadius() const {
    float pixels = 0.0f;
    if (!ToPixels(radius_, pixels))
        throw std::invalid_argument(std::string("Unknown radius unit ") + UnitTypeName(radius_.type));
    return pixels;
}

float Arc::GetThikness() const {
    float pixels = 0.0f;
    if (!ToPixels(_thickness, pixels))
        throw std::invalid_argument(std::string("Unknown thickness unit ") + UnitTypeName(_thickness.type));
    return pixels;
}

Arc::Arc(Unit radius, Unit thickness, float startAngleR, float angularSizeR, float quality)
    : radius_(radius)
    , _thickness(thickness)
    , startAngle_(startAngleR)
    , _angularSize(angularSizeR)
    , _quality(quality)
    , _invert(angularSizeR < 0.0f) {}

void Arc::SetUp() {
    Chain::SetUp();
    SetName(fmt::format("arc {}", iUID()));
}

Arc& Arc::SetAngularSize(float a) {
    _angularSize = a;
    // Kept in step with the sign of the sweep, as FillBuffers() picks the triangle winding by it.
    _invert = a < 0.0f;
    return *this;
}

Arc& Arc::SetStartAngle(float a) {
    startAngle_ = a;
    return *this;
}

Arc& Arc::SetSprite(const AtlasSprite& sprite, SpriteSetMode mode) {
    // In this mode the ring becomes as thick as the sprite is high.
    if (mode == SpriteSetMode::textureAndSize) _thickness = sprite.Height;
    if (material_) material_->SetTexture("_MainTex", sprite.Texture);
    _textureUV = sprite.Uv;
    return *this;
}

// Counts vertex pairs, not quads: a full circle gives 37.699 + 0.999, cut to 38 pairs, which makes
// 37 quads.
int Arc::GetSegmentsCount() const { return static_cast<int>(std::abs(_angularSize) * STEP_SIZE + 0.999f); }

void Arc::Update(float deltaSeconds) {
    Element::Update(deltaSeconds);
    Rebuild();
}

Arc& Arc::MakeDynamic() {
    if (renderObject_) mesh().SetDynamic(true);
    return *this;
}

template <class T>
void Arc::CheckListSize(std::vector<T>& list, size_t size) {
    // Grown with zero entries or trimmed; the storage stays for the next rebuild.
    if (list.size() != size) list.resize(size);
}

void Arc::PrepireBuffers(int n) {
    const size_t pairs = static_cast<size_t>(n);
    CheckListSize(_verts, pairs * 2);
    CheckListSize(_normals, pairs * 2);
    CheckListSize(_uvs, pairs * 2);
    // Two triangles per gap between pairs: 38 pairs need 76 vertices and 222 indices. Needs n of
    // at least 1, or the unsigned subtraction wraps.
    CheckListSize(_tris, (pairs - 1) * 6);
}

void Arc::FillBuffers(int n, float r, float t) {
    const float uL = _textureUV.left, uR = _textureUV.right;
    for (int i = 0; i < n; ++i) {
        // Runs from 0 at the first pair to 1 at the last, so both ends of the arc are hit exactly;
        // n must be at least 2.
        const float f = static_cast<float>(i) / static_cast<float>(n - 1);
        const float a = _angularSize * f + startAngle_;
        const float c = std::cos(a), s = std::sin(a);
        // Even vertices lie on the outer edge, odd ones on the inner edge.
        _verts[2 * i] = {r * c, r * s, 0.0f};
        _verts[2 * i + 1] = {(r - t) * c, (r - t) * s, 0.0f};
        _normals[2 * i] = _normals[2 * i + 1] = {0.0f, 0.0f, 1.0f};
        const float u = uL + (uR - uL) * f;
        _uvs[2 * i] = {u, _textureUV.top};
        _uvs[2 * i + 1] = {u, _textureUV.bottom};
    }
    for (int i = 1; i < n; ++i) {
        const uint32_t o = static_cast<uint32_t>(2 * i - 2), p = o + 1, o2 = o + 2, p2 = o + 3;
        uint32_t* q = &_tris[static_cast<size_t>(i - 1) * 6];
        if (!_invert) {
            q[0] = p, q[1] = o, q[2] = o2, q[3] = p, q[4] = o2, q[5] = p2;
        } else {
            // A negative sweep lays the pairs out in the opposite direction; swapping two corners
            // keeps the triangles facing the same way.
            q[0] = p, q[1] = o2, q[2] = o, q[3] = p, q[4] = p2, q[5] = o2;
        }
    }
}

void Arc::ApplyBuffers() {
    engine::Mesh& m = mesh();
    // Emptied first, so that indices of a longer arc don't outlive its vertices.
    m.Clear();
    m.SetPositions(_verts);
    m.SetNormals(_normals);
    m.SetUv0(_uvs);
    m.SetIndices(_tris);
}

void Arc::Rebuild() {
    if (!renderObject_) return;
    const int n = GetSegmentsCount();
    // Below about 0.167 radians there is only one pair or none, hence no quad: the mesh is cleared
    // and the steps below never see such an n.
    if (n < 2) {
        mesh().Clear();
        return;
    }
    const float r = GetRadius(), t = GetThikness();
    PrepireBuffers(n);
    FillBuffers(n, r, t);
    ApplyBuffers();
}

} // namespace Nimbra::UI
