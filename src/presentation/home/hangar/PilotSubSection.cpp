/*
 * Fills the section's container with one tinted panel and puts a single localized label on it,
 * with no state or input handling of its own.
 */
#include "presentation/home/hangar/PilotSubSection.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

PilotSubSection::PilotSubSection() = default;
PilotSubSection::~PilotSubSection() = default;

void PilotSubSection::SetUp() {
    HangarSubSection::SetUp();
    SetName("PilotSubSection");
    // White with an alpha of hex 33, one fifth of full, so what lies behind shows through.
    auto& panel =
        UI::New<UI::TexturedRect>()->Style("width:100%;height:100%;color:#ffffff33;").AppendTo(Container());
    UI::New<UI::Label>(GUI::UIParams::mainFont(), UI::Unit(60.0f, UI::UnitType::points),
                       UI::TextAlign::center, UI::TextVAlign::top)
        ->Style("center:0;middle:-200;width:90%;")
        .SetName("label")
        .AppendTo(panel)
        .SetTextByID("hangar.pilot.temp");
}

} // namespace Tarvok::Emvironments::Base
