#pragma once
// Pictures that stretch without distorting their edges. Panel: nine slices, fixed
// corners, edges stretched along one axis, the centre along both. Border: the same
// frame without the centre. StretchHorizontal and StretchVertical: three slices in
// a row or a column. The slice size on screen is given at construction; the one in
// the texture with the sprite (a bare number is texture pixels).
//   New<Panel>(Points(40))->SetSprite(Atlas::Sprite("main", "panel"), 24).Size(600, 400).AppendTo(window);
#include "ui/drawables/SlicedElement.h"

namespace Nimbra::UI {

class Panel : public SlicedApi<Panel> {
public:
    explicit Panel(Unit borderSize);
    Panel& SetBordrSize(Unit borderSize);

protected:
    float ScreenSlice() const override;
};

class Border : public SlicedApi<Border> {
public:
    explicit Border(Unit borderSize);

protected:
    float ScreenSlice() const override;
};

class StretchHorizontal : public SlicedApi<StretchHorizontal> {
public:
    explicit StretchHorizontal(Unit capSize);
    // Also takes the sprite's height.
    StretchHorizontal& SetSprite(const AtlasSprite& sprite, Unit cap);
    StretchHorizontal& SetCapSize(Unit capSize);
    StretchHorizontal& GradientVertexPaint(const core::Vec4& left, const core::Vec4& center,
                                           const core::Vec4& right);
    StretchHorizontal& GradientVertexPaint(const core::Vec4& center, const core::Vec4& side) {
        return GradientVertexPaint(side, center, side);
    }
    StretchHorizontal& VerticalGradientVertexPaint(const core::Vec4& top, const core::Vec4& bottom);

protected:
    float ScreenSlice() const override;
    core::Vec2 TextureSlice(Unit cap, const engine::Texture* texture, float uL, float uR) const override;

private:
    void Paint(const core::Vec4 (&colors)[8]);
};

class StretchVertical : public SlicedApi<StretchVertical> {
public:
    explicit StretchVertical(Unit capSize);
    // Also takes the sprite's width.
    StretchVertical& SetSprite(const AtlasSprite& sprite, Unit cap);

protected:
    float ScreenSlice() const override;
    core::Vec2 TextureSlice(Unit cap, const engine::Texture* texture, float uL, float uR) const override;
};

} // namespace Nimbra::UI
