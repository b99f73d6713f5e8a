#pragma once
// The text lines of the characteristic blocks. A characteristic line shows one stat
// with the change its next step brings; an ability line shows a locked ability in
// grey behind a lock, and the equipment form adds the tier that unlocks it; the
// booster form shows the ability without the lock. All of them rewrite their text
// in a new language.
#include "domain/progress/items/Characteristic.h"
#include "presentation/kit/labels/IconedLabel.h"
#include "ui/elements/Rect.h"
#include "ui/text/label/Label.h"

namespace Tarvok::GUI::Helpers {
class IconedLabel;
}

namespace Tarvok::GUI::Components {

class CharacteristicLine : public Nimbra::UI::Chain<CharacteristicLine, Nimbra::UI::Rect> {
public:
    CharacteristicLine(core::Ref<Progress::Characteristic> characteristic, bool needShowUpdated);
    ~CharacteristicLine() override;
    Nimbra::UI::Label& label() const { return *_charLabel; }

protected:
    void SetUp() override;

private:
    core::Ref<Progress::Characteristic> _characteristic;
    bool _needShowUpdated;
    core::Ref<Nimbra::UI::Label> _charLabel;
};

class AbilityLine : public Nimbra::UI::Chain<AbilityLine, Nimbra::UI::Rect> {
public:
    static constexpr float TOP_OFFSET = 38.0f;

    explicit AbilityLine(core::Ref<Progress::Characteristic> characteristic);
    ~AbilityLine() override;
    Progress::Characteristic& Ability() const { return *ability_; }
    Helpers::IconedLabel& nameLabel() const { return *_nameLabel; }
    void RefreshName();

protected:
    void SetUp() override;
    virtual bool ShowLock() const { return true; }
    core::Ref<Progress::Characteristic> ability_;
    core::Ref<Helpers::IconedLabel> _nameLabel;
};

class AbilityLineEqip : public AbilityLine {
public:
    using AbilityLine::AbilityLine;
    // "Unlocks at <tier name>".
    std::string GetUnlockString() const;
    Nimbra::UI::Label& unlockLabel() const { return *_unlockLabel; }

protected:
    void SetUp() override;

private:
    core::Ref<Nimbra::UI::Label> _unlockLabel;
};

class AbilityLineBooster : public AbilityLine {
public:
    using AbilityLine::AbilityLine;

protected:
    bool ShowLock() const override { return false; }
};

} // namespace Tarvok::GUI::Components
