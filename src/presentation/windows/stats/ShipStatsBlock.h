#pragma once
// Firepower, defence and agility of the player's fitted jet, each an icon, a caption
// and a number that follows the fitting. A comparison with another jet adds, after
// each number, the difference that jet would make: green and signed when it gains,
// red when it loses. The hangar's title and the jet offer window show one.
#include "domain/model/ShipCharacteristics.h"
#include "framework/observables/IObservableValueProvider.h"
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
    // A 100-point row holds a caption above a value only below the readable size, so
    // both are drawn as large as the row holds.
    static constexpr float kCaptionPoints = 25.0f;
    static constexpr float kValuePoints = 30.0f;
    // From the caption's left to the next stat's icon, less a gap: a value with a long
    // comparison is drawn smaller to stay inside.
    static constexpr float kTextWidthPoints = 140.0f;

    ShipParametrUI(Nimbra::UI::AtlasSprite iconSprite, std::string localStringID,
                   Nimbra::Common::IObservableValueProvider<int>& observableValue);
    ~ShipParametrUI() override;

    // The value this jet would have with the other coefficient, as a difference.
    void CompareParametr(float currentKoef, float compareKoef);
    void SetValue();
    // The rounded difference, in single precision as the rest of the game computes.
    static int Difference(int value, float currentKoef, float compareKoef);

    int currentValue() const { return currentValue_; }
    int valueDelta() const { return _valueDelta; }
    Nimbra::UI::Label& valueLabel() const { return *_parametrValue; }
    Nimbra::UI::Label& captionLabel() const { return *_parametrLabel; }

protected:
    void SetUp() override;

private:
    Nimbra::UI::AtlasSprite iconSprite_;
    std::string localStringID_;
    core::Ref<Nimbra::Common::IObservableValueProvider<int>> _observableValue;
    core::Ref<Nimbra::UI::TexturedRect> _paramentIcon;
    core::Ref<Nimbra::UI::Label> _parametrLabel, _parametrValue;
    int currentValue_ = 0;
    int _valueDelta = 0;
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

    ShipParametrUI& attackStat() const { return *_attackStat; }
    ShipParametrUI& defenceStat() const { return *_defenceStat; }
    ShipParametrUI& agilityStat() const { return *_agilityStat; }

protected:
    void SetUp() override;

private:
    Progress::Fitting& _fitting;
    std::vector<core::Ref<ShipParametrUI>> _stats;
    core::Ref<ShipParametrUI> _attackStat, _defenceStat, _agilityStat;
};

} // namespace Tarvok::GUI::Components
