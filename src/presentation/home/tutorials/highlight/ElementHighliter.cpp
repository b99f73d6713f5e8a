/*
 * Draws a full-screen mesh with a hole over a target element and decides which touches the overlay
 * takes. The mesh has fixed triangles; SetTexture fills the texture coordinates, and RebuildMesh
 * moves the vertices. Update drives it each frame: it first checks that the target is still on
 * screen, then rebuilds if the target, the overlay's frame or the border sizes changed. Once the
 * target is lost, Update does nothing more until SetTarget gives a new one.
 */
#include "presentation/home/tutorials/highlight/ElementHighliter.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "ui/animation/KeyFrames.h"
#include "ui/elements/Metrics.h"
#include "ui/gui/GUI.h"
#include "ui/render/RenderObject.h"

#include <stdexcept>

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;

namespace {

constexpr int kGrid = 6;

// Makes two triangles for each of the 25 cells but the centre one: 24 * 6 = 144 indices, which
// must match TRIS_LENGTH. Cell 0 gives 0, 1, 6 and 1, 7, 6, both wound the same way.
std::array<uint32_t, ElementHighliter::TRIS_LENGTH> BuildTriangles() {
    std::array<uint32_t, ElementHighliter::TRIS_LENGTH> tris{};
    size_t i = 0;
    for (uint32_t r = 0; r < kGrid - 1; ++r) {
        for (uint32_t c = 0; c < kGrid - 1; ++c) {
            // The centre cell stays open: it is the hole.
            if (r == 2 && c == 2) continue;
            const uint32_t v = r * kGrid + c;
            for (uint32_t index : {v, v + 1, v + kGrid, v + 1, v + kGrid + 1, v + kGrid})
                tris[i++] = index;
        }
    }
    return tris;
}

// Only sizes in points or screen heights can be converted: 0.5 screen heights on a screen 1920
// high is 960 pixels.
float ToPixels(UI::Unit unit) {
    if (unit.type == UI::UnitType::points) return unit.value * UI::Metrics::pointScale;
    if (unit.type == UI::UnitType::screenHeight) return unit.value * UI::Metrics::screenHeight;
    throw std::invalid_argument(std::string("NotImplementet unit type ") + UI::UnitTypeName(unit.type));
}

} // namespace

ElementHighliter::ElementHighliter(UI::Element* target)
    : target_(target) {}

const std::array<uint32_t, ElementHighliter::TRIS_LENGTH>& ElementHighliter::Triangles() {
    static const std::array<uint32_t, TRIS_LENGTH> tris = BuildTriangles();
    return tris;
}

void ElementHighliter::SetUp() {
    Chain::SetUp();
    BaseInit();
    PrepareMesh();
}

void ElementHighliter::BaseInit() {
    // The colour starts with zero alpha, so the animation below fades the overlay in from clear.
    Style("width:100%;height:100%;z-index:680;color:#fff0;").SetName("tutorHighlight");
    AppendToRoot();
    Animate(kFadeSeconds, {core::Make<UI::Animations::Opacity>(visibleAlpha_)});
}

void ElementHighliter::PrepareMesh() {
    // Without a render object there is nothing to upload; the vertex and texture arrays are still
    // kept up to date.
    if (!renderObject_) return;
    engine::Mesh& m = mesh();
    m.SetDynamic(true);
    m.SetPositions(vertices_);
    m.SetUv0(uvs_);
    m.SetIndices(Triangles());
}

ElementHighliter& ElementHighliter::SetTarget(UI::Element* target) {
    target_ = target;
    // Clearing the flag lets an overlay that lost its target work again, and raise OnTargetLost
    // again for the new one.
    targetLost_ = false;
    _needRebuildMesh = true;
    return *this;
}

void ElementHighliter::SetVisibleAlpha(float alpha) {
    visibleAlpha_ = alpha;
    // Stops a running fade so that it does not compete with the new one over the alpha.
    StopAnimation(false);
    Animate(kFadeSeconds, {core::Make<UI::Animations::Opacity>(visibleAlpha_)});
}

