#pragma once
// The layout parameters of one text: its size, area, alignment, line spacing and
// colour filling. The owner sets needRebuild on every change and clears it after
// rebuilding. The build writes calculatedSize and, when asked, the pen position
// after every character (indexed in UTF-16 units).
#include "ui/elements/Unit.h"
#include "ui/text/layout/TextEnums.h"

#include "core/Math.h"

#include <vector>

namespace Nimbra::UI {

// The part of the parameters that inline tags change; clones carry only these.
struct TextStyle {
    Unit charSize{10.0f};
    float kerning = 1.0f;
    float lineHeight = 1.0f;
    float lineOffset = 0.0f;
    core::Vec4 textColor{1.0f};
    core::Vec4 textColor2{1.0f};
    FontColorFilling colorFilling = FontColorFilling::none;
    TextAlign align = TextAlign::left;
    TextVAlign valign = TextVAlign::top;
    core::Vec2 areaSize{-1.0f, -1.0f};
    bool multyline = true;
};

class TextRenderingParams {
public:
    static TextRenderingParams Default() { return {}; }
    // A record with the style and the tab stops; no snapping and no position map.
    TextRenderingParams CloneBaseData() const;

    Unit charSize() const { return style.charSize; }
    void charSize(Unit size) {
        style.charSize = size;
        needRebuild = true;
    }

    bool needRebuild = true;
    bool generatePositionMap = false;
    std::vector<core::Vec2> charPosition;
    core::Vec2 calculatedSize{0.0f};
    bool pixelSnap = false;
    std::vector<float> columnsOffset;
    TextStyle style;
};

} // namespace Nimbra::UI
