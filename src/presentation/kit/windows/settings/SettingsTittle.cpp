/*
 * Builds a section heading: a left-aligned label with a coloured block before the text and a line
 * sprite below. The text is set by key with Marked passed along as a function, so the block is
 * added to whatever text the key yields, also after a change of language.
 */
#include "presentation/kit/windows/settings/SettingsTittle.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::Emvironments::Battle {

namespace UI = Nimbra::UI;

namespace {
std::string Marked(const std::string& text) { return std::string(SettingsTittle::kBlockPrefix) + text; }
} // namespace

SettingsTittle::~SettingsTittle() = default;

void SettingsTittle::SetUp() {
    Chain::SetUp();
    // The element's name takes the text once, so it stays in the language of setup.
    Style("width:100%;height:100;")
        .SetName("tittle: " + Nimbra::Common::Localization::GetString(localStringID_));
    levelLabel_ = UI::New<UI::Label>(GUI::UIParams::titleFont(), UI::Unit(65.0f, UI::UnitType::points),
                                     UI::TextAlign::left, UI::TextVAlign::top)
                      ->Style("width:1055;center:0;")
                      .Top(0.0f)
                      .SetName("_levelLabel")
                      .AppendTo(*this)
                      .Ref();
    levelLabel_->SetColorFilling(core::Vec4(1.0f), UI::FontColorFilling::solid);
    levelLabel_->SetColor(kTitleColor);
    // An argument list that is present but empty still takes the formatted path; only an absent
    // one goes the plain way.
    if (_formatedObj) {
        levelLabel_->SetFormatedTextByID(localStringID_, Marked, *_formatedObj);
    } else {
        levelLabel_->SetTextByID(localStringID_, Marked);
    }
    // From 84 with a height of 8 the line ends at 92, inside the title's 100. At 1085 wide it
    // reaches 15 past the label on each side.
    levelLine_ = UI::New<UI::TexturedRect>()
                     ->SetSprite(UI::Atlas::Sprite("main", "window.h.line"))
                     .Style("center:0;width:1085;height:8;")
                     .Top(84.0f)
                     .SetName("_levelLine")
                     .AppendTo(*this)
                     .Ref();
}

} // namespace Tarvok::Emvironments::Battle
