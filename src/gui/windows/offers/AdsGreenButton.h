#pragma once
// The green advert button: an iconed caption and an activity that follows whether a
// rewarded video is ready. It starts no advert itself; its creator's action does.
#include "gui/kit/buttons/RectedButton.h"
#include "gui/kit/labels/IconedLabel.h"

#include <string>

namespace Tarvok::GUI::Components {

class AdsGreenButton : public Nimbra::UI::Chain<AdsGreenButton, RectedButton> {
public:
    static constexpr const char* kIconSprite = "button.icon.adv";

    AdsGreenButton(std::string localStringID, std::string textLayout, const std::string& fontName,
                   float fontSizePoints, Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign vAlign,
                   float iconSize);
    ~AdsGreenButton() override;

    AdsGreenButton& SetLineHeight(float h);
    void Appear() override;
    void Desappear() override;
    Helpers::IconedLabel& label() const { return *_label; }

protected:
    void SetUp() override;

private:
    std::string _localStringID, _layout, _fontName;
    float _fontSize, _iconSize;
    Nimbra::UI::TextAlign _textAlign;
    Nimbra::UI::TextVAlign _textVAlign;
    core::Ref<Helpers::IconedLabel> _label;
};

} // namespace Tarvok::GUI::Components
