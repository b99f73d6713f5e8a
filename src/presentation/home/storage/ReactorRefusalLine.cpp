/*
 * Builds a strip that starts hidden and whose text and visibility are afterwards changed together
 * by Say.
 */
#include "presentation/home/storage/ReactorRefusalLine.h"

#include "presentation/kit/params/UIParams.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

void ReactorRefusalLine::SetUp() {
    Chain::SetUp();
    // Under the place of the quantity's refusal message, above the mode line.
    Style("center:0;top:1166;width:100%;height:58;color:#06101ccc;z-index:10;")
        .SetName("_refusalBack")
        .Hide();
    label_ = UI::New<UI::Label>(GUI::UIParams::mainFont(), UI::Unit(38.0f, UI::UnitType::points),
                                UI::TextAlign::center, UI::TextVAlign::top);
    label_->SetColor(kColor);
    label_->Style("top:8;center:0;width:100%;").SetName("_refusalLabel").AppendTo(*this);
}

// Needs SetUp to have run, since that creates the label. Hiding leaves the old text in place; the
// next shown key replaces it before the strip appears.
void ReactorRefusalLine::Say(const char* key, bool blockShown) {
    if (key && blockShown) {
        label_->SetTextByID(key);
        Show();
    } else {
        Hide();
    }
}

} // namespace Tarvok::Emvironments::Base
