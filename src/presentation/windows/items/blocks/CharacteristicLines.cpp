/*
 * Builds the rows that show one characteristic each, as a plain stat or as an ability. Every row
 * creates its labels in SetUp and hands FollowLanguage a callback that composes the text again
 * from the characteristic. Ability rows go through RefreshName, where the virtual ShowLock decides
 * whether the lock stays visible, and the equipment row adds a second label under the name.
 */
#include "presentation/windows/items/blocks/CharacteristicLines.h"

#include "framework/localization/Localization.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "presentation/kit/labels/LanguageText.h"
#include "presentation/kit/params/UIParams.h"
#include "ui/drawables/Atlas.h"
#include "ui/drawables/TexturedRect.h"

namespace Tarvok::GUI::Components {

namespace UI = Nimbra::UI;
using Nimbra::Common::Localization;

namespace {
UI::Unit Points(float v) { return UI::Unit(v, UI::UnitType::points); }
// White at a tenth of full opacity, used as the background of both row kinds.
constexpr core::Vec4 kLineColor{1.0f, 1.0f, 1.0f, 0.1f};
constexpr core::Vec4 kAbilityColor{0.6275f, 0.6275f, 0.6275f, 1.0f};
} // namespace

CharacteristicLine::CharacteristicLine(core::Ref<Progress::Characteristic> characteristic,
                                       bool needShowUpdated)
    : _characteristic(std::move(characteristic))
    , _needShowUpdated(needShowUpdated) {}

CharacteristicLine::~CharacteristicLine() = default;

void CharacteristicLine::SetUp() {
    Chain::SetUp();
    Width(UI::Unit(100.0f, UI::UnitType::percent)).Height(50.0f).ZIndex(10).SetColor(kLineColor);
    Padding(UI::StyleRect(80, 0, 45, 0));
    _charLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(32), UI::TextAlign::left, UI::TextVAlign::top)
            ->Style("width:100%;height:100%")
            .AppendTo(*this)
            .Ref();
    _charLabel->SetColorFilling().SDF_SetThreshold(0.15f, 0.5f);
    // The callback captures what it needs instead of the row: the label weakly, so it does not
    // keep the label alive, and the characteristic strongly, so the text can still be composed.
    // GetString runs inside the callback because a string captured here would stay in the old
    // language.
    FollowLanguage(*_charLabel, [label = core::Weak<UI::Label>(_charLabel.Get()), c = _characteristic,
                                 upgrade = _needShowUpdated] {
        if (UI::Label* l = label.Get()) l->SetText(c->GetString(upgrade, 0.0f));
    });
}

AbilityLine::AbilityLine(core::Ref<Progress::Characteristic> characteristic)
    : ability_(std::move(characteristic)) {}

AbilityLine::~AbilityLine() = default;

void AbilityLine::SetUp() {
    Chain::SetUp();
    Width(UI::Unit(100.0f, UI::UnitType::percent)).Height(68.0f).ZIndex(10).SetColor(kLineColor);
    _nameLabel = UI::New<Helpers::IconedLabel>(UIParams::mainFont(), Points(30), UI::TextAlign::center,
                                               UI::TextVAlign::top);
    _nameLabel->Style("width:100%;center:0;")
        .SetName("_nameLabel")
        .Top(0.0f)
        .SetColor(kAbilityColor)
        .AppendTo(*this);
    _nameLabel->SDF_SetThreshold(0.1f, 0.4f);
    FollowLanguage(*_nameLabel, [weak = core::Weak<AbilityLine>(this)] {
        if (AbilityLine* self = weak.Get()) self->RefreshName();
    });
}

// Sets text and icon together, then hides the icon if the row wants no lock. The order matters:
// the icon belongs to the text just set, and hiding it earlier would act on the previous one. Icon
// may return null, hence the check.
void AbilityLine::RefreshName() {
    _nameLabel->SetIconedText("<icon> " + ability_->GetString(false, 0.0f),
                              UI::Atlas::Sprite("main", "icon.lock.small"));
    if (!ShowLock())
        if (UI::TexturedRect* icon = _nameLabel->Icon()) icon->Hide();
}

// Resolves two keys, the inner one first. A tier with the numeric value 3 looks up
// "item.tiername.3", and the resulting name is put into the "item.ability.unlockon" sentence. Both
// lookups run on each call, so the whole sentence changes language together.
std::string AbilityLineEqip::GetUnlockString() const {
    return Localization::GetFormatetString(
        "item.ability.unlockon",
        Localization::GetString("item.tiername." + std::to_string(static_cast<int>(ability_->Tier))));
}

// The base SetUp comes first and builds the row and its name label. The unlock label then starts
// at TOP_OFFSET, 38, which leaves 30 of the row's 68 points for it below the name.
void AbilityLineEqip::SetUp() {
    AbilityLine::SetUp();
    _unlockLabel =
        UI::New<UI::Label>(UIParams::mainFont(), Points(25), UI::TextAlign::center, UI::TextVAlign::top)
            ->Style("width:100%;center:0;")
            .SetName("_unlockLabel")
            .Top(TOP_OFFSET)
            .AppendTo(*this)
            .Ref();
    _unlockLabel->SetColorFilling().SDF_SetThreshold(0.1f, 0.4f);
    FollowLanguage(*_unlockLabel, [weak = core::Weak<AbilityLineEqip>(this)] {
        if (AbilityLineEqip* self = weak.Get()) self->_unlockLabel->SetText(self->GetUnlockString());
    });
}

} // namespace Tarvok::GUI::Components
