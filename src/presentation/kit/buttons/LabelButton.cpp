/*
 * Adds a main caption, and optionally a second one, to the nine-slice button. Two separate
 * mechanisms colour them: SetActive changes the filling style, while Hover and Out change the
 * tint, and each label has its own runner for both. SetUp makes the runners and the main label, so
 * it must come before the other methods. The second label is null until AddLabel or AddBottomLabel
 * creates it, and code touching it tests for that.
 */
#include "presentation/kit/buttons/LabelButton.h"

#include "core/Log.h"
#include "presentation/kit/labels/LabelTweens.h"
#include "presentation/kit/params/Fades.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/text/label/ColorFillingStyles.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }

// A tint needs a single colour, so a null filling or one that is not solid yields the fallback.
core::Vec4 SolidColor(const core::Ref<UI::ColorFillingStyle>& filling, const core::Vec4& fallback) {
    return filling && filling->filling == UI::FontColorFilling::solid ? filling->firstColor : fallback;
}
} // namespace

// Only stores its arguments; the text is resolved in SetUp. A null font stands for the default
// button font.
LabelButton::LabelButton(RectedButtonStyle style, float textSizePoints, std::string labelText,
                         bool stringByID, core::Ref<UI::Font> font,
                         std::optional<std::vector<UI::LabelArg>> formatedParams)
    : Chain(std::move(style), HoveringType::SizeAndStyle)
    , _formatedParams(std::move(formatedParams))
    , _labelText(std::move(labelText))
    , textSize(textSizePoints)
    , stringByID_(stringByID)
    , font_(std::move(font)) {}

void LabelButton::SetUp() {
    Chain::SetUp();
    CFS_main_active = UI::ColorFillingStyles::DefaultWhite();
    CFS_main_inactive = UI::ColorFillingStyles::DefaultWhite_Inactive();
    activeLabelColor = SolidColor(CFS_main_active, core::Vec4(1.0f));
    SetName("LabelButton " + std::to_string(iUID()));
    // One runner per label and effect, so starting a tint does not take over the runner of a
    // filling change, nor one label that of the other.
    mainTint_ = &MakeTweenRunner(*this);
    mainFill_ = &MakeTweenRunner(*this);
    addTint_ = &MakeTweenRunner(*this);
    addFill_ = &MakeTweenRunner(*this);
    // Starts transparent and is brought in by Appear. The vertical offset is a tenth of the text
    // size, negated: size 40 gives -4.
    label_ = UI::New<UI::Label>(font_ ? font_ : UIParams::buttonFont(), Points(textSize),
                                UI::TextAlign::center, UI::TextVAlign::middle)
                 ->Style("width:90%;center:0;z-index:3;opacity:0;")
                 .SetName("Button.Label")
                 .IgnoreEvents(true)
                 .AppendTo(*this)
                 .Middle(-0.1f * textSize)
                 .Ref();
    if (CFS_main_active) label_->SetColorFilling(*CFS_main_active);
    // Format arguments count only for text looked up by ID; with literal text they are ignored.
    if (stringByID_ && _formatedParams) {
        label_->SetFormatedTextByID(_labelText, nullptr, *_formatedParams);
    } else if (stringByID_) {
        label_->SetTextByID(_labelText);
    } else {
        label_->SetText(_labelText, true);
    }
    pressedLabelColor = buttonStyle_.pressedGeneralColor;
}

// Writes the text without the constructor's format arguments, so a caption that needs them cannot
// be renewed through this method.
LabelButton& LabelButton::SetLabelText(const std::string& text, bool textByID) {
    _labelText = text;
    stringByID_ = textByID;
    if (textByID) {
        label_->SetTextByID(text);
    } else {
        label_->SetText(text, true);
    }
    return *this;
}

// Returns null, after logging an error, when there is no second label, so a caller that chains on
// the result must test it first.
LabelButton* LabelButton::SetAdditionalLabelText(const std::string& text, bool textByID) {
    if (!additionalLabel_) {
        core::Log::Error(kNoAdditionalLabelError);
        return nullptr;
    }
    if (textByID) {
        additionalLabel_->SetTextByID(text);
    } else {
        additionalLabel_->SetText(text);
    }
    return this;
}

UI::Label& LabelButton::AddLabel(const std::string& text, UI::Unit fontSize, UI::TextAlign align,
                                 UI::TextVAlign vAlign) {
    additionalLabel_ =
        UI::New<UI::Label>(UIParams::mainFont(), fontSize, align, vAlign)->AppendTo(*this).Ref();
    additionalLabel_->SetText(text);
    CFS_add_active = UI::ColorFillingStyles::DefaultWhite();
    CFS_add_inactive = UI::ColorFillingStyles::DefaultWhite_Inactive();
    activeAddLabelColor = SolidColor(CFS_add_active, core::Vec4(1.0f));
    return *additionalLabel_;
}

