#pragma once
// The green advert button of the free-offer windows: an icon-and-text caption that
// is active only while a rewarded video is ready, and turns itself on and off as
// that changes, also while shown. It starts no advert itself: its creator sets the
// action and calls Appear.
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/text/layout/TextEnums.h"

#include <string>

namespace Tarvok::GUI::Components {

class AdsGreenButton : public Nimbra::UI::Chain<AdsGreenButton, RectedButton> {
public:
    static constexpr float kLabelFadeSeconds = 0.1f;
    static constexpr const char* kIconSprite = "button.icon.adv";

    AdsGreenButton(std::string localStringID, std::string textLayout, std::string fontName,
                   float fontSizePoints, Nimbra::UI::TextAlign align, Nimbra::UI::TextVAlign vAlign,
                   float iconSize);
    ~AdsGreenButton() override;

    AdsGreenButton& SetLineHeight(float h);
    void Appear() override;
    void Desappear() override;

    Helpers::IconedLabel& label() const { return *label_; }

protected:
    void SetUp() override;

private:
    void CreateComponents();
    void BindAdsProvider();

    std::string localStringID_, _textLayout, fontName_;
    float fontSize_;
    Nimbra::UI::TextAlign textAlign_;
    Nimbra::UI::TextVAlign textVAlign_;
    float iconSize_;
    core::Ref<Helpers::IconedLabel> label_;
};

} // namespace Tarvok::GUI::Components
