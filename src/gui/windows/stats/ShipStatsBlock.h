#pragma once
// Firepower, defence and agility of the player's fitted jet, each an icon, a caption
// and a number that follows the fitting. A comparison with another jet adds, after
// each number, the difference that jet would make: green and signed when it gains,
// red when it loses. The hangar's title and the jet offer window show one.
#include "framework/observables/IObservableValueProvider.h"
#include "model/ShipCharacteristics.h"
#include "ui/drawables/TexturedRect.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

#include <vector>

namespace Tarvok::Progress {
class Fitting;
}

namespace Tarvok::GUI::Components {

class ShipParametrUI : public Nimbra::UI::Chain<ShipParametrUI, Nimbra::UI::Rect> {
public:
    ShipParametrUI(Nimbra::UI::AtlasSprite iconSprite, std::string localStringID,
                   Nimbra::Common::IObservableValueProvider<int>& observableValue);
    ~ShipParametrUI() override;

    // The value this jet would have with the other coefficient, as a difference.
    void CompareParametr(float currentKoef, float compareKoef);
    void SetValue();
    // The rounded difference, in single precision as the rest of the game computes.
    static int Difference(int value, float currentKoef, float compareKoef);

    int currentValue() const { return currentValue_; }
    int valueDelta() const { return valueDelta_; }
    Nimbra::UI::Label& valueLabel() const { return *parametrValue_; }

protected:
    void SetUp() override;

private:
    Nimbra::UI::AtlasSprite iconSprite_;
    std::string localStringID_;
    core::Ref<Nimbra::Common::IObservableValueProvider<int>> observableValue_;
    core::Ref<Nimbra::UI::TexturedRect> paramentIcon_;
    core::Ref<Nimbra::UI::Label> parametrLabel_, parametrValue_;
    int currentValue_ = 0;
    int valueDelta_ = 0;
};

class ShipStatsBlock : public Nimbra::UI::Chain<ShipStatsBlock, Nimbra::UI::Rect> {
public:
    static constexpr float kParamStepPoints = 250.0f;

    explicit ShipStatsBlock(Progress::Fitting& fitting);
    ~ShipStatsBlock() override;

    void AddParam(const core::Ref<ShipParametrUI>& param);
    // The current jet's coefficients first, the compared jet's second.
    void CompareShip(const Model::ShipCharacteristics& currentChars,
                     const Model::ShipCharacteristics& compareChars);

    ShipParametrUI& attackStat() const { return *attackStat_; }
    ShipParametrUI& defenceStat() const { return *defenceStat_; }
    ShipParametrUI& agilityStat() const { return *agilityStat_; }

protected:
    void SetUp() override;

private:
    Progress::Fitting& fitting_;
    std::vector<core::Ref<ShipParametrUI>> stats_;
    core::Ref<ShipParametrUI> attackStat_, defenceStat_, agilityStat_;
};

} // namespace Tarvok::GUI::Components
