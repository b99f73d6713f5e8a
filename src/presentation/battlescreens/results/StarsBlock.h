#pragma once
// The stars part of a won battle's results: the heading, the stars counted up from 0,
// one step for each star booster of the battle, and the button that doubles the
// stars by a rewarded advert.
#include "presentation/battlescreens/results/AdvButtons.h"
#include "presentation/battlescreens/results/StarBoosterVisual.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <memory>
#include <vector>

namespace Tarvok::Battle::FrontEnd {
class LevelFrontEnd;
}

namespace Tarvok::Emvironments::Battle {

class StarsBlock : public Nimbra::UI::Chain<StarsBlock, Nimbra::UI::Rect> {
public:
    static constexpr const char* PLACING_NAME = "Battle.DoubleStars";
    // Stars times a factor as the crediting counts them: single precision, halves to even.
    static int Modified(int stars, float factor);

    explicit StarsBlock(Tarvok::Battle::FrontEnd::LevelFrontEnd& level);
    ~StarsBlock() override;

    // Schedules the stars from startTime on; returns the time from now at which the
    // doubling button shows.
    float ShowAnim(float startTime);
    void GetAdvStart();

    Tarvok::GUI::Helpers::AccrualLabel& StarsValueLabel() const { return *_starsValue; }
    AdvStarsButton* DoublingButton() const { return _buttonAdvStars.Get(); }
    float StarsModiFactor() const { return _starsModiFactor; }

protected:
    void SetUp() override;

private:
    core::Weak<Tarvok::Battle::FrontEnd::LevelFrontEnd> _level;
    int _starsCollected = 0;
    core::Ref<Nimbra::UI::Label> _starsLabel;
    core::Ref<Nimbra::UI::TexturedRect> _titlestarsBackGlow;
    core::Ref<Tarvok::GUI::Helpers::AccrualLabel> _starsValue;
    core::Ref<AdvStarsButton> _buttonAdvStars;
    float _starsModiFactor = 1.0f;
    std::vector<std::unique_ptr<VisualAccrualStarsModificator>> _visuals;
};

} // namespace Tarvok::Emvironments::Battle
