/*
 * Draws stat numbers that can carry the difference another ship would make. A ShipParametrUI
 * remembers the last observed value and the last computed difference; the observer and
 * CompareParametr each store their part and then let SetValue write the text. ShipStatsBlock makes
 * three of them from the fitting's observables, places them side by side and hands out coefficient
 * pairs in CompareShip. The labels and stats are created in SetUp, so a comparison has to come
 * after it.
 */
#include "presentation/windows/stats/ShipStatsBlock.h"

#include "domain/progress/fitting/Fitting.h"
#include "presentation/kit/labels/LabelExtention.h"
#include "presentation/kit/params/Bindings.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"

#include <cmath>

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
} // namespace

ShipParametrUI::ShipParametrUI(UI::AtlasSprite iconSprite, std::string localStringID,
                               Nimbra::Common::IObservableValueProvider<int>& observableValue)
    : iconSprite_(std::move(iconSprite))
    , localStringID_(std::move(localStringID))
    , _observableValue(&observableValue) {}

ShipParametrUI::~ShipParametrUI() = default;

void ShipParametrUI::SetUp() {
    Chain::SetUp();
    Style("width:240;height:100%;").Style("middle:0;");
    _paramentIcon = UI::New<UI::TexturedRect>()
                        ->SetSprite(iconSprite_ * 1.2f, UI::SpriteSetMode::textureAndSize)
                        .SetName("icon")
                        .Style("middle:5;")
                        .AppendTo(*this)
                        .Ref();
    _parametrLabel = UI::New<UI::Label>(UIParams::mainFont(), Points(kCaptionPoints), UI::TextAlign::left,
                                        UI::TextVAlign::top)
                         ->SetName("label")
                         .Style("width:100%;top:25;left:100;")
                         .AppendTo(*this)
                         .Ref();
    _parametrLabel->SetMultyline(false);
    // Not clipped by the parameter's box: a text ends before the next stat's icon.
    _parametrLabel->SetOuter(true, nullptr);
    _parametrLabel->SDF_SetThreshold(0.3f, 0.5f);
    _parametrLabel->SetTextByID(localStringID_);
    _parametrValue = UI::New<UI::Label>(UIParams::mainFont(), Points(kValuePoints), UI::TextAlign::left,
                                        UI::TextVAlign::top)
                         ->SetName("value")
                         .Style("width:100%;top:50;left:100;color:#fff798;")
                         .AppendTo(*this)
                         .Ref();
    _parametrValue->SetMultyline(false);
    _parametrValue->SetOuter(true, nullptr);
    _parametrValue->SetColorFilling().SDF_SetThreshold(0.3f, 0.5f);
    LabelExtention::AutoRecalcSizeByWidth(*_parametrValue, kTextWidthPoints, kValuePoints);
    // Bound last, because the callback writes to _parametrValue, which must exist by then.
    BindWhileAlive(*this, *_observableValue, [this](int value) {
        currentValue_ = value;
        SetValue();
    });
}

// Scales value from the current coefficient to the other one: with 1.0 and 1.25, 150 becomes
// 187.5, a difference of 37.5 that rounds to 38, while 130 gives 32.5 and rounds to 32.
// currentKoef must not be zero, as the quotient ends up in an int.
int ShipParametrUI::Difference(int value, float currentKoef, float compareKoef) {
    const float v = static_cast<float>(value);
    // Product, quotient, difference, each rounded to single precision; ties go to even.
    const float product = v * compareKoef;
    const float quotient = product / currentKoef;
    const float d = quotient - v;
    return static_cast<int>(std::nearbyint(static_cast<double>(d)));
}

void ShipParametrUI::CompareParametr(float currentKoef, float compareKoef) {
    // Computed from the observed value without the earlier difference, so repeated comparisons
    // replace one another and do not add up.
    _valueDelta = Difference(currentValue_, currentKoef, compareKoef);
    SetValue();
}

void ShipParametrUI::SetValue() {
    // The number shown already includes the difference: 150 with a difference of 38 reads 188,
    // followed by (+38).
    std::string text = std::to_string(currentValue_ + _valueDelta);
    if (_valueDelta > 0) {
        // to_string writes a minus but no plus, hence the sign added here and not in the branch
        // for losses.
        text += " <* c:98ff98;>(+" + std::to_string(_valueDelta) + ")</>";
    } else if (_valueDelta < 0) {
        text += " <* c:ff9898;>(" + std::to_string(_valueDelta) + ")</>";
    }
    _parametrValue->SetText(text);
}

ShipStatsBlock::ShipStatsBlock(Progress::Fitting& fitting)
    : _fitting(fitting) {}

ShipStatsBlock::~ShipStatsBlock() = default;

void ShipStatsBlock::SetUp() {
    Chain::SetUp();
    Style("width:700;height:100;").SetName("ShipStatsBlock");
    const UI::Atlas& main = UI::Atlas::Get("main");
    _attackStat = UI::New<ShipParametrUI>(main["hangar.stat.icon.power"], "hangar.jetstats.firepower",
                                          _fitting.AttackPower());
    _defenceStat = UI::New<ShipParametrUI>(main["hangar.stat.icon.defence"], "hangar.jetstats.defence",
                                           _fitting.HitPints());
    _agilityStat = UI::New<ShipParametrUI>(main["hangar.stat.icon.agility"], "hangar.jetstats.agility",
                                           _fitting.Agility());
    AddParam(_attackStat);
    AddParam(_defenceStat);
    AddParam(_agilityStat);
    // Three steps of 250 plus 15 make 765, which takes the place of the 700 in the style above.
    Width(3.0f * kParamStepPoints + 15.0f);
}

void ShipStatsBlock::AddParam(const core::Ref<ShipParametrUI>& param) {
    // The offset comes from the number of stats already stored, giving 0, 250 and 500, so the push
    // has to follow the placing.
    param->Left(kParamStepPoints * static_cast<float>(_stats.size())).Middle(0.0f).AppendTo(*this);
    _stats.push_back(param);
}

void ShipStatsBlock::CompareShip(const Model::ShipCharacteristics& current,
                                 const Model::ShipCharacteristics& compare) {
    // Swapping the two arguments would invert the ratio in Difference and turn gains into losses.
    _attackStat->CompareParametr(current.PowerKoef(), compare.PowerKoef());
    _defenceStat->CompareParametr(current.HpKoef, compare.HpKoef);
    _agilityStat->CompareParametr(current.Agility, compare.Agility);
}

} // namespace Tarvok::GUI::Components
