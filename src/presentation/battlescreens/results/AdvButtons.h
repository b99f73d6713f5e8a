#pragma once
// The green advert buttons of the result screens: the one that doubles the stars of
// a win and the one that unlocks the rewards of a lost battle. Both are shown whether
// or not an advert is ready; their taps are single-use.
#include "presentation/kit/buttons/RectedButton.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/text/label/Label.h"

#include <string>

namespace Tarvok::Emvironments::Battle {

class AdvStarsButton : public Nimbra::UI::Chain<AdvStarsButton, GUI::Components::RectedButton> {
public:
    explicit AdvStarsButton(std::string starsValue);
    void Appear() override;
    Tarvok::GUI::Helpers::IconedLabel& caption() const { return *_collectStarsLabel; }

protected:
    void SetUp() override;

private:
    std::string _starsValue;
    core::Ref<Nimbra::UI::TexturedRect> _iconAvd;
    core::Ref<Tarvok::GUI::Helpers::IconedLabel> _collectStarsLabel;
};

class AdvRewardButton : public Nimbra::UI::Chain<AdvRewardButton, GUI::Components::RectedButton> {
public:
    AdvRewardButton();
    void Appear() override;
    Nimbra::UI::Label& caption() const { return *_getRewardStarsLabel; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::TexturedRect> _iconAvd;
    core::Ref<Nimbra::UI::Label> _getRewardStarsLabel;
};

} // namespace Tarvok::Emvironments::Battle
