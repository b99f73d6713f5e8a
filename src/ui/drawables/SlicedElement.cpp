/*
 * Builds a grid mesh whose outer slices keep a fixed size while the inner ones stretch. Layout
 * enters through ApplySize, which rewrites positions, and pictures enter through
 * ApplySlicedTexture, which rewrites uv. Either may come first: the first one has PrepareMesh fill
 * the mesh, and later calls replace only their own half. Positions pass through one static buffer
 * shared between elements, so a grid must be written and uploaded before another element writes
 * its own.
 */
#include "ui/drawables/SlicedElement.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "ui/render/RenderObject.h"

namespace Nimbra::UI {

namespace {
// Work buffer: one element at a time writes its grid here and its mesh copies it.
core::Vec3 sVertex[16];
} // namespace

// The position and uv buffers hold 16 entries, so columns times rows must not exceed that. The
// triangles are kept as a span and read later in PrepareMesh, so the caller's array must outlive
// the element.
SlicedElement::SlicedElement(int columns, int rows, std::span<const uint32_t> triangles, Unit sliceSize)
    : sliceSize_(sliceSize)
    , columns_(columns)
    , rows_(rows)
    , triangles_(triangles) {}

std::span<const core::Vec3> SlicedElement::vertices() const {
    return renderObject_ ? std::span<const core::Vec3>(renderObject_->mesh().Data().positions)
                         : std::span<const core::Vec3>();
}

// A slice of 8 pixels on a 64 by 32 texture gives 0.125 along u and 0.25 along v.
core::Vec2 SlicedElement::TextureSlice(Unit width, const engine::Texture* texture, float, float) const {
    if (width.type == UnitType::pixel && texture)
        return {width.value / static_cast<float>(texture->Width()),
                width.value / static_cast<float>(texture->Height())};
    return {width.value, width.value};
}

void SlicedElement::WriteVertices(float s) {
    const core::Vec2 size = v2Size();
    const float xs[4] = {0.0f, s, size.x - s, size.x};
    const float ys[4] = {0.0f, s, size.y - s, size.y};
    // Two columns or rows are the outer edges alone.
    auto at = [](const float* v, int i, int n) { return n == 2 ? v[i == 0 ? 0 : 3] : v[i]; };
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            sVertex[r * columns_ + c] = {at(xs, c, columns_), at(ys, r, rows_), 0.0f};
}

void SlicedElement::WriteUv(float uL, float vT, float uR, float vB, core::Vec2 cs) {
    const float us[4] = {uL, uL + cs.x, uR - cs.x, uR};
    // With v falling from top to bottom, the slice is taken off the top and added to the bottom: 1
    // to 0 with a slice of 0.25 gives 1, 0.75, 0.25, 0.
    const float vs[4] = {vT, vT - cs.y, vB + cs.y, vB};
    auto at = [](const float* v, int i, int n) { return n == 2 ? v[i == 0 ? 0 : 3] : v[i]; };
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < columns_; ++c)
            uv_[r * columns_ + c] = {at(us, c, columns_), at(vs, r, rows_)};
}

void SlicedElement::PrepareMesh() {
    if (meshInited_ || !renderObject_) return;
    meshInited_ = true;
    const size_t n = static_cast<size_t>(columns_ * rows_);
    WriteVertices(0.0f);
    engine::Mesh& m = mesh();
    m.SetPositions(std::span<const core::Vec3>(sVertex, n));
    m.SetUv0(std::span<const core::Vec2>(uv_, n));
    m.SetIndices(triangles_);
}

void SlicedElement::ApplySize(const core::Vec2& size) {
    if (IsRemoved() || !renderObject_) return;
    const core::Vec2 d = size - v2Size();
    // sliceChanged_ starts true, so the first layout gets past this check even if the size has not
    // moved.
    if (d.x * d.x + d.y * d.y < 1e-10f && !sliceChanged_) return;
    Element::ApplySize(size);
    sliceChanged_ = false;
    const float s = ScreenSlice();
    // On its first run PrepareMesh fills the shared buffer with a zero slice, so it has to come
    // before WriteVertices(s), or the grid would be uploaded without its slices.
    PrepareMesh();
    WriteVertices(s);
    mesh().SetPositions(std::span<const core::Vec3>(sVertex, static_cast<size_t>(columns_ * rows_)));
}

void SlicedElement::ApplySlicedTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                       UnitType unit, Unit width) {
    if (IsRemoved() || !material_) return;
    if (texture) {
        material_->SetTexture("_MainTex", texture);
    } else {
        texture = material_->GetTexture("_MainTex");
        if (!texture && unit == UnitType::pixel) return;
    }
    texture_ = texture;
    if (unit == UnitType::uv) WriteUv(p0.x, p0.y, p1.x, p1.y, TextureSlice(width, texture.Get(), p0.x, p1.x));
    if (!meshInited_) {
        PrepareMesh();
        return;
    }
    mesh().SetUv0(std::span<const core::Vec2>(uv_, static_cast<size_t>(columns_ * rows_)));
}

} // namespace Nimbra::UI
