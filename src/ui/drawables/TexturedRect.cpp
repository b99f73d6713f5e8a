/*
 * Draws a single quad and keeps its mesh, texture and optional sprite animator in step with
 * layout. Layout reaches it through ApplySize, which rewrites the corners; pictures end in the
 * four-argument ApplyTexture, which turns pixel or uv rectangles into four uv. Whichever comes
 * first has PrepareMesh fill the whole mesh, and later calls upload only the part that changed.
 * Corners pass through a static buffer shared between quads, so they must be written and uploaded
 * in one go.
 */
#include "ui/drawables/TexturedRect.h"

#include "framework/bundles/AsyncTexture.h"

#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "framework/develop/DevTools.h"
#include "ui/drawables/SpriteAnimator.h"
#include "ui/render/RenderObject.h"

#include <fmt/format.h>

namespace Nimbra::UI {

namespace {
// Work buffers: each quad writes its values here and its mesh copies them.
core::Vec3 sVertex[4];
// Two triangles that share the diagonal from vertex 0 to vertex 2.
const uint32_t kTris[6] = {0, 1, 2, 0, 2, 3};
// Billboards draw on the default engine layer, other 3-D quads on the next one.
constexpr int kBillboardLayer = 0;
} // namespace

TexturedRectBase::~TexturedRectBase() = default;

// The pivot is in the same pixels as the size and becomes the mesh origin: a 100 by 40 quad with
// pivot (50, 20) runs from (-50, -20) to (50, 20).
void TexturedRectBase::WriteCorners() {
    const core::Vec2 s = v2Size(), p = _pivot;
    sVertex[0] = {-p.x, -p.y, 0.0f};
    sVertex[1] = {s.x - p.x, -p.y, 0.0f};
    sVertex[2] = {s.x - p.x, s.y - p.y, 0.0f};
    sVertex[3] = {-p.x, s.y - p.y, 0.0f};
}

void TexturedRectBase::PrepareMesh() {
    // Without a render object meshInited stays false, so a later call can still fill the mesh.
    if (meshInited || !renderObject_) return;
    meshInited = true;
    engine::Mesh& m = mesh();
    WriteCorners();
    m.SetPositions(sVertex);
    m.SetUv0(uv_);
    m.SetIndices(kTris);
    if (_colored) m.SetColors(std::span<const engine::Color>(colors_));
}

void TexturedRectBase::ApplySize(const core::Vec2& size) {
    if (IsRemoved() || !renderObject_) return;
    const core::Vec2 d = size - v2Size();
    if (d.x * d.x + d.y * d.y < 1e-10f && !pivotChanged_) return;
    Element::ApplySize(size);
    pivotChanged_ = false;
    if (!meshInited) {
        // PrepareMesh writes the corners itself, from the size Element::ApplySize has just stored,
        // so nothing is left to upload.
        PrepareMesh();
        return;
    }
    WriteCorners();
    mesh().SetPositions(sVertex);
}

void TexturedRectBase::ApplyPivot(const core::Vec2& pivot) {
    _pivot = pivot;
    // A new pivot leaves the size alone, and without this flag ApplySize would return early and
    // keep the old corners.
    pivotChanged_ = true;
    Invalidate();
}

void TexturedRectBase::ApplyTexture(core::Ref<engine::Texture> texture) {
    if (!texture) throw std::invalid_argument("SetTexture needs a texture");
    const core::Vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
    ApplyTexture(std::move(texture), core::Vec2(0.0f), size, UnitType::pixel);
}

void TexturedRectBase::ApplyTexture(const core::Ref<Bundles::AsyncTexture>& texture, const StyleRect& rect) {
    if (!texture) throw std::invalid_argument("SetTexture needs a texture");
    // The texture may arrive after the quad is gone: a freed quad is skipped, and a
    // removed one reports as any SetTexture on it does.
    texture->Using(
        [quad = core::Weak<TexturedRectBase>(this), rect](const core::Ref<engine::Texture>& delivered) {
            // The strong reference keeps the quad alive until the call is done.
            if (core::Ref<TexturedRectBase> self = quad.Lock())
                self->ApplyTexture(delivered, rect.topLeft(), rect.bottomRight(), rect.unitType);
        });
}

void TexturedRectBase::ApplyTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1,
                                    UnitType unit) {
    if (IsRemoved() || !material_) {
        core::Log::Warning("Set Texture to removed TextureRect");
        return;
    }
    if (texture) {
        material_->SetTexture("_MainTex", texture);
    } else {
        texture = material_->GetTexture("_MainTex");
        // Pixel coordinates need the texture's size to become uv, so without one there is nothing
        // to work out. A uv rectangle can go on, as it needs no size.
        if (!texture && unit == UnitType::pixel) return;
    }
    texture_ = texture;
    float uL, vT, uR, vB;
    if (unit == UnitType::uv) {
        uL = p0.x, vT = p0.y, uR = p1.x, vB = p1.y;
    } else if (unit == UnitType::pixel) {
        const float W = static_cast<float>(texture->Width()), H = static_cast<float>(texture->Height());
        // Pixel y counts down from the top and v counts up from the bottom. On a 64 by 64 texture,
        // (16, 0) to (32, 16) gives u 0.25 to 0.5 and v 1 to 0.75.
        uL = p0.x / W, vT = (H - p0.y) / H, uR = p1.x / W, vB = (H - p1.y) / H;
    } else {
        Develop::DevTools::Report(fmt::format("invalid texture coordinat type for gui #{}", iUID()), "",
                                  Develop::ReportLevel::warning);
        return;
    }
    // Same order as the corners in WriteCorners; changing one without the other would turn or
    // mirror the picture.
    uv_ = {core::Vec2(uL, vT), core::Vec2(uR, vT), core::Vec2(uR, vB), core::Vec2(uL, vB)};
    if (!meshInited) {
        PrepareMesh();
        return;
    }
    mesh().SetUv0(uv_);
}

