/*
 * Turns a slider's size, sprites and value offset into one mesh, and a finger's place into a
 * fraction of the track. Size and value changes both end in Rebuild(), which recomputes the corner
 * positions from currentOffset_. The finger works the other way: its position becomes 0..1 and
 * goes through FingerAt() to the typed slider, which updates the offset and rebuilds. Uv and
 * indices are uploaded only by the first rebuild that has a render object, from the sprites as
 * they stand then.
 */
#include "ui/controls/SimpleSlider.h"

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "ui/elements/ScreenPixels.h"
#include "ui/input/FingerTouchState.h"
#include "ui/render/RenderObject.h"

#include <algorithm>
#include <cmath>

namespace Nimbra::UI::Advanced {

namespace {
// Vertices 0-7 are the track and 8-11 the runner. The 18 entries not listed are zero, and a
// triangle with three equal corners draws nothing.
constexpr uint32_t kTris[42] = {4, 0, 1, 4, 1, 5, 5, 1, 2, 5, 2, 6, 6, 2, 3, 6, 3, 7, 10, 8, 9, 10, 9, 11};
// With a bar, 0-7 are the track, 8-15 the bar and 16-19 the runner, so the runner's indices move
// up by 8.
constexpr uint32_t kTrisPB[42] = {4,  0,  1,  4,  1,  5,  5,  1,  2,  5,  2,  6,  6,  2,
                                  3,  6,  3,  7,  12, 8,  9,  12, 9,  13, 13, 9,  10, 13,
                                  10, 14, 14, 10, 11, 14, 11, 15, 18, 16, 17, 18, 17, 19};
// Scratch buffers: each rebuild fills them and its mesh copies them.
core::Vec3 sVertex[20];
core::Vec2 sUV[20];

// Rounds to a whole number; in the default rounding mode a tie goes to the even one, so 2.5 gives
// 2 and 3.5 gives 4.
float Half(float v) { return std::nearbyint(v); }
} // namespace

SliderBase::SliderBase(bool useProgressBar)
    : useProgressBar_(useProgressBar) {}

void SliderBase::SetUp() {
    MeshRendererElement::SetUp();
    if (renderObject_) renderObject_->mesh().SetDynamic(true);
    OnFingerDown([](Element& e, Event& ev) {
        auto& self = static_cast<SliderBase&>(e);
        FingerTouchState* finger = ev.touchState();
        // One finger at a time: a second press is ignored until the first finger has ended.
        if (!finger || self.fingerBuisy_) return;
        self.fingerBuisy_ = true;
        // Kept alive until the finger lets go, even when removed meanwhile.
        core::Ref<SliderBase> keep(&self);
        finger->onUpdate.Connect([keep](FingerTouchState& f) {
            const float W = keep->v2Size().x - 2.0f * keep->padding_;
            // The padding is no part of the range: at width 600 and padding 30, a finger 300 from
            // the left edge gives 270 / 540 = 0.5. A zero inner width yields 0 instead of a
            // division by zero.
            float at = W != 0.0f
                           ? (keep->FromScreen(f.position).x - keep->v2Position().x - keep->padding_) / W
                           : 0.0f;
            keep->FingerAt(std::clamp(at, 0.0f, 1.0f));
        });
        finger->onEnded.Connect([keep](FingerTouchState&) {
            // Cleared before FingerEnded(), so completion handlers already see the slider as free.
            keep->fingerBuisy_ = false;
            keep->FingerEnded();
        });
    });
}

float SliderBase::TransformUnit(float value, UnitType type) {
    if (const std::optional<float> pixels = ScreenPixels(Unit{value, type})) return *pixels;
    throw std::invalid_argument(std::string("Unit ") + UnitTypeName(type) + " not supported");
}

SliderBase& SliderBase::SetStretch(Unit capSize, Unit capOffset, const AtlasSprite& sprite, Unit spriteCap) {
    texture_ = sprite.Texture;
    stretchCapSize = capSize;
    stretchCapPadding = capOffset;
    spriteCapSize = spriteCap;
    stretchSprite_ = sprite;
    Height(sprite.Height);
    if (material_) material_->SetTexture("_MainTex", texture_);
    padding_ = TransformUnit(capOffset);
    return *this;
}

SliderBase& SliderBase::SetProgressBar(Unit capSize, Unit topOffset, const AtlasSprite& sprite,
                                       Unit spriteCap) {
    progressBarCapSize = capSize;
    progressBarTopOffset = topOffset;
    spritePBCapSize = spriteCap;
    progressBarSprite_ = sprite;
    texture_ = sprite.Texture;
    if (material_) material_->SetTexture("_MainTex", texture_);
    return *this;
}

SliderBase& SliderBase::SetRunner(Unit runnerOffset, const AtlasSprite& sprite) {
    runnerOffset_ = runnerOffset;
    runnerSprite_ = sprite;
    return *this;
}

void SliderBase::ApplySize(const core::Vec2& size) {
    // Measured against the old size, so it must come before the base call. The squared length is
    // compared, which skips changes below about 0.00001.
    const core::Vec2 d = size - v2Size();
    if (IsRemoved() || d.x * d.x + d.y * d.y < 9.9999994e-11f) return;
    Element::ApplySize(size);
    Rebuild();
}

// Fills uv in the vertex order of Rebuild(): for each strip four top corners, then four bottom
// ones, and the runner's four last.
void SliderBase::PrepareUvAndTriangles(std::span<core::Vec2> uv) {
    const float texW = texture_ ? static_cast<float>(texture_->Width()) : 1.0f;
    // A pixel cap is divided by the texture width, so 12 pixels of 1024 become about 0.0117; any
    // other unit is taken as a uv fraction already.
    auto capUv = [&](Unit c) { return c.type == UnitType::pixel ? c.value / texW : c.value; };
    auto stretch = [&](const AtlasSprite& s, Unit cap, size_t at) {
        const StyleRect& r = s.Uv;
        const float c = capUv(cap);
        const float us[4] = {r.left, r.left + c, r.right - c, r.right};
        for (int i = 0; i < 4; ++i) {
            uv[at + static_cast<size_t>(i)] = {us[i], r.top};
            uv[at + 4 + static_cast<size_t>(i)] = {us[i], r.bottom};
        }
    };
    stretch(stretchSprite_, spriteCapSize, 0);
    size_t at = 8;
    if (useProgressBar_) {
        stretch(progressBarSprite_, spritePBCapSize, 8);
        at = 16;
    }
    const StyleRect& r = runnerSprite_.Uv;
    uv[at] = {r.left, r.top};
    uv[at + 1] = {r.right, r.top};
    uv[at + 2] = {r.left, r.bottom};
    uv[at + 3] = {r.right, r.bottom};
}

void SliderBase::Rebuild() {
    // A slider removed under a finger has handed its mesh back: nothing to draw into.
    if (!renderObject_) return;
    const size_t count = useProgressBar_ ? 20 : 12;
    const float W = v2Size().x, H = v2Size().y;
    size_t i = 0;
    auto row = [&](const float(&xs)[4]) {
        for (float y : {0.0f, H})
            for (float x : xs)
                sVertex[i++] = {x, y, 0.0f};
    };
    const float c = TransformUnit(stretchCapSize);
    row({0.0f, c, W - c, W});
    if (useProgressBar_) {
        const float pc = TransformUnit(progressBarCapSize);
        // Length of the filled part, rounded so that its right edge moves in whole steps.
        const float b = Half(currentOffset_ * (W - 2.0f * padding_));
        row({padding_, padding_ + pc, padding_ + b - pc, padding_ + b});
    }
    const float p = TransformUnit(stretchCapPadding);
    const float w = TransformUnit(runnerSprite_.Width), h = TransformUnit(runnerSprite_.Height);
    // Centres the runner on the value: with W 600, p 30, w 40 and offset 0.5, x is 30 + 270 - 20 =
    // 280.
    const float x = Half(p + (W - 2.0f * p) * currentOffset_ - w / 2.0f),
                y = Half(TransformUnit(runnerOffset_));
    sVertex[i++] = {x, y, 0.0f};
    sVertex[i++] = {x + Half(w), y, 0.0f};
    sVertex[i++] = {x, y + Half(h), 0.0f};
    sVertex[i++] = {x + Half(w), y + Half(h), 0.0f};
    engine::Mesh& m = mesh();
    if (!meshInited) {
        meshInited = true;
        PrepareUvAndTriangles(std::span<core::Vec2>(sUV, count));
        m.SetPositions(std::span<const core::Vec3>(sVertex, count));
        m.SetUv0(std::span<const core::Vec2>(sUV, count));
        m.SetIndices(useProgressBar_ ? std::span<const uint32_t>(kTrisPB) : std::span<const uint32_t>(kTris));
        return;
    }
    // Later rebuilds move corners only; the vertex count is fixed by useProgressBar_, so the
    // uploaded indices still fit.
    m.SetPositions(std::span<const core::Vec3>(sVertex, count));
}

} // namespace Nimbra::UI::Advanced
