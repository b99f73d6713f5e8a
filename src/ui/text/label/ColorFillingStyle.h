#pragma once
// The colour filling of a text as one record: a solid colour or a vertical gradient
// (first colour at the top of each glyph, second at the bottom), optionally paired
// with the style the same widget shows while inactive.
#include "ui/text/layout/TextEnums.h"

#include "core/Math.h"
#include "core/Ref.h"

namespace Nimbra::UI {

class ColorFillingStyle : public core::Object {
public:
    ColorFillingStyle(const core::Vec4& firstColor, const core::Vec4& secondColor, FontColorFilling filling)
        : firstColor(firstColor)
        , secondColor(secondColor)
        , filling(filling) {}
    explicit ColorFillingStyle(const core::Vec4& firstColor)
        : ColorFillingStyle(firstColor, firstColor, FontColorFilling::solid) {}

    // Pairs the inactive look once; another filling kind or a second pairing is
    // refused with an error in the log.
    ColorFillingStyle& SetIactive(core::Ref<ColorFillingStyle> inactiveStyle);
    // The paired style, or this one (with an error) when none is paired.
    ColorFillingStyle& GetInactive();
    bool isInactiveSet() const { return static_cast<bool>(inactiveStyle_); }

    core::Vec4 firstColor;
    core::Vec4 secondColor;
    FontColorFilling filling;

private:
    core::Ref<ColorFillingStyle> inactiveStyle_;
};

} // namespace Nimbra::UI