void TexturedRectBase::ApplySprite(const AtlasSprite& sprite, SpriteSetMode mode, int clumpH, int) {
    if (mode != SpriteSetMode::textureOnly && mode != SpriteSetMode::textureAndSize) return;
    StyleRect uv = sprite.Uv;
    if (clumpH != 0 && sprite.Texture) {
        // The inset is taken off both sides: a clumpH of 1 on a 128 pixel wide texture moves each
        // edge in by 1/128, so the sampled strip is 2 pixels narrower.
        const float du = static_cast<float>(clumpH) / static_cast<float>(sprite.Texture->Width());
        uv.left += du;
        uv.right -= du;
    }
    if (sprite.Uv.unitType == UnitType::uv) {
        ApplyTexture(sprite.Texture, uv.topLeft(), uv.bottomRight(), UnitType::uv);
    } else if (material_ && !IsRemoved()) {
        // The placeholder of a missing sprite: a white texture, on which any uv look the same.
        material_->SetTexture("_MainTex", sprite.Texture);
        texture_ = sprite.Texture;
    }
    if (mode == SpriteSetMode::textureAndSize) Width(sprite.Width).Height(sprite.Height);
}

void TexturedRectBase::ApplyVertexPaint(const std::array<core::Vec4, 4>* colors) {
    if (!renderObject_) return;
    // The mesh must have its corners before colours are added to it.
    PrepareMesh();
    if (colors) {
        // The render mode is switched only when painting starts; repainting a coloured quad just
        // replaces the four colours.
        if (!_colored) Render_MeshColor(RMode_MeshColor::multiplay);
        _colored = true;
        colors_ = *colors;
        mesh().SetColors(std::span<const engine::Color>(colors_));
    } else {
        Render_MeshColor(RMode_MeshColor::disabled);
        _colored = false;
    }
}

// The quad owns the animator, so the returned reference is good only as long as the quad lives. A
// second call throws rather than replace an animator that callers may still hold.
SpriteAnimator& TexturedRectBase::PrepareAnimator() {
    if (_spriteAnimator) throw std::logic_error("Spote animator already exists");
    _spriteAnimator = std::make_unique<SpriteAnimator>(*this);
    return *_spriteAnimator;
}

void TexturedRectBase::ApplyBillboard() {
    // Set before any layer is chosen, because Become3D picks the layer by this flag. A quad that
    // is already 3-D only has its layer changed.
    _isBillBoard = true;
    if (is3d()) {
        SetLayer(kBillboardLayer);
        return;
    }
    SetAs3D();
}

void TexturedRectBase::Become3D() { SetLayer(_isBillBoard ? kBillboardLayer : kDefaultLayer3d); }

void TexturedRectBase::Update(float deltaSeconds) {
    Element::Update(deltaSeconds);
    // A hidden quad's animation stands still and goes on from the same frame once the quad is
    // visible again.
    if (_spriteAnimator && realVisible()) _spriteAnimator->Update(deltaSeconds);
}

} // namespace Nimbra::UI
