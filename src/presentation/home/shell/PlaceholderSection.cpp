/*
 * Shows a single centred caption on an otherwise plain page, using the text handed to the
 * constructor. The text is stored first because the label does not exist until SetUp runs.
 */
#include "presentation/home/shell/PlaceholderSection.h"

#include "presentation/kit/params/UIParams.h"
#include "ui/text/label/Label.h"

namespace Tarvok::Emvironments::Base {

namespace UI = Nimbra::UI;

PlaceholderSection::PlaceholderSection(std::string caption)
    : text_(std::move(caption)) {}

PlaceholderSection::~PlaceholderSection() = default;

void PlaceholderSection::SetUp() {
    Section::SetUp();
    // Placed 300 from the top across the full width, and ignores events so it takes no touches.
    caption_ = UI::New<UI::Label>(GUI::UIParams::titleFont(), UI::Unit(kCaptionPoints, UI::UnitType::points),
                                  UI::TextAlign::center, UI::TextVAlign::top)
                   ->Style("center:0;top:300;width:100%;")
                   .SetName("_label")
                   .IgnoreEvents(true)
                   .AppendTo(*this)
                   .Ref();
    caption_->SetText(text_);
}

} // namespace Tarvok::Emvironments::Base