// Forwards to the longer overload with the same default white fillings that AddLabel records.
void LabelButton::AddBottomLabel(const std::string& text, float textSizePoints, UI::Unit topLabelPos,
                                 UI::Unit bottomLabelPos, UI::TextAlign align, UI::TextVAlign vAlign) {
    AddBottomLabel(text, textSizePoints, topLabelPos, bottomLabelPos, UI::ColorFillingStyles::DefaultWhite(),
                   UI::ColorFillingStyles::DefaultWhite_Inactive(), align, vAlign);
}

void LabelButton::AddBottomLabel(const std::string& text, float textSizePoints, UI::Unit topLabelPos,
                                 UI::Unit bottomLabelPos, core::Ref<UI::ColorFillingStyle> active,
                                 core::Ref<UI::ColorFillingStyle> inactive, UI::TextAlign align,
                                 UI::TextVAlign vAlign) {
    // The main caption is moved too, to make room for the second line.
    label_->Top(topLabelPos);
    CFS_add_active = std::move(active);
    CFS_add_inactive = std::move(inactive);
    // With a filling that is not solid, the colour Out returns to stays as it was before this
    // call.
    activeAddLabelColor = SolidColor(CFS_add_active, activeAddLabelColor);
    // An earlier second label is taken off the button first, so the two texts do not overlap.
    // IsRemoved guards against removing it twice.
    if (additionalLabel_ && !additionalLabel_->IsRemoved()) additionalLabel_->Remove();
    // Created transparent like the main label, so it becomes visible through Appear; adding it to
    // a button already shown does not reveal it.
    additionalLabel_ = UI::New<UI::Label>(UIParams::mainFont(), Points(textSizePoints), align, vAlign)
                           ->Style("center:0;middle:0;width:100%;z-index:3;opacity:0;")
                           .SetName("AdditionalLabel")
                           .AppendTo(*this)
                           .Bottom(bottomLabelPos)
                           .Ref();
    if (CFS_add_active) additionalLabel_->SetColorFilling(*CFS_add_active);
    additionalLabel_->SetText(text);
}

// Zero or a negative size means leave that label alone: SetFontSize(0, 30) changes just the second
// one, if it exists.
void LabelButton::SetFontSize(float mainLabelPoints, float addLabelPoints) {
    if (mainLabelPoints > 0.0f) label_->SetFontSize(Points(mainLabelPoints));
    if (addLabelPoints > 0.0f && additionalLabel_) additionalLabel_->SetFontSize(Points(addLabelPoints));
}

LabelButton& LabelButton::SetLabelColor(const core::Vec4& color) {
    // The label keeps its own alpha, because opacity belongs to Appear and Desappear; setting a
    // colour on a hidden caption must not reveal it.
    label_->SetColor(core::Vec4(color.r, color.g, color.b, label_->color().a));
    activeLabelColor = color;
    // The pressed colour is a product per channel: the default pressed tint of about (0.82, 0.79,
    // 0.74) on a colour of (1, 0.5, 0) gives about (0.82, 0.39, 0).
    pressedLabelColor = buttonStyle_.pressedGeneralColor * color;
    return *this;
}

void LabelButton::SetActive(bool active, bool animate) {
    RectedButton::SetActive(active, animate);
    // Swaps the filling and leaves the tint colours alone, so Hover and Out keep their targets
    // whichever state is set.
    TweenFilling(*mainFill_, *label_, active ? CFS_main_active : CFS_main_inactive, animate);
    if (additionalLabel_)
        TweenFilling(*addFill_, *additionalLabel_, active ? CFS_add_active : CFS_add_inactive, animate);
}

void LabelButton::Hover() {
    RectedButton::Hover();
    TweenTint(*mainTint_, *label_, pressedLabelColor, FadeTime);
    // The second label takes the style's pressed colour as it is, not multiplied by its own colour
    // as the main one may be.
    if (additionalLabel_) TweenTint(*addTint_, *additionalLabel_, buttonStyle_.pressedGeneralColor, FadeTime);
}

void LabelButton::Out() {
    RectedButton::Out();
    // Returns to the stored colour rather than the one seen at press time, so a colour set by
    // SetLabelColor during a press is respected.
    TweenTint(*mainTint_, *label_, activeLabelColor, FadeTime);
    if (additionalLabel_) TweenTint(*addTint_, *additionalLabel_, activeAddLabelColor, FadeTime);
}

void LabelButton::Appear() {
    RectedButton::Appear();
    GUI::Appear(*label_);
    if (additionalLabel_) GUI::Appear(*additionalLabel_);
}

// The labels need their own fades next to the base call; both use the same time and curve, so they
// vanish together.
void LabelButton::Desappear() {
    RectedButton::Desappear();
    FadeTo(*label_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
    if (additionalLabel_) FadeTo(*additionalLabel_, 0.0f, UIParams::appearTime, &UIParams::smoothStart());
}

} // namespace Tarvok::GUI::Components