// Only the first two types change the look here; onlySelection is just stored.
ElementHighliter& ElementHighliter::SetOverlayType(HighlighterOverlay type) {
    overlayType_ = type;
    if (type == HighlighterOverlay::transparent) {
        StopAnimation(false);
        SetColor(core::Vec4(1.0f, 1.0f, 1.0f, 0.0f));
    } else if (type == HighlighterOverlay::visible) {
        Animate(kFadeSeconds, {core::Make<UI::Animations::Opacity>(visibleAlpha_)});
    }
    return *this;
}

void ElementHighliter::SetSprite(const UI::AtlasSprite& sprite, UI::Unit spriteBorder, UI::Unit meshBorder,
                                 UI::Unit padding) {
    SetBorderSize(meshBorder, padding);
    SetTexture(sprite.Texture, core::Vec2(sprite.Uv.left, sprite.Uv.top),
               core::Vec2(sprite.Uv.right, sprite.Uv.bottom), sprite.Uv.unitType, spriteBorder);
}

void ElementHighliter::SetBorderSize(UI::Unit borderSizeUnit, UI::Unit paddingUnit) {
    _borderSize = ToPixels(borderSizeUnit);
    _paddingSize = ToPixels(paddingUnit);
    _borderSizeUnit = borderSizeUnit;
    _paddingSizeUnit = paddingUnit;
    _needRebuildMesh = true;
}

void ElementHighliter::SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                  UI::UnitType unit, UI::Unit spriteBorder) {
    if (material_) material_->SetTexture("_MainTex", texture);
    // A null texture is still passed to the material, but the texture coordinates stay as they
    // were, as there is no size to divide by.
    if (!texture) return;
    if (unit != UI::UnitType::uv)
        throw std::logic_error(std::string("Tutor highlihgter not support unit ") + UI::UnitTypeName(unit));
    core::Vec2 border(spriteBorder.value);
    // A 16 pixel border on a 512 by 256 texture becomes 0.03125 by 0.0625; a border in another
    // unit is used as it is.
    if (spriteBorder.type == UI::UnitType::pixel)
        border = core::Vec2(spriteBorder.value / static_cast<float>(texture->Width()),
                            spriteBorder.value / static_cast<float>(texture->Height()));
    // The outer cells read the sprite's edge colour a texel inside its edge: on the edge
    // itself the filter mixes in the atlas's clear padding and the dim comes out lighter.
    const core::Vec2 texel(1.0f / static_cast<float>(texture->Width()),
                           1.0f / static_cast<float>(texture->Height()));
    SetUV(UI::StyleRect(p0.x, p0.y, p1.x, p1.y, UI::UnitType::uv), border, texel);
    if (renderObject_) mesh().SetUv0(uvs_);
}

// The first two and last two columns share a coordinate, so the outer cells stretch one edge
// colour to the screen's edge while the band between shows the sprite's border. For x from 0 to
// 0.5, a border of 0.1 and an inset of 0.01, the columns read 0.01, 0.01, 0.1, 0.4, 0.49, 0.49.
void ElementHighliter::SetUV(const UI::StyleRect& rect, core::Vec2 border, core::Vec2 edgeInset) {
    const float x0 = rect.left, y0 = rect.top, x1 = rect.right, y1 = rect.bottom;
    const float ex = edgeInset.x, ey = edgeInset.y;
    const std::array<float, kGrid> us{x0 + ex, x0 + ex, x0 + border.x, x1 - border.x, x1 - ex, x1 - ex};
    // Texture rows run bottom up: the top edge has the larger v.
    const std::array<float, kGrid> vs{y0 - ey, y0 - ey, y0 - border.y, y1 + border.y, y1 + ey, y1 + ey};
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c)
            uvs_[static_cast<size_t>(r * kGrid + c)] =
                core::Vec2(us[static_cast<size_t>(c)], vs[static_cast<size_t>(r)]);
}

// Padding moves the hole's edges inward and the border grows outward from them. A target at x =
// 100, 200 wide, with padding 10 and border 20 gives a hole from 110 to 290 and a band out to 90
// and 310. The target must be larger than twice the padding, or the inner edges cross.
ElementHighliter::LayoutData ElementHighliter::GetLayout(core::Vec2 position, core::Vec2 size) const {
    LayoutData l;
    const float p = _paddingSize, b = _borderSize;
    l.LeftInner = position.x + p;
    l.LeftOuter = l.LeftInner - b;
    l.RightInner = position.x + size.x - p;
    l.RightOuter = l.RightInner + b;
    l.TopInner = position.y + p;
    l.TopOuter = l.TopInner - b;
    l.BottomInner = position.y + size.y - p;
    l.BottomOuter = l.BottomInner + b;
    return l;
}

