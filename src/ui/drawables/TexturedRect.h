#pragma once
// One quad: a sprite, a rectangle of a texture, or with no texture a plain or
// vertex-coloured rectangle. Corners follow the laid-out size and the pivot.
//   New<TexturedRect>()->SetSprite(Atlas::Sprite("main", "coin"), SpriteSetMode::textureAndSize)
//       .Center(0).Top(40).AppendTo(panel);
#include "engine/render/Texture.h"
#include "ui/drawables/AtlasSprite.h"
#include "ui/drawables/SpriteAnimator.h"
#include "ui/render/MeshRendererElement.h"

#include <array>
#include <memory>

namespace Nimbra::Bundles {
class AsyncTexture;
}

namespace Nimbra::UI {

enum class SpriteSetMode : int { textureOnly = 0, textureAndSize = 1 };

// Setters of quads keep the derived type too: QuadChain<Self> for classes built on it.
template <class Self, class Base>
class QuadApi;

class TexturedRectBase : public MeshRendererElement {
public:
    using MeshRendererElement::MeshRendererElement;
    ~TexturedRectBase() override;

    void ApplySprite(const AtlasSprite& sprite, SpriteSetMode mode, int clumpH = 0, int clumpV = 0);
    // The rectangle from p0 (upper left) to p1 (lower right) in pixel or uv units.
    void ApplyTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1, UnitType unit);
    void ApplyTexture(core::Ref<engine::Texture> texture);
    // Shows the texture's placeholder now and the real texture when it arrives.
    void ApplyTexture(const core::Ref<Bundles::AsyncTexture>& texture, const StyleRect& rect);
    void ApplyVertexPaint(const std::array<core::Vec4, 4>* colors);
    void ApplyPivot(const core::Vec2& pivot);

    const core::Vec2& pivot() const { return _pivot; }
    engine::Texture* texture() const { return texture_.Get(); }
    // The four uv in vertex order (upper left, upper right, lower right, lower left).
    const std::array<core::Vec2, 4>& uv() const { return uv_; }
    SpriteAnimator* spriteAnimator() const { return _spriteAnimator.get(); }
    SpriteAnimator& PrepareAnimator();
    // A billboard is a 3-D quad that always faces the camera drawing it.
    void ApplyBillboard();
    bool isBillboard() const { return _isBillBoard; }

    void Update(float deltaSeconds) override;

protected:
    void ApplySize(const core::Vec2& size) override;
    void Become3D() override;
    // A removed quad draws nothing: it lets go of its picture, which frees it once no
    // other holder is left, however long something keeps the quad itself.
    void OnRemoveElement() override { texture_.Reset(); }

private:
    void PrepareMesh();
    void WriteCorners();

    core::Vec2 _pivot{0.0f};
    bool pivotChanged_ = false;
    bool meshInited = false;
    core::Ref<engine::Texture> texture_;
    std::array<core::Vec2, 4> uv_{core::Vec2(0, 1), core::Vec2(1, 1), core::Vec2(1, 0), core::Vec2(0, 0)};
    bool _colored = false;
    bool _isBillBoard = false;
    std::array<core::Vec4, 4> colors_{};
    std::unique_ptr<SpriteAnimator> _spriteAnimator;
};

template <class Self, class Base = TexturedRectBase>
class QuadApi : public Chain<Self, Base> {
public:
    using Chain<Self, Base>::Chain;
    Self& SetSprite(const AtlasSprite& sprite, SpriteSetMode mode = SpriteSetMode::textureAndSize,
                    int clumpH = 0, int clumpV = 0) {
        this->ApplySprite(sprite, mode, clumpH, clumpV);
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(core::Ref<engine::Texture> texture) {
        this->ApplyTexture(std::move(texture));
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(core::Ref<engine::Texture> texture, const StyleRect& rect) {
        this->ApplyTexture(std::move(texture), rect.topLeft(), rect.bottomRight(), rect.unitType);
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(const core::Ref<Bundles::AsyncTexture>& texture, const StyleRect& rect) {
        this->ApplyTexture(texture, rect);
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1, UnitType unit) {
        this->ApplyTexture(std::move(texture), p0, p1, unit);
        return static_cast<Self&>(*this);
    }
    // Four colours in vertex order; a vertical gradient is two top and two bottom.
    Self& VertexPaint(const std::array<core::Vec4, 4>& colors) {
        this->ApplyVertexPaint(&colors);
        return static_cast<Self&>(*this);
    }
    Self& VertexPaint(std::nullptr_t) {
        this->ApplyVertexPaint(nullptr);
        return static_cast<Self&>(*this);
    }
    Self& VerticalGradient(const core::Vec4& top, const core::Vec4& bottom) {
        return VertexPaint(std::array<core::Vec4, 4>{top, top, bottom, bottom});
    }
    Self& SetPivot(const core::Vec2& pivot) {
        this->ApplyPivot(pivot);
        return static_cast<Self&>(*this);
    }
    // Makes the quad a 3-D billboard; every caller wants one, so the flag is not an argument.
    Self& SetAsBillboard() {
        this->ApplyBillboard();
        return static_cast<Self&>(*this);
    }
};

class TexturedRect : public QuadApi<TexturedRect> {
public:
    using QuadApi::QuadApi;
};

// A quad that fades in to a fixed opacity rather than to opaque: shades and veils.
class TransparentTexturedRect : public QuadApi<TransparentTexturedRect> {
public:
    explicit TransparentTexturedRect(float opacity)
        : baseOpacity(opacity) {}
    float baseOpacity;

protected:
    float fadeInOpacity() const override { return baseOpacity; }
};

} // namespace Nimbra::UI
