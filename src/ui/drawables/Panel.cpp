/*
 * Describes each sliced picture as a grid of vertices, numbered row by row, with a fixed triangle
 * list that its constructor hands to SlicedApi. ScreenSlice answers the slice size on screen in
 * pixels, and TextureSlice the cap size in texture coordinates. The setters that change a slice
 * size also call MarkSliceChanged. StretchHorizontal can colour its eight vertices as well.
 */
#include "ui/drawables/Panel.h"

#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "ui/elements/ScreenPixels.h"

#include <stdexcept>

namespace Nimbra::UI {

namespace {
// The top row of cells, the left and right middle cells, the bottom row, the centre last.
constexpr uint32_t kPanelTris[54] = {4,  0, 1,  4,  1,  5,  5,  1,  2,  5,  2,  6,  6,  2, 3, 6,  3, 7,
                                     8,  4, 5,  8,  5,  9,  10, 6,  7,  10, 7,  11, 12, 8, 9, 12, 9, 13,
                                     13, 9, 10, 13, 10, 14, 14, 10, 11, 14, 11, 15, 9,  5, 6, 9,  6, 10};
// Vertices 0 to 3 are the top row and 4 to 7 the bottom one; the left cap is the triangles 4,0,1
// and 4,1,5.
constexpr uint32_t kStretchHTris[18] = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7};
// Two vertices a row, four rows; the top cap is 2,0,1 and 2,1,3.
constexpr uint32_t kStretchVTris[18] = {2, 0, 1, 2, 1, 3, 4, 2, 3, 4, 3, 5, 6, 4, 5, 6, 5, 7};

// A unit ScreenPixels cannot convert is either read as a plain pixel number or thrown with its
// type name; nameFirst only sets the wording of the message.
float SlicePixels(Unit u, bool otherAsPixels, const char* error, bool nameFirst) {
    if (const std::optional<float> pixels = ScreenPixels(u)) return *pixels;
    if (otherAsPixels) return u.value;
    throw std::invalid_argument(nameFirst ? std::string(error) + UnitTypeName(u.type) + " implement"
                                          : std::string(error) + UnitTypeName(u.type));
}
} // namespace

Panel::Panel(Unit borderSize)
    : SlicedApi(4, 4, kPanelTris, borderSize) {}

Panel& Panel::SetBordrSize(Unit borderSize) {
    sliceSize_ = borderSize;
    MarkSliceChanged();
    return *this;
}

float Panel::ScreenSlice() const { return SlicePixels(sliceSize_, false, "Border size not ", true); }

// The first 48 indices are the eight outer cells at six each; the centre's six come last, so the
// shorter span drops just the centre.
Border::Border(Unit borderSize)
    : SlicedApi(4, 4, std::span<const uint32_t>(kPanelTris, 48), borderSize) {}

float Border::ScreenSlice() const { return SlicePixels(sliceSize_, true, "", true); }

StretchHorizontal::StretchHorizontal(Unit capSize)
    : SlicedApi(4, 2, kStretchHTris, capSize) {}

StretchHorizontal& StretchHorizontal::SetSprite(const AtlasSprite& sprite, Unit cap) {
    Height(sprite.Height);
    return SlicedApi::SetSprite(sprite, cap);
}

StretchHorizontal& StretchHorizontal::SetCapSize(Unit capSize) {
    sliceSize_ = capSize;
    MarkSliceChanged();
    return *this;
}

float StretchHorizontal::ScreenSlice() const {
    return SlicePixels(sliceSize_, false, "Cap size not implement ", false);
}

core::Vec2 StretchHorizontal::TextureSlice(Unit cap, const engine::Texture* texture, float uL,
                                           float uR) const {
    // Pixel caps become a share of the texture width: 24 on a 256-pixel texture gives 0.09375, or
    // -0.09375 when mirrored. Other units, or a missing texture, pass the number through
    // unchanged.
    float c =
        cap.type == UnitType::pixel && texture ? cap.value / static_cast<float>(texture->Width()) : cap.value;
    // A mirrored sprite runs right to left; its caps stay inside it.
    if (uL > uR) c = -c;
    return {c, 0.0f};
}

// Takes one colour a vertex, top row first. Without a render object the colours are dropped, not
// kept for later.
void StretchHorizontal::Paint(const core::Vec4 (&colors)[8]) {
    if (!renderObject_) return;
    PrepareMesh();
    Render_MeshColor(RMode_MeshColor::multiplay);
    mesh().SetColors(std::span<const engine::Color>(colors, 8));
}

StretchHorizontal& StretchHorizontal::GradientVertexPaint(const core::Vec4& l, const core::Vec4& c,
                                                          const core::Vec4& r) {
    // Both inner columns get c, so the middle cell is even along its length and the blend falls
    // within the caps.
    Paint({l, c, c, r, l, c, c, r});
    return *this;
}

StretchHorizontal& StretchHorizontal::VerticalGradientVertexPaint(const core::Vec4& t, const core::Vec4& b) {
    Paint({t, t, t, t, b, b, b, b});
    return *this;
}

StretchVertical::StretchVertical(Unit capSize)
    : SlicedApi(2, 4, kStretchVTris, capSize) {}

StretchVertical& StretchVertical::SetSprite(const AtlasSprite& sprite, Unit cap) {
    Width(sprite.Width);
    return SlicedApi::SetSprite(sprite, cap);
}

float StretchVertical::ScreenSlice() const {
    return SlicePixels(sliceSize_, false, "Cap size not implement ", false);
}

core::Vec2 StretchVertical::TextureSlice(Unit cap, const engine::Texture* texture, float, float) const {
    // A 16-pixel cap on a texture 128 high gives 0.125; the u edges play no part along v.
    return {0.0f, cap.type == UnitType::pixel && texture ? cap.value / static_cast<float>(texture->Height())
                                                         : cap.value};
}

} // namespace Nimbra::UI
