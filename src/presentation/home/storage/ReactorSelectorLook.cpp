/*
 * Gives a selector window its title, edge strips and scrolling zone, and supplies the grid
 * arithmetic for the tiles in that zone. PlaceTile and ListHeight share the same row step and
 * first-row offset, so they have to change together.
 */
#include "presentation/home/storage/ReactorSelectorLook.h"

#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Metrics.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

void ReactorSelectorLook::Apply(GUI::Components::FullScreenWindow& window, const std::string& titleKey) {
    window.titleLabel().SetTextByID(titleKey, [](const std::string& text) { return "\u2588 " + text; });
    // Same colour with zero alpha, so the gradients fade out without shifting in hue.
    const core::Vec4 clear(kStripColor.r, kStripColor.g, kStripColor.b, 0.0f);
    UI::New<UI::TexturedRect>()
        ->Style("top:227;center:0;width:100%;height:100;z-index:39;")
        .SetColor(kStripColor)
        .SetName("topBackground")
        .AppendTo(window);
    // Starts at 327, exactly where the solid strip ends (227 plus 100), so the two join without a
    // gap.
    UI::New<UI::TexturedRect>()
        ->Style("top:327;center:0;width:100%;height:40;z-index:39;")
        .VerticalGradient(kStripColor, clear)
        .SetName("topBackgroundGradient")
        .AppendTo(window);
    UI::New<UI::TexturedRect>()
        ->Style("bottom:365;center:0;width:100%;height:50;z-index:39;")
        .VerticalGradient(clear, kStripColor)
        .SetName("_bottomBackgroundGradient")
        .AppendTo(window);
}

core::Ref<UI::ScrollingZoneVertical> ReactorSelectorLook::AddZone(GUI::Components::FullScreenWindow& window,
                                                                  const std::string& name) {
    return UI::New<UI::ScrollingZoneVertical>()
        ->Style("top:250;center:0;width:100%;height:1920;")
        .SetName(name)
        .AppendTo(window)
        .Ref();
}

// Centres the columns around the middle of the parent. With 4 columns, index 5 falls in row 1 at
// column 1 - 1.5 = -0.5, half a step left of centre. The column count must be positive.
void ReactorSelectorLook::PlaceTile(Nimbra::UI::Element& tile, int index, int columns, float columnPoints) {
    const float column = static_cast<float>(index % columns) - 0.5f * static_cast<float>(columns - 1);
    tile.Top(static_cast<float>(index / columns) * kRowStepPoints + kFirstRowPoints)
        .Center(column * columnPoints);
}

float ReactorSelectorLook::ListHeight(int count, int columns) {
    // Rounds up so that a partly filled row counts: 7 tiles in 3 columns need 3 rows. An empty
    // list has 0 rows and keeps only the first-row offset.
    const int rows = (count + columns - 1) / columns;
    // Tiles are placed in points, and the scale converts the sum for the caller.
    return Nimbra::UI::Metrics::pointScale * (static_cast<float>(rows) * kRowStepPoints + kFirstRowPoints);
}

} // namespace Tarvok::Emvironments::Base