// A target counts as gone when it is destroyed, when it or an ancestor is removed, or when its
// topmost parent is not the GUI's root. While the overlay has no GUI, the root check is skipped.
bool ElementHighliter::TargetOnScreen() const {
    const UI::Element* target = target_.Get();
    if (!target) return false;
    const UI::Element* top = target;
    for (const UI::Element* e = target; e; e = e->parentNode()) {
        if (e->IsRemoved()) return false;
        top = e;
    }
    const UI::GUI* gui = owner();
    return !gui || top == &gui->RootNode();
}

// True means the overlay takes the touch. The transparent type is tested first and claims every
// point, the target's included; otherwise points the target accepts fall through to it.
bool ElementHighliter::TestPoint(const core::Vec2& point) const {
    if (overlayType_ == HighlighterOverlay::transparent) return true;
    if (targetLost_) return false;
    const UI::Element* target = target_.Get();
    return !target || !target->TestPoint(point);
}

void ElementHighliter::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    if (IsRemoved()) return;
    if (!targetLost_ && !TargetOnScreen()) {
        // Set before the signal, so the loss is raised only once even if a handler leads back
        // here.
        targetLost_ = true;
        // A handler may drop the last outside reference to this overlay; this one keeps it alive
        // until the signal has finished.
        core::Ref<ElementHighliter> keep(this);
        OnTargetLost.Raise();
        return;
    }
    if (targetLost_) return;
    const UI::Element& target = *target_.Get();
    if (target.v2Position() != _targetPosition || target.v2Size() != _targetSize) _needRebuildMesh = true;
    // The outermost vertices lie on the overlay's own edges, so a change of its frame needs a
    // rebuild even when the target stays still.
    if (v2Position() != framePosition_ || v2Size() != frameSize_) _needRebuildMesh = true;
    if (_needRebuildMesh) RebuildMesh();
}

// Crosses six x values with six y values. With the hole from 110 to 290, a band of 20 and a frame
// 1080 wide, the columns stand at 0, 90, 110, 290, 310, 1080. The hole lies between the third and
// fourth, the cell BuildTriangles leaves out.
void ElementHighliter::GetVertexis(const LayoutData& layout) {
    // The overlay spans the screen; the mesh sits in its frame.
    const core::Vec2 origin = v2Position(), end = origin + v2Size();
    const std::array<float, kGrid> xs{origin.x,          layout.LeftOuter,  layout.LeftInner,
                                      layout.RightInner, layout.RightOuter, end.x};
    const std::array<float, kGrid> ys{origin.y,           layout.TopOuter,    layout.TopInner,
                                      layout.BottomInner, layout.BottomOuter, end.y};
    for (int r = 0; r < kGrid; ++r)
        for (int c = 0; c < kGrid; ++c)
            vertices_[static_cast<size_t>(r * kGrid + c)] = core::Vec3(
                xs[static_cast<size_t>(c)] - origin.x, ys[static_cast<size_t>(r)] - origin.y, 0.0f);
}

void ElementHighliter::RebuildMesh() {
    // Cleared at the start, so a handler of OnMeshRebuilded that changes the target or border gets
    // another rebuild on the next Update.
    _needRebuildMesh = false;
    // Needs a living target; Update checks for one just before calling.
    const UI::Element& target = *target_.Get();
    _targetPosition = target.v2Position();
    _targetSize = target.v2Size();
    framePosition_ = v2Position();
    frameSize_ = v2Size();
    layout_ = GetLayout(_targetPosition, _targetSize);
    GetVertexis(layout_);
    if (renderObject_) {
        engine::Mesh& m = mesh();
        m.SetPositions(vertices_);
        m.RecalculateNormals();
    }
    OnMeshRebuilded.Raise();
}

void ElementHighliter::OnRelease() {
    // Dropping the handlers here also lets go of whatever they captured.
    OnMeshRebuilded.Clear();
    OnTargetLost.Clear();
    Chain::OnRelease();
}

} // namespace Tarvok::GUI::Tutorial
