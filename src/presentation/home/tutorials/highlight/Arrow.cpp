/*
 * Draws a pointer that swings around a fixed anchor, so whoever places the arrow moves only the
 * anchor.
 */
#include "presentation/home/tutorials/highlight/Arrow.h"

#include "ui/drawables/Atlas.h"
#include "ui/elements/Metrics.h"

#include <cmath>

namespace Tarvok::GUI::Tutorial {

namespace UI = Nimbra::UI;

void Arrow::SetUp() {
    Chain::SetUp();
    Style("width:0px;height:0px;").SetName("Arrow").IgnoreEvents(true);
    _picture = UI::New<UI::TexturedRect>()
                   ->SetSprite(UI::Atlas::Sprite("main", "tutorial.arrow"))
                   .Style("center:0px;middle:0px;")
                   .SetName("_picture")
                   .IgnoreEvents(true)
                   .AppendTo(*this)
                   .Ref();
    // The anchor has no size, so the picture lies wholly outside its frame.
    _picture->SetOuter(true, nullptr);
}

void Arrow::Update(float deltaSeconds) {
    Chain::Update(deltaSeconds);
    time += kSpeed * deltaSeconds;
    // The cosine starts near 1, at one end of the swing; on a screen 1920 pixels high the offset
    // runs between 19.2 and -19.2.
    offset_ = std::cos(time) * kAmplitudeOfHeight * UI::Metrics::screenHeight;
    _picture->Middle(UI::Unit(offset_, UI::UnitType::pixel));
}

} // namespace Tarvok::GUI::Tutorial
