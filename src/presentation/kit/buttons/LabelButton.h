#pragma once
// The captioned nine-slice button, base of most text buttons: a centred caption by
// text or key (with format arguments), an optional second caption, caption colours
// that follow the press and fillings that follow the active state.
#include "presentation/kit/buttons/RectedButton.h"
#include "ui/text/label/Label.h"

#include <optional>
#include <string>
#include <vector>

namespace Nimbra::UI {
class ColorFillingStyle;
}

namespace Tarvok::GUI::Components {

class LabelButton : public Nimbra::UI::Chain<LabelButton, RectedButton> {
public:
    static constexpr const char* kNoAdditionalLabelError = "Button don't have a additional label to set text";

    LabelButton(RectedButtonStyle style, float textSizePoints, std::string labelText, bool stringByID,
                core::Ref<Nimbra::UI::Font> font = nullptr,
                std::optional<std::vector<Nimbra::UI::LabelArg>> formatedParams = std::nullopt);

    LabelButton& SetLabelText(const std::string& text, bool textByID);
    // Null, with an error in the log, when there is no second caption.
    LabelButton* SetAdditionalLabelText(const std::string& text, bool textByID);
    Nimbra::UI::Label& AddLabel(const std::string& text, Nimbra::UI::Unit fontSize,
                                Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign vAlign);
    void AddBottomLabel(const std::string& text, float textSizePoints, Nimbra::UI::Unit topLabelPos,
                        Nimbra::UI::Unit bottomLabelPos, Nimbra::UI::TextAlign align,
                        Nimbra::UI::TextVAlign vAlign);
    void AddBottomLabel(const std::string& text, float textSizePoints, Nimbra::UI::Unit topLabelPos,
                        Nimbra::UI::Unit bottomLabelPos, core::Ref<Nimbra::UI::ColorFillingStyle> active,
                        core::Ref<Nimbra::UI::ColorFillingStyle> inactive, Nimbra::UI::TextAlign align,
                        Nimbra::UI::TextVAlign vAlign);
    void SetFontSize(float mainLabelPoints, float addLabelPoints);
    LabelButton& SetLabelColor(const core::Vec4& color);
    void SetPressedColor(const core::Vec4& color) { pressedLabelColor = color; }

    void SetActive(bool active, bool animate) override;
    void Hover() override;
    void Out() override;
    void Appear() override;
    void Desappear() override;

    Nimbra::UI::Label& label() const { return *label_; }
    Nimbra::UI::Label* additionalLabel() const { return additionalLabel_.Get(); }

protected:
    void SetUp() override;

private:
    core::Vec4 activeLabelColor{1.0f};
    core::Vec4 activeAddLabelColor{1.0f};
    core::Vec4 pressedLabelColor{1.0f};
    std::optional<std::vector<Nimbra::UI::LabelArg>> _formatedParams;
    std::string _labelText;
    float textSize;
    bool stringByID_;
    core::Ref<Nimbra::UI::Font> font_;
    core::Ref<Nimbra::UI::ColorFillingStyle> CFS_main_active, CFS_main_inactive, CFS_add_active,
        CFS_add_inactive;
    core::Ref<Nimbra::UI::Label> label_;
    core::Ref<Nimbra::UI::Label> additionalLabel_;
    // Children that run the caption tints and fillings beside the captions' fades.
    Nimbra::UI::Element *mainTint_ = nullptr, *mainFill_ = nullptr, *addTint_ = nullptr, *addFill_ = nullptr;
};

} // namespace Tarvok::GUI::Components
