#pragma once
// The base of the panels, borders and stretches: a grid of vertices whose outer
// slices keep their size while the inner ones stretch. A class gives its grid shape,
// its triangles and how its slice sizes are read; the rest is shared.
#include "ui/drawables/AtlasSprite.h"
#include "ui/render/MeshRendererElement.h"

#include <span>

namespace Nimbra::UI {

class SlicedElement : public MeshRendererElement {
public:
    engine::Texture* texture() const { return texture_.Get(); }
    // The grid's uv as last worked out, row by row.
    std::span<const core::Vec2> uv() const { return {uv_, static_cast<size_t>(columns_ * rows_)}; }
    std::span<const core::Vec3> vertices() const;

    void ApplySlicedTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1, UnitType unit,
                            Unit sliceWidth);

protected:
    SlicedElement(int columns, int rows, std::span<const uint32_t> triangles, Unit sliceSize);

    // Slice size on screen in pixels; throws for a unit the class does not take.
    virtual float ScreenSlice() const = 0;
    // Slice size in uv along u and v from the width given with the sprite.
    virtual core::Vec2 TextureSlice(Unit width, const engine::Texture* texture, float uL, float uR) const;
    void ApplySize(const core::Vec2& size) override;
    // Rebuild at the next layout even without a size change.
    void MarkSliceChanged() {
        sliceChanged_ = true;
        Invalidate();
    }
    void PrepareMesh();

    Unit sliceSize_;

private:
    void WriteVertices(float s);
    void WriteUv(float uL, float vT, float uR, float vB, core::Vec2 c);

    int columns_, rows_;
    std::span<const uint32_t> triangles_;
    core::Ref<engine::Texture> texture_;
    bool meshInited_ = false;
    bool sliceChanged_ = true;
    core::Vec2 uv_[16]{};
};

// The element's setters keep the derived type; the sprite setters too.
template <class Self>
class SlicedApi : public Chain<Self, SlicedElement> {
public:
    using Chain<Self, SlicedElement>::Chain;
    // The width is in texture pixels when given as a bare number.
    Self& SetSprite(const AtlasSprite& sprite, Unit width) {
        this->ApplySlicedTexture(sprite.Texture, sprite.Uv.topLeft(), sprite.Uv.bottomRight(),
                                 sprite.Uv.unitType, width);
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(core::Ref<engine::Texture> texture, const StyleRect& rect, Unit width) {
        this->ApplySlicedTexture(std::move(texture), rect.topLeft(), rect.bottomRight(), rect.unitType,
                                 width);
        return static_cast<Self&>(*this);
    }
    Self& SetTexture(core::Ref<engine::Texture> texture, core::Vec2 p0, core::Vec2 p1, UnitType unit,
                     Unit width) {
        this->ApplySlicedTexture(std::move(texture), p0, p1, unit, width);
        return static_cast<Self&>(*this);
    }
};

} // namespace Nimbra::UI
